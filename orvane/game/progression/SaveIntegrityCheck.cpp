/*
 * Searches a save for values outside their allowed ranges, in the order balances, level,
 * experience, attributes. The first hit logs its reason, sends one analytics event and ends the
 * search, so a save with several such values is reported for one of them. The save itself is only
 * read.
 */
#include "orvane/game/progression/SaveIntegrityCheck.hpp"

#include "log/Log.hpp"
#include "orvane/game/progression/AnalyticsPackageAdapter.hpp"
#include "orvane/game/progression/ProgressionQueries.hpp"

namespace orvane::gralmok {

namespace {
// Returns true so that a check can report and give its verdict in one statement.
bool Report(const char* what) {
  logging::Warn("progression", "The player save looks edited: {}", what);
  AnalyticsPackageAdapter::ForwardCustomEvent(SaveIntegrityCheck::kTamperedEvent);
  return true;
}
}  // namespace

bool SaveIntegrityCheck::LooksTampered(const PlayerProgress& progress,
                                       const common::CurrencyStorage& currencies) {
  for (const common::Currency& c : currencies.availableCurrencies)
    if (c.Value() < 0) return Report("a negative balance");
  const ExperienceStorage& xp = progress.experienceStorage;
  // The limits themselves pass: level 1 and MAX_PLAYER_LEVEL are accepted, 0 is not.
  if (xp.experienceLevel.Value() > ExperienceStorage::MAX_PLAYER_LEVEL || xp.experienceLevel.Value() < 1)
    return Report("a level outside the game's limits");
  if (xp.experiencePoints.Value() > ExperienceStorage::MAX_PLAYER_XP || xp.experiencePoints.Value() < 0)
    return Report("experience outside the game's limits");
  for (AttributeType a :
       {AttributeType::Health, AttributeType::Damage, AttributeType::Defence, AttributeType::Speed}) {
    const int max = ProgressionQueries::GetAttributeMaxLevel(a);
    // Without the first test a maximum of 0 would make an attribute at level 1 count as edited. A
    // level equal to the maximum passes.
    if (max > 0 && ProgressionQueries::GetAttributeLevel(a, progress.attributesStorage) > max)
      return Report("an attribute above its maximum");
  }
  return false;
}

}  // namespace orvane::gralmok
