/*
 * Extends the base condition checker with numeric values from the game: the player's experience
 * level and saved statistics. The return value tells whether a condition was handled, while the
 * outcome goes into satisfied. String conditions are left to the base.
 */
#include "orvane/game/splittests/GralCloudConditionChecker.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/splittests/SavedStatistics.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"

namespace orvane::gralmok {
namespace {

// Without a manager or a save the player counts as being at MIN_PLAYER_LEVEL, so a level condition
// can still be evaluated.
int ExperienceLevel() {
  PlayerSaveManager* manager = PlayerSaveManager::Instance();
  PlayerSaveHolder* save = manager ? manager->SaveHolder() : nullptr;
  return save ? save->GetPlayerProgress().ExperienceStorage().ExperienceLevel()
              : ExperienceStorage::MIN_PLAYER_LEVEL;
}

}  // namespace

bool GralCloudConditionChecker::checkNumericCondition(const cloud::CloudCondition& condition,
                                                      bool& satisfied) {
  satisfied = false;
  // The base goes first, so a condition it handles never reaches the lookups below, whatever its
  // variable is called.
  if (CloudConditionChecker::checkNumericCondition(condition, satisfied)) return true;
  using cloud::SavedStatistics;
  // A name other than xpLevel is read as a saved statistic under the two kTotal keys. An unknown
  // name is therefore not refused: the condition still counts as handled and is judged by what
  // ReadInt returns.
  const int value = condition.conditionVariable == "xpLevel"
                        ? ExperienceLevel()
                        : SavedStatistics::ReadInt(Save(), SavedStatistics::kTotal, SavedStatistics::kTotal,
                                                   condition.conditionVariable);
  satisfied = condition.IsSatisfiedBy(value);
  return true;
}

bool GralCloudConditionChecker::checkStringCondition(const cloud::CloudCondition& condition,
                                                     bool& satisfied) {
  logging::Debug("cloud", "GralCloudConditionChecker.checkStringCondition");
  // Gives the caller a defined false even if the base returns without setting it.
  satisfied = false;
  return CloudConditionChecker::checkStringCondition(condition, satisfied);
}

ENGINE_COMPONENT(GralCloudConditionChecker);

}  // namespace orvane::gralmok
