#pragma once
#include "engine/core/Routine.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/network/NetworkBehaviour.hpp"

namespace orvane::network {

// Keeps an animal instance's view in its owner's interest group, so only the
// phones that see the owner's cells receive the animal's snapshots. A view
// this phone does not own is left in group 0.
class NPCGroupController : public NetworkBehaviour {
 public:
  NPCGroupController() { observeView = false; }
  NPCGroupController(const NPCGroupController& o) : NetworkBehaviour(o), refreshPeriod(o.refreshPeriod) {}
  NPCGroupController& operator=(const NPCGroupController& o) {
    NetworkBehaviour::operator=(o);
    refreshPeriod = o.refreshPeriod;
    return *this;
  }

  void Refresh();
  engine::Routine RefreshGroup();

  void OnEnable() override;
  void OnDisable() override;

  float refreshPeriod = 1.0f;

  ENGINE_FIELDS_WITH_BASE(NPCGroupController, NetworkBehaviour, refreshPeriod)
};

}  // namespace orvane::network
