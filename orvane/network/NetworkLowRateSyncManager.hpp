#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/core/NodeShelf.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/network/INetworkSerializableContainer.hpp"
#include "rooms/Stream.hpp"
#include "rooms/Value.hpp"

namespace orvane::network {

// Slow state (far players' positions, damage-share tables, owned animals'
// state) travels once per sync period in one unreliable raised event that
// carries every local contribution (and once more at once when another
// player's character appears, so a newcomer need not wait a period): [N, then per contribution: id, L, L
// values]. Each contribution goes to the serialisable of the same id on the
// receiving side. The scene's fixed serialisables take the ids 0, 1, ... in
// list order; networked components register under their view ids, in the
// same id space.
class NetworkLowRateSyncManager : public common::SingletonBehaviour<NetworkLowRateSyncManager> {
 public:
  static constexpr std::uint8_t kEventCode = 2;

  NetworkLowRateSyncManager() = default;
  // A copy takes the settings; its table is built when it is created.
  NetworkLowRateSyncManager(const NetworkLowRateSyncManager& o)
      : SingletonBehaviour(o), syncPeriod(o.syncPeriod), registeredBehaviours(o.registeredBehaviours) {}
  NetworkLowRateSyncManager& operator=(const NetworkLowRateSyncManager& o) {
    syncPeriod = o.syncPeriod;
    registeredBehaviours = o.registeredBehaviours;
    return *this;
  }

  // False when the id is taken already (logged); the table keeps its holder.
  bool RegisterSerializable(INetworkSerializable* serializable, int id);
  void UnregisterSerializable(int id);
  bool Contains(int id) const { return serializables_.count(id) != 0; }
  // Builds and raises one event of every contribution that is enabled.
  void Send();
  // The content Send raises: [N, then per contribution: id, L, L values].
  const rooms::Value::Array& BuildContent();
  // A received event's content: applies the contributions it can place.
  void Receive(const rooms::Value& content);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  float syncPeriod = 1.0f;
  // The scene's fixed serialisables, in the same order on every device.
  std::vector<INetworkSerializableContainer> registeredBehaviours;

 private:
  engine::Routine SendCor();
  bool SendDue() const { return sendSoon_ || GetWorld().GetTime().time >= nextSend_; }
  void OnEvent(std::uint8_t code, const rooms::Value& content);

  std::map<int, INetworkSerializable*> serializables_;
  // Animals come into play and leave with their views' ids.
  engine::NodeShelf<std::map<int, INetworkSerializable*>> spareNodes_;
  rooms::Stream writeStream_{true};
  rooms::Stream readStream_{false};
  std::vector<std::size_t> lengthSlots_;
  bool initialized_ = false;
  int nextId_ = 0;
  int eventHandler_ = 0;
  engine::CallbackId playerAddedId_ = 0;
  // Another player came in: the next send does not wait for the period.
  bool sendSoon_ = false;
  double nextSend_ = 0.0;

  ENGINE_FIELDS(NetworkLowRateSyncManager, syncPeriod, registeredBehaviours)
};

}  // namespace orvane::network
