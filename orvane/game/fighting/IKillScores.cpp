/*
 * Keeps the installed score keeper in a slot of the current world, so Current gives null until
 * Install has run there, and a later Install replaces the keeper.
 */
#include "orvane/game/fighting/IKillScores.hpp"

#include "engine/core/World.hpp"

namespace orvane::gralmok {

namespace {
struct KillScoresSlot {
  IKillScores* keeper = nullptr;
};
}  // namespace

IKillScores* IKillScores::Current() {
  KillScoresSlot* slot = engine::World::Get().FindService<KillScoresSlot>();
  return slot ? slot->keeper : nullptr;
}

void IKillScores::Install(IKillScores* keeper) {
  engine::World::Get().Service<KillScoresSlot>().keeper = keeper;
}

}  // namespace orvane::gralmok
