// Resent packets: the recent packets of each session and their answers,
// recorded by the store together with the changes they answer, and
// remembered in memory so that most copies are answered without the store.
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

std::vector<std::string> Refusals(std::size_t count, int reasonCode, std::string_view message) {
  return std::vector<std::string>(count, Fail(reasonCode, message));
}

std::vector<std::string> OldPacketRefusals(std::size_t count) {
  return Refusals(count, reason::kBadRequest, "packet id older than the session's recent packets");
}

}  // namespace

std::vector<std::string> Service::RunPacket(Context& ctx, const Packet& packet) {
  const auto runAll = [&](std::vector<std::string>& responses) {
    responses.clear();
    responses.reserve(packet.messages.size());
    for (const Message& m : packet.messages) responses.push_back(DispatchGuarded(ctx, m));
  };
  std::vector<std::string> responses;
  if (ctx.digest.empty() || packet.packetId == 0) {
    runAll(responses);
    return responses;
  }
  std::shared_ptr<PacketWindow> window;
  if (!ClaimPacket(ctx.digest, packet, window, responses)) return responses;
  // A packet is as its most demanding message: one change makes it a change.
  Resend resend = Resend::Rerun;
  for (const Message& m : packet.messages) {
    const Operation* o = FindOperation(m.operation);
    resend = std::max(resend, o ? o->resend : Resend::Recorded);
  }
  // Answers that opened a session are never given again (the session is new
  // each time), and answers to changes are small: a large one runs again.
  const auto keepable = [&](const std::vector<std::string>& answers) {
    std::size_t bytes = 0;
    for (const std::string& r : answers) bytes += r.size();
    return ctx.newToken.empty() && bytes <= kMaxAnsweredBytes;
  };
  if (resend == Resend::Recorded) {
    const PacketOutcome outcome = storage_->RunRecordedPacket(
        ctx.digest, packet.packetId, kPacketWindow, responses, [&](std::vector<std::string>& answers) {
          runAll(answers);
          return keepable(answers);
        });
    switch (outcome) {
      case PacketOutcome::Ran:
        break;
      case PacketOutcome::Answered:
        if (responses.size() != packet.messages.size())
          responses = Refusals(packet.messages.size(), reason::kBadRequest,
                               "packet id already used by another packet of this session");
        break;
      case PacketOutcome::TooOld:
        responses = OldPacketRefusals(packet.messages.size());
        break;
      case PacketOutcome::Failed:
        responses = Refusals(packet.messages.size(), reason::kServerError, "storage failure");
        break;
    }
  } else {
    runAll(responses);
  }
  FinishPacket(*window, packet.packetId, resend != Resend::Rerun && keepable(responses), responses);
  return responses;
}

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
    responses = OldPacketRefusals(packet.messages.size());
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
    slot.kept = keep;
    if (keep) {
      slot.responses = responses;
      for (const std::string& r : responses) slot.bytes += r.size();
      answeredBytes_ += slot.bytes;
    }
  }
  answeredChanged_.notify_all();
}

}  // namespace baas
