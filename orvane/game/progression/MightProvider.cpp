/*
 * Listens to the stats providers of an animal or a player and turns each change into a might value
 * through MightController. Enabling finds the providers and subscribes, disabling unsubscribes,
 * and OnStatsChanged is the one place here that updates and announces the value.
 */
#include "orvane/game/progression/MightProvider.hpp"

#include "orvane/game/animals/NPCRPGStatsProvider.hpp"
#include "orvane/game/progression/MightController.hpp"
#include "orvane/game/progression/RPGStatsProvider.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(MightProvider);
ENGINE_TYPE(MightProvider);

namespace {
template <class T>
void Find(const engine::Component& self, engine::Ref<T>& field) {
  // A provider already found is kept, so enabling again does not search anew.
  if (field.Get()) return;
  T* found = self.GetComponent<T>();
  if (!found) found = self.GetComponentInChildren<T>(true);
  field = engine::Ref<T>(found);
}
}  // namespace

void MightProvider::OnEnable() {
  FindStatsProviders();
  Subscribe();
}

void MightProvider::OnDisable() { Unsubscribe(); }

void MightProvider::FindStatsProviders() {
  Find(*this, npcStatsProvider_);
  Find(*this, playerStatsProvider_);
}

void MightProvider::Subscribe() {
  if (auto* npc = npcStatsProvider_.Get()) npcId_ = npc->OnChange().Add(this, &MightProvider::OnStatsChanged);
  if (auto* player = playerStatsProvider_.Get())
    playerId_ = player->OnChange().Add(this, &MightProvider::OnStatsChanged);
}

void MightProvider::Unsubscribe() {
  if (auto* npc = npcStatsProvider_.Get()) npc->OnChange().Remove(npcId_);
  if (auto* player = playerStatsProvider_.Get()) player->OnChange().Remove(playerId_);
  // Subscribe overwrites these ids, so each Subscribe needs its Unsubscribe first, or the earlier
  // registration could no longer be removed.
  npcId_ = playerId_ = 0;
}

void MightProvider::OnStatsChanged(common::IStatsProvider* provider) {
  if (!provider) return;
  const float m = MightController::Instance()->GetMightFromStats(provider->GetStats());
  // Stat changes that leave the might equal stop here, so listeners hear real changes only.
  if (m == might) return;
  might = m;
  if (!OnMightChange.Empty()) OnMightChange.Invoke(m);
}

}  // namespace orvane::gralmok
