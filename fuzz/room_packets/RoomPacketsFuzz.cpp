// Packets from two peers as the room server receives them. The input is a
// run of records: one byte of peer and channel, two bytes of length, the
// packet. The server must drop what is malformed and go on.
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "rooms/RoomServer.hpp"
#include "rooms/Transport.hpp"

namespace {

class ScriptedTransport final : public rooms::ServerTransport {
 public:
  explicit ScriptedTransport(std::deque<rooms::TransportEvent>& events) : events_(events) {}
  bool Poll(rooms::TransportEvent& out) override {
    if (events_.empty()) return false;
    out = std::move(events_.front());
    events_.pop_front();
    return true;
  }
  void Send(rooms::PeerId, rooms::Channel, const std::uint8_t*, std::size_t) override {}
  void Disconnect(rooms::PeerId) override {}
  double Now() const override { return now_; }
  double now_ = 0;

 private:
  std::deque<rooms::TransportEvent>& events_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::deque<rooms::TransportEvent> events;
  for (rooms::PeerId peer : {1u, 2u}) {
    rooms::TransportEvent e;
    e.type = rooms::TransportEvent::Type::Connected;
    e.peer = peer;
    events.push_back(std::move(e));
  }
  auto transport = std::make_unique<ScriptedTransport>(events);
  ScriptedTransport* clock = transport.get();
  // Seeded, so that an input replays the run it found.
  rooms::ServerDef def;
  def.seed = 1;
  rooms::RoomServer server(def, std::move(transport));
  std::size_t at = 0;
  while (at + 3 <= size) {
    const std::uint8_t who = data[at];
    const std::size_t n = std::min<std::size_t>(size - at - 3, (data[at + 1] << 8) | data[at + 2]);
    rooms::TransportEvent e;
    e.peer = 1 + (who & 1);
    e.channel = who & 2 ? rooms::Channel::Unreliable : rooms::Channel::Reliable;
    e.data.assign(data + at + 3, data + at + 3 + n);
    events.push_back(std::move(e));
    at += 3 + n;
    clock->now_ += 0.02;
    server.Update();
  }
  server.Update();
  return 0;
}
