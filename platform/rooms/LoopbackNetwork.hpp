#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "rooms/Transport.hpp"

namespace rooms {

// Faults of an in-process link. Latency and jitter apply to both channels
// (reliable traffic keeps its order); loss, duplication and reordering only
// to unreliable traffic, which then behaves as a sequenced channel does: a
// packet older than one already delivered is dropped.
//
// Reliable loss is a lost try of a reliable packet, as the UDP transport
// meets it: each lost try costs one resend interval (its cap, twice the
// round trip within 0.2 to 2 s), and the reliable packets behind it wait.
struct FaultDef {
  double latency = 0.0;        // one way, seconds
  double jitter = 0.0;         // extra delay drawn from [0, jitter)
  double loss = 0.0;           // probability
  double duplicate = 0.0;      // probability
  double reorder = 0.0;        // probability that a packet is held back
  double reorderDelay = 0.05;  // by this long
  double reliableLoss = 0.0;   // probability that one try of a reliable packet is lost
};

// An in-process network: servers listen on names ("eu"), clients connect to
// them, and packets travel on a virtual clock that the test or the game
// advances in lockstep with its worlds. Faults are drawn from one seeded
// generator, so a run repeats exactly. The network must outlive every
// transport made from it.
class LoopbackNetwork {
 public:
  explicit LoopbackNetwork(std::uint64_t seed = 1);
  ~LoopbackNetwork();
  LoopbackNetwork(const LoopbackNetwork&) = delete;
  LoopbackNetwork& operator=(const LoopbackNetwork&) = delete;

  double Now() const { return now_; }
  void Advance(double seconds) { now_ += seconds; }
  std::function<double()> Clock() const;

  // Null when the address is already taken.
  std::unique_ptr<ServerTransport> Listen(const std::string& address);
  // A link to a listening address; a connection to nothing reports
  // Disconnected. The tag names the link for Cut.
  std::unique_ptr<ClientTransport> Connect(const std::string& address, const std::string& tag = {});
  ClientConnector Connector(std::string tag = {});

  void SetFaults(const FaultDef& faults) { defaultFaults_ = faults; }
  void SetFaults(const std::string& address, const FaultDef& faults) { addressFaults_[address] = faults; }
  // Silences every link of the tag both ways, without any notice to either
  // side, as a client whose network vanished.
  void Cut(const std::string& tag, bool cut = true);

  struct Stats {
    std::uint64_t packets = 0;
    std::uint64_t bytes = 0;
    std::uint64_t toServerBytes = 0;
    std::uint64_t toClientBytes = 0;
    std::uint64_t dropped = 0;
  };
  const Stats& GetStats() const { return stats_; }

  struct Link;
  struct Listener;
  class EventQueue;
  class ServerSide;
  class ClientSide;

 private:
  friend class ServerSide;
  friend class ClientSide;
  const FaultDef& FaultsFor(const std::string& address) const;
  // Queues a packet on one direction of a link, applying the faults.
  void Transmit(Link& link, bool toServer, Channel channel, const std::uint8_t* data, std::size_t size);
  void Control(Link& link, bool toServer, int control);
  // Hands the due packets of one direction of a link to `deliver`.
  template <class Deliver>
  void TakeDue(Link& link, bool toServer, Deliver&& deliver);
  bool IsCut(const std::string& tag) const;
  // Packet buffers are pooled: a packet's bytes go into one that an earlier
  // packet used, so steady traffic allocates nothing. Spare buffers are kept
  // by size class (class k holds a capacity of 2^k up to 2^(k+1) - 1 bytes).
  // A pooled buffer with room for `size` bytes: the smallest spare that
  // holds them, else a smaller one grown, else a new one.
  std::vector<std::uint8_t> TakeBuffer(std::size_t size);
  void GiveBack(std::vector<std::uint8_t>& buffer);
  static std::size_t SizeClass(std::size_t capacity);
  double Draw() { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_); }

  double now_ = 0.0;
  std::mt19937_64 rng_;
  FaultDef defaultFaults_;
  std::map<std::string, FaultDef> addressFaults_;
  std::map<std::string, std::shared_ptr<Listener>> listeners_;
  std::map<std::string, bool> cutTags_;
  std::uint64_t nextOrder_ = 0;
  std::array<std::vector<std::vector<std::uint8_t>>, 64> spare_;  // by size class
  Stats stats_;
};

}  // namespace rooms
