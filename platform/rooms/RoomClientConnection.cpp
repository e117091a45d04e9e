// Connecting: to a region or the best of them, going offline, the
// handshake, the clock and being turned away.
#include <algorithm>
#include <cmath>

#include "log/Log.hpp"
#include "rooms/Printable.hpp"
#include "rooms/RoomClientInternal.hpp"

namespace rooms {

using clientdetail::kTag;
using protocol::Msg;

// ---------------------------------------------------------------- connection

bool RoomClient::ConnectToRegion(std::string_view region, std::string_view gameVersion) {
  if (!MayConnect()) return false;
  version_ = std::string(gameVersion);
  return StartConnect(std::string(region));
}

// Offline mode is tested first because SetOfflineMode leaves state_ at ConnectedAndReady: the
// state test would refuse too, but log a misleading reason.
bool RoomClient::MayConnect() const {
  if (offline_) {
    logging::Warn(kTag, "connect ignored in offline mode");
    return false;
  }
  if (state_ != ConnectionState::Disconnected) {
    logging::Warn(kTag, "connect ignored: the client is {}", ConnectionStateName(state_));
    return false;
  }
  return true;
}

// Does not call MayConnect itself: FinishProbes comes here with state_ already at Connecting,
// which that check would refuse. The public entry points check instead.
bool RoomClient::StartConnect(const std::string& region) {
  const RegionAddress* target = nullptr;
  // The loop runs on after a match, so of two regions with the same name the later one is used.
  for (const RegionAddress& r : def_.regions)
    if (r.name == region) target = &r;
  state_ = ConnectionState::Connecting;
  // What the last attempt left behind goes first. A kept refusedCause_ or disconnectRequested_
  // would make OnTransportDisconnected report this attempt with the old outcome.
  disconnectRequested_ = false;
  refusedCause_ = DisconnectCause::None;
  everConnected_ = false;
  if (!target) {
    logging::Warn(kTag, "no server for region \"{}\"", region);
    FailConnect(DisconnectCause::InvalidRegion);
    return false;
  }
  region_ = region;
  // A missing connector and a connector that returns null end the same way, as ExceptionOnConnect.
  transport_ = def_.connector ? def_.connector(target->address) : nullptr;
  if (!transport_) {
    FailConnect(DisconnectCause::ExceptionOnConnect);
    return false;
  }
  lastHeard_ = Now();
  logging::Info(kTag, "connecting to region {} at {}", region, target->address);
  return true;
}

// Sets state_ to Disconnected at once but hands the callbacks to Defer. The transport is moved to
// retired_ rather than destroyed here. Listeners get the cause first, then the plain disconnect.
void RoomClient::FailConnect(DisconnectCause cause) {
  state_ = ConnectionState::Disconnected;
  if (transport_) retired_ = std::move(transport_);
  Defer([this, cause] {
    Notify([cause](ClientListener& l) { l.OnFailedToConnectToService(cause); });
    Notify([](ClientListener& l) { l.OnDisconnectedFromService(); });
  });
}

// Takes the shortest way there is: the stored region, else the only enabled one, else a
// measurement. In the last case true means only that the measuring has begun; FinishProbes makes
// the real connection.
bool RoomClient::ConnectToBestRegion(std::string_view gameVersion) {
  if (!MayConnect()) return false;
  version_ = std::string(gameVersion);
  auto enabled = [this](const std::string& name) {
    // A name without a flag of its own cannot be picked by a bit, so such a region counts as
    // enabled only while enabledRegions_ is kAllEnabled.
    const std::uint32_t flag = Regions::Flag(name);
    return flag ? (enabledRegions_ & flag) != 0 : enabledRegions_ == Regions::kAllEnabled;
  };
  // A stored region that has left the list or been disabled is passed over, and the choice is made
  // afresh below.
  if (auto stored = StoredBestRegion()) {
    for (const RegionAddress& r : def_.regions)
      if (r.name == *stored && enabled(r.name)) return StartConnect(r.name);
  }
  std::vector<const RegionAddress*> candidates;
  for (const RegionAddress& r : def_.regions)
    if (enabled(r.name)) candidates.push_back(&r);
  if (candidates.empty()) {
    logging::Warn(kTag, "no enabled region to connect to");
    state_ = ConnectionState::Connecting;
    FailConnect(DisconnectCause::InvalidRegion);
    return false;
  }
  if (candidates.size() == 1) {
    // With one candidate there is nothing to compare, so it is stored without a ping and before
    // the connection is known to succeed.
    settings_->SetString(def_.bestRegionKey, candidates.front()->name);
    return StartConnect(candidates.front()->name);
  }
  state_ = ConnectionState::Connecting;
  probes_.clear();
  probeStarted_ = Now();
  for (const RegionAddress* r : candidates) {
    Probe p;
    p.region = r->name;
    p.transport = def_.connector ? def_.connector(r->address) : nullptr;
    // A region without a transport is done from the start, so it holds nobody up, and with no
    // answers it cannot win in FinishProbes.
    p.done = !p.transport;
    probes_.push_back(std::move(p));
  }
  return true;
}

// Keeps one ping under way per region: the connect event sends the first, and each pong sends the
// next until probePings answers are in. A region that is done is not polled again.
void RoomClient::ServiceProbes(double now) {
  std::vector<std::uint8_t> buf;
  for (Probe& p : probes_) {
    if (p.done) continue;
    TransportEvent e;
    while (!p.done && p.transport->Poll(e)) {
      auto ping = [&] {
        buf.clear();
        // The ping carries its own send time and the pong brings it back as clientTime, so no
        // table of open pings is needed.
        msg::Write(buf, msg::Ping{now}, codec_);
        p.transport->Send(Channel::Reliable, buf.data(), buf.size());
        p.transport->Flush();
      };
      if (e.type == TransportEvent::Type::Connected) {
        ping();
      } else if (e.type == TransportEvent::Type::Disconnected) {
        // Answers counted before the drop stay, so this region can still be chosen.
        p.done = true;
      } else {
        protocol::PacketParser parser(e.data.data(), e.data.size());
        Msg kind;
        ByteReader body;
        while (parser.Next(kind, body)) {
          msg::Pong pong;
          if (kind != Msg::Pong || !Read(body, pong)) continue;
          // Sent at 10.00 and answered when now is 10.04, a ping adds 0.04. A negative difference
          // counts as 0, so it cannot lower the sum.
          p.rttSum += std::max(0.0, now - pong.clientTime);
          if (++p.answers >= def_.probePings) {
            p.done = true;
            p.transport->Disconnect();
          } else {
            ping();
          }
        }
      }
    }
  }
  const bool allDone = std::all_of(probes_.begin(), probes_.end(), [](const Probe& p) { return p.done; });
  // One silent region delays the choice by probeTimeout at most; the others are then judged by
  // what they have answered.
  if (allDone || now - probeStarted_ > def_.probeTimeout) FinishProbes();
}

// Compares mean round trips, so regions with different numbers of answers can be set side by side:
// 0.09 s over 3 answers (30 ms) beats 0.08 s over 2 (40 ms). On a tie the earlier region stays.
void RoomClient::FinishProbes() {
  const Probe* best = nullptr;
  double bestRtt = 0;
  for (const Probe& p : probes_) {
    if (p.answers == 0) continue;
    const double rtt = p.rttSum / p.answers;
    if (!best || rtt < bestRtt) {
      best = &p;
      bestRtt = rtt;
    }
  }
  // The name is copied because best points into probes_, which is cleared before the name is used.
  std::string region = best ? best->region : std::string();
  for (Probe& p : probes_)
    if (p.transport && !p.done) p.transport->Disconnect();
  probes_.clear();
  if (region.empty()) {
    logging::Warn(kTag, "no region answered the ping");
    FailConnect(DisconnectCause::ExceptionOnConnect);
    return;
  }
  logging::Info(kTag, "best region is {} ({:.1f} ms)", region, bestRtt * 1000.0);
  settings_->SetString(def_.bestRegionKey, region);
  StartConnect(region);
}

void RoomClient::Disconnect() {
  if (offline_) return;
  // While regions are measured the state is already Connecting but the probes hold the only links
  // of this attempt. Closing them finishes the job, so state_ skips Disconnecting.
  if (!probes_.empty()) {
    for (Probe& p : probes_)
      if (p.transport && !p.done) p.transport->Disconnect();
    probes_.clear();
    state_ = ConnectionState::Disconnected;
    Defer([this] { Notify([](ClientListener& l) { l.OnDisconnectedFromService(); }); });
    return;
  }
  if (!transport_ || state_ == ConnectionState::Disconnected || state_ == ConnectionState::Disconnecting)
    return;
  // The farewell has to be written and flushed before the transport is told to close, as Send only
  // appends to a buffer.
  Send(Channel::Reliable, msg::Bye{});
  Flush();
  state_ = ConnectionState::Disconnecting;
  // Tells OnTransportDisconnected that the end was wanted, so it raises neither
  // OnFailedToConnectToService nor OnConnectionFail.
  disconnectRequested_ = true;
  disconnectStarted_ = Now();
  transport_->Disconnect();
}

bool RoomClient::SetOfflineMode(bool offline) {
  if (offline == offline_) return true;
  if (offline) {
    if (state_ != ConnectionState::Disconnected) {
      logging::Warn(kTag, "offline mode can only be switched on while disconnected");
      return false;
    }
    offline_ = true;
    // Posing as connected lets ReadyForOp pass, so CreateRoom works offline through the same
    // checks.
    state_ = ConnectionState::ConnectedAndReady;
    region_.clear();
    Defer([this] { Notify([](ClientListener& l) { l.OnConnectedToMaster(); }); });
    return true;
  }
  // Leaving comes first so that OnLeftRoom is deferred ahead of OnDisconnectedFromService.
  if (room_) LeaveRoomLocally();
  offline_ = false;
  state_ = ConnectionState::Disconnected;
  Defer([this] { Notify([](ClientListener& l) { l.OnDisconnectedFromService(); }); });
  return true;
}

// Clears all state before the first callback, so a listener that looks at the client finds it
// disconnected and without a room. What the callbacks need, the old state and whether there was a
// room, is saved beforehand.
void RoomClient::OnTransportDisconnected(bool timedOut) {
  const ConnectionState was = state_;
  state_ = ConnectionState::Disconnected;
  held_.clear();
  pending_ = Pending::None;
  inLobby_ = false;
  const bool hadRoom = room_ != nullptr;
  if (hadRoom) ClearRoom();
  DisconnectCause cause = refusedCause_;
  if (disconnectRequested_) {
    logging::Info(kTag, "disconnected");
  } else if (!everConnected_ || was == ConnectionState::Connecting) {
    // A cause the server gave in OnRefused wins; the general one only fills the gap.
    if (cause == DisconnectCause::None) cause = DisconnectCause::ExceptionOnConnect;
    logging::Warn(kTag, "could not connect: {}", DisconnectCauseName(cause));
    Notify([cause](ClientListener& l) { l.OnFailedToConnectToService(cause); });
    Notify([](ClientListener& l) { l.OnDisconnectedFromService(); });
    return;
  } else {
    if (cause == DisconnectCause::None)
      cause = timedOut ? DisconnectCause::ClientTimeout : DisconnectCause::DisconnectByServer;
    logging::Warn(kTag, "connection lost: {}", DisconnectCauseName(cause));
  }
  if (hadRoom) Notify([](ClientListener& l) { l.OnLeftRoom(); });
  if (!disconnectRequested_) Notify([cause](ClientListener& l) { l.OnConnectionFail(cause); });
  Notify([](ClientListener& l) { l.OnDisconnectedFromService(); });
}

// A welcome does not make the client ready yet: it stays at Initialising until OnPong has the
// first clock sample.
bool RoomClient::OnWelcome(ByteReader& r) {
  msg::Welcome m;
  if (!Read(r, m)) return false;
  userId_ = std::move(m.userId);
  resumeKey_ = std::move(m.resumeKey);
  state_ = ConnectionState::Initialising;
  awaitingFirstPong_ = true;
  // Samples from an earlier connection may describe another server's clock.
  timeSamples_.clear();
  nextPing_ = 0;
  Send(Channel::Reliable, msg::Ping{Now()});
  Flush();
  return true;
}

bool RoomClient::OnPong(ByteReader& r) {
  msg::Pong m;
  if (!Read(r, m)) return false;
  // The order of the test matters: !(sent <= now) is also true for a NaN, where sent > now would
  // let it through. A dropped echo still returns true, because the message itself could be read.
  const double sent = m.clientTime;
  const double server = m.serverTime;
  const double now = Now();
  // An echo that is no time we could have pinged at (later than now,
  // older than the time-out) would wreck the ping and the clock; drop it.
  if (!(sent <= now) || now - sent > def_.timeout || !std::isfinite(server)) return true;
  const double rtt = std::max(0.0, now - sent);
  // The server's time is taken to be half a round trip old on arrival. Sent at 100.0, back at
  // 100.1 with server time 5000.0: rtt is 0.1 and the offset 5000.05 - 100.1 = 4899.95.
  timeSamples_.push_back({rtt, server + rtt / 2 - now});
  if (timeSamples_.size() > 8) timeSamples_.erase(timeSamples_.begin());
  // The sample that travelled fastest says the most about the clock.
  const TimeSample* best = &timeSamples_.front();
  double sum = 0;
  for (const TimeSample& s : timeSamples_) {
    sum += s.rtt;
    if (s.rtt < best->rtt) best = &s;
  }
  timeOffset_ = best->offset;
  // The ping shown is the mean of the kept samples, at most eight, rounded to whole milliseconds:
  // 0.0400 and 0.0413 give 40.65, so 41. The clock uses the fastest sample alone.
  pingMs_ = static_cast<int>(sum / timeSamples_.size() * 1000.0 + 0.5);
  // Only the first pong after a welcome announces the connection, and by then timeOffset_ is
  // already set.
  if (awaitingFirstPong_) {
    awaitingFirstPong_ = false;
    state_ = ConnectionState::ConnectedAndReady;
    logging::Info(kTag, "connected to region {} as {}", region_, Printable{userId_});
    Notify([](ClientListener& l) { l.OnConnectedToMaster(); });
  }
  return true;
}

bool RoomClient::OnRefused(ByteReader& r) {
  msg::Refused m;
  if (!Read(r, m)) return false;
  const std::uint8_t cause = m.cause;
  const std::string& message = m.message;
  // A number above DisconnectByServer is reported as that cause, so an unknown byte never becomes
  // an enum value. The cause is kept until the transport drops and OnTransportDisconnected reports
  // it.
  refusedCause_ = cause <= static_cast<std::uint8_t>(DisconnectCause::DisconnectByServer)
                      ? static_cast<DisconnectCause>(cause)
                      : DisconnectCause::DisconnectByServer;
  logging::Warn(kTag, "the server refused us: {} ({})", Printable{message},
                DisconnectCauseName(refusedCause_));
  if (refusedCause_ == DisconnectCause::MaxCcuReached) Notify([](ClientListener& l) { l.OnMaxCcuReached(); });
  return true;
}

}  // namespace rooms
