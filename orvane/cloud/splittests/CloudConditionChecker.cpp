/*
 * Evaluates conditions by turning the variable's name into a current player value and testing that
 * value against the condition's range. A list goes through checkConditions, which holds one save
 * lookup for its whole run; each condition then goes to the numeric or the text hook. A hook
 * reports two things: whether it knows the variable, and through `satisfied` whether the value
 * fits. Numeric names are resolved to an enumerator first, which also decides whether the save,
 * the backend player state or both are fetched.
 */
#include "orvane/cloud/splittests/CloudConditionChecker.hpp"

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/ComponentType.hpp"
#include "orvane/cloud/backend/CloudBackendPlayerState.hpp"
#include "orvane/cloud/splittests/SavedStatistics.hpp"
#include "orvane/common/application/VersionUtils.hpp"
#include "orvane/common/values/DateTimeHelper.hpp"

namespace orvane::cloud {
namespace {

// The order carries meaning twice. Each enumerator's position must match its name in
// kNumericNames, because Find casts the index, and everything from CreatedAt on must be read from
// the backend player state, because the source lookups compare with >=.
enum class Variable {
  FirstVersion,
  LastVersion,
  CurrentVersion,
  ActiveTimeTotal,
  LastActivationTime,
  GameplayTime,
  AppActivationCount,
  AppLaunchCount,
  LevelsLaunched,
  GameplayTimeSinceIAP,
  IAPCount,
  IAPValues,
  LastIAPValue,
  TimeSinceIAP,
  CreatedAt,
  TimeZoneOffset,
  LoginCount,
  LastLoginTime,
  PreviousLoginTime,
  AmountSpent,
};

constexpr std::array<std::string_view, 20> kNumericNames = {
    "firstVersion",   "lastVersion",        "currentVersion", "activeTimeTotal",   "lastActivationTime",
    "gameplayTime",   "appActivationCount", "appLaunchCount", "levelsLaunched",    "gameplayTimeSinceIAP",
    "IAPCount",       "IAPValues",          "lastIAPValue",   "timeSinceIAP",      "createdAt",
    "timeZoneOffset", "loginCount",         "lastLoginTime",  "previousLoginTime", "amountSpent"};

// The name's length and first letter, which tell the twenty names apart, so
// a lookup compares small numbers and the text of one candidate at most.
constexpr std::uint32_t KeyOf(std::string_view name) {
  // "IAPCount" has 8 characters and starts with 'I' (73), so its key is 8 * 256 + 73 = 2121. A new
  // name that shares both length and first letter with another still resolves, since Find compares
  // the text too.
  return name.empty() ? 0u
                      : static_cast<std::uint32_t>(name.size() << 8) | static_cast<unsigned char>(name[0]);
}

// Computed at compile time from the names, so the two arrays cannot drift apart.
constexpr std::array<std::uint32_t, kNumericNames.size()> kNumericKeys = [] {
  std::array<std::uint32_t, kNumericNames.size()> keys{};
  for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = KeyOf(kNumericNames[i]);
  return keys;
}();

// Leaves `out` untouched when the name is unknown.
bool Find(std::string_view name, Variable& out) {
  const std::uint32_t key = KeyOf(name);
  for (std::size_t i = 0; i < kNumericKeys.size(); ++i)
    if (kNumericKeys[i] == key && kNumericNames[i] == name) {
      out = static_cast<Variable>(i);
      return true;
    }
  return false;
}

std::int64_t Statistic(common::CommonSaveHolder* save, std::string_view name) {
  return SavedStatistics::Read(save, SavedStatistics::kTotal, SavedStatistics::kTotal, name);
}

int IntStatistic(common::CommonSaveHolder* save, std::string_view name) {
  return SavedStatistics::ReadInt(save, SavedStatistics::kTotal, SavedStatistics::kTotal, name);
}

// TimeSinceIAP sits before CreatedAt but needs the backend's clock as well as the save's
// purchases, hence the separate test.
bool ReadsPlayerState(Variable variable) {
  return variable == Variable::TimeSinceIAP || variable >= Variable::CreatedAt;
}

float Milliseconds(const common::SerializedDateTime& date) {
  return static_cast<float>(date.MillisecondsSince1970());
}

}  // namespace

// Virtual hooks may call this again for a nested list. Only the outermost call looks up the save
// and clears it, so an inner call cannot drop the save the outer one still uses.
bool CloudConditionChecker::checkConditions(const std::vector<CloudCondition>& conditions) {
  if (conditions.empty()) return true;
  const bool outer = !inList_;
  if (outer) listSave_ = SavedStatistics::Save(), inList_ = true;
  bool held = true;
  for (const CloudCondition& condition : conditions)
    if (!checkCondition(condition)) {
      held = false;
      break;
    }
  // Reached after a failed condition too, because the loop breaks instead of returning; a stale
  // save pointer would otherwise outlive the run.
  if (outer) listSave_ = nullptr, inList_ = false;
  return held;
}

// The flag is tested, not the pointer: within a list a null listSave_ means that no save is
// loaded, and it is not looked up again.
common::CommonSaveHolder* CloudConditionChecker::Save() {
  return inList_ ? listSave_ : SavedStatistics::Save();
}

// An unhandled variable makes the condition hold whatever `satisfied` says, which matters for text
// conditions, where it is false by then.
bool CloudConditionChecker::checkCondition(const CloudCondition& condition) {
  bool satisfied = true;
  const bool handled = condition.isNumericCondition ? checkNumericCondition(condition, satisfied)
                                                    : checkStringCondition(condition, satisfied);
  return !handled || satisfied;
}

// False means that the name is not among the twenty, so an override can try its own variables
// before or after calling this.
bool CloudConditionChecker::checkNumericCondition(const CloudCondition& condition, bool& satisfied) {
  satisfied = true;
  Variable variable{};
  if (!Find(condition.conditionVariable, variable)) return false;
  // Each source is looked up only by the rows that read it.
  const CloudBackendPlayerState* player =
      ReadsPlayerState(variable) ? CloudBackendPlayerState::Instance() : nullptr;
  // Stays null for variables that do not come from the save, and also when none is loaded; the
  // rows below then test 0 in place of the missing value.
  common::CommonSaveHolder* save =
      variable == Variable::CurrentVersion || variable >= Variable::CreatedAt ? nullptr : Save();
  const common::PurchaseData* purchases = save ? &save->PurchaseData() : nullptr;
  const common::AppUsageStatistics* app = save ? &save->AppStatistics() : nullptr;
  switch (variable) {
    case Variable::FirstVersion:
      satisfied = condition.IsSatisfiedBy(app ? app->FirstVersion : 0);
      break;
    case Variable::LastVersion:
      satisfied = condition.IsSatisfiedBy(app ? app->LastVersion : 0);
      break;
    case Variable::CurrentVersion:
      satisfied = condition.IsSatisfiedBy(common::VersionUtils::CurrentIndexedVersion());
      break;
    case Variable::ActiveTimeTotal:
    case Variable::LastActivationTime:
      // The variable's name doubles as the counter's name in the save. These two go through float
      // and the range's saturation, while the four counters below are cut to their low 32 bits.
      satisfied = condition.IsSatisfiedBy(static_cast<float>(Statistic(save, condition.conditionVariable)));
      break;
    case Variable::GameplayTime:
    case Variable::AppActivationCount:
    case Variable::AppLaunchCount:
    case Variable::LevelsLaunched:
      satisfied = condition.IsSatisfiedBy(IntStatistic(save, condition.conditionVariable));
      break;
    case Variable::GameplayTimeSinceIAP:
      // With 5000 played in total and 3200 at the last purchase, 1800 is tested.
      satisfied = condition.IsSatisfiedBy(IntStatistic(save, "gameplayTime") -
                                          (purchases ? purchases->LastIapGameplayTime() : 0));
      break;
    case Variable::IAPCount:
      satisfied = condition.IsSatisfiedBy(purchases ? purchases->IapCount() : 0);
      break;
    case Variable::IAPValues:
      satisfied = condition.IsSatisfiedBy(purchases ? purchases->IapValuesSum() : 0);
      break;
    case Variable::LastIAPValue:
      satisfied = condition.IsSatisfiedBy(purchases ? purchases->LastIapValue() : 0);
      break;
    case Variable::TimeSinceIAP: {
      // Milliseconds from the last counted purchase to the backend's now.
      const std::int64_t now =
          common::DateTimeHelper::getMillisecondsSince1970FromDateTime(player->getCurrentDateTime());
      // Without a save the last purchase counts as time 0, so the whole span since 1970 is tested.
      const std::int64_t last = purchases ? purchases->LastIapTime().MillisecondsSince1970() : 0;
      satisfied = condition.IsSatisfiedBy(static_cast<float>(now - last));
      break;
    }
    case Variable::CreatedAt:
      satisfied = condition.IsSatisfiedBy(Milliseconds(player->createdAt));
      break;
    case Variable::TimeZoneOffset:
      satisfied = condition.IsSatisfiedBy(player->timeZoneOffset);
      break;
    case Variable::LoginCount:
      satisfied = condition.IsSatisfiedBy(static_cast<int>(player->loginCount));
      break;
    case Variable::LastLoginTime:
      satisfied = condition.IsSatisfiedBy(Milliseconds(player->lastLogin));
      break;
    case Variable::PreviousLoginTime:
      satisfied = condition.IsSatisfiedBy(Milliseconds(player->previousLogin));
      break;
    case Variable::AmountSpent:
      // Ranges hold whole numbers, so the amount is scaled to keep two decimals: 4.99 is tested as
      // 499.
      satisfied = condition.IsSatisfiedBy(player->amountSpent * 100.0f);
      break;
  }
  return true;
}

// Handles two names, compared exactly as written; any other returns false and so lets the
// condition hold in checkCondition.
bool CloudConditionChecker::checkStringCondition(const CloudCondition& condition, bool& satisfied) {
  satisfied = false;
  const CloudBackendPlayerState* player = CloudBackendPlayerState::Instance();
  if (condition.conditionVariable == "countryCode")
    satisfied = condition.IsSatisfiedBy(std::string_view(player->countryCode));
  else if (condition.conditionVariable == "languageCode")
    satisfied = condition.IsSatisfiedBy(std::string_view(player->languageCode));
  else
    return false;
  return true;
}

ENGINE_COMPONENT(CloudConditionChecker);

}  // namespace orvane::cloud
