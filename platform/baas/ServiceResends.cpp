// Resent packets: the recent packets of each session and their answers.
#include <algorithm>

#include "baas/Service.hpp"
#include "baas/ServiceInternal.hpp"
#include "log/Log.hpp"

namespace baas {

using nlohmann::json;

namespace {

constexpr std::size_t kMaxAnsweredSessions = 10000;
constexpr std::size_t kMaxAnsweredBytes = 16 * 1024;  // per packet
constexpr std::size_t kMaxAnsweredTotalBytes = 64u * 1024u * 1024u;
// How many recent packet ids of a session are remembered; older ones are refused.
constexpr std::uint64_t kPacketWindow = 32;

}  // namespace

struct Service::PacketWindow {
  struct Slot {
    bool done = false;
    bool kept = false;
    std::vector<std::string> responses;
    std::size_t bytes = 0;
  };
  std::uint64_t highest = 0;
  std::map<std::uint64_t, Slot> slots;
};

bool Service::ClaimPacket(const std::string& key, const Packet& packet, std::shared_ptr<PacketWindow>& window,
                          std::vector<std::string>& responses) {
  const std::uint64_t id = packet.packetId;
  std::unique_lock lock(answeredMutex_);
  auto found = answered_.find(key);
  if (found == answered_.end()) {
    if (answered_.size() >= kMaxAnsweredSessions || answeredBytes_ > kMaxAnsweredTotalBytes) {
      // Windows being used stay alive with their packets; only the map forgets them.
      answered_.clear();
      answeredBytes_ = 0;
    }
    found = answered_.emplace(key, std::make_shared<PacketWindow>()).first;
  }
  window = found->second;
  PacketWindow& w = *window;
  if (w.highest >= kPacketWindow && id <= w.highest - kPacketWindow) {
    window.reset();
    responses.assign(packet.messages.size(),
                     Fail(reason::kBadRequest, "packet id older than the session's recent packets"));
    return false;
  }
  for (;;) {
    auto it = w.slots.find(id);
    if (it == w.slots.end()) {
      w.slots.emplace(id, PacketWindow::Slot{});
      break;
    }
    if (!it->second.done) {
      // The first copy is still running: its answer is this copy's answer.
      answeredChanged_.wait(lock);
      continue;
    }
    if (it->second.kept && it->second.responses.size() == packet.messages.size()) {
      responses = it->second.responses;
      window.reset();
      return false;
    }
    it->second.done = false;  // a read, or an answer too large to keep: run again
    break;
  }
  w.highest = std::max(w.highest, id);
  while (!w.slots.empty() && w.highest >= kPacketWindow &&
         w.slots.begin()->first <= w.highest - kPacketWindow && w.slots.begin()->second.done) {
    answeredBytes_ -= std::min(answeredBytes_, w.slots.begin()->second.bytes);
    w.slots.erase(w.slots.begin());
  }
  return true;
}

void Service::FinishPacket(PacketWindow& w, std::uint64_t packetId, bool keep,
                           const std::vector<std::string>& responses) {
  {
    std::lock_guard lock(answeredMutex_);
    PacketWindow::Slot& slot = w.slots[packetId];
    slot.done = true;
    std::size_t bytes = 0;
    for (const std::string& r : responses) bytes += r.size();
    // Answers to changes are small; a large one is run again instead.
    slot.kept = keep && bytes <= kMaxAnsweredBytes;
    if (slot.kept) {
      slot.responses = responses;
      slot.bytes = bytes;
      answeredBytes_ += slot.bytes;
    }
  }
  answeredChanged_.notify_all();
}

}  // namespace baas
