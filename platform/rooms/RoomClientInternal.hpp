#pragma once
// What the files RoomClient is split into share. Nothing outside the client
// includes this.
#include <algorithm>
#include <memory>
#include <string>

#include "log/Log.hpp"
#include "rooms/RoomClient.hpp"

namespace rooms {

namespace clientdetail {
constexpr const char* kTag = "rooms";
}  // namespace clientdetail

// A region being measured: its round trips until it has answered enough pings.
struct RoomClient::Probe {
  std::string region;
  std::unique_ptr<ClientTransport> transport;
  int answers = 0;
  double rttSum = 0;
  bool done = false;
};

template <class F>
void RoomClient::Notify(F&& f) {
  // A listener may add or remove listeners while it runs: the listeners as
  // they stand now, in a kept list lent out for the turn.
  std::vector<ClientListener*> copy = std::move(notifyScratch_);
  copy = listeners_;
  for (ClientListener* l : copy)
    if (HasListener(l)) f(*l);
  copy.clear();
  notifyScratch_ = std::move(copy);
}

template <class M>
bool RoomClient::Send(Channel channel, const M& m) {
  std::vector<std::uint8_t>& buf = channel == Channel::Reliable ? outReliable_ : outUnreliable_;
  const std::size_t start = buf.size();
  if (!msg::Write(buf, m, codec_)) {
    logging::Error(clientdetail::kTag,
                   "message {} could not be encoded (a field over its limit, or over 65535 bytes): not sent",
                   static_cast<int>(M::kKind));
    return false;
  }
  if (channel == Channel::Unreliable) KeepUnreliable(start);
  return true;
}

}  // namespace rooms
