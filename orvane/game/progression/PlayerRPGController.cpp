/*
 * Applies the rules of progression and purchases to three bound records and raises callbacks for
 * what changed. A purchase checks the binding and the limits, takes the price through
 * CurrencyOperations, stores the result and then announces it. When points fall short,
 * BuyAttribute parks the attribute in cachedAttribute_ and BuyCachedAttribute finishes the job
 * with points and gems. The ApplyRemote methods write the same records without charging anything.
 * Initialize has to come first, since until then no record is read or written.
 */
#include "orvane/game/progression/PlayerRPGController.hpp"

#include "engine/data/Codecs.hpp"
#include "log/Log.hpp"
#include "orvane/game/config/GameConfigManager.hpp"
#include "orvane/game/progression/CurrencyOperations.hpp"
#include "orvane/game/progression/IRPGPurchasePopups.hpp"
#include "orvane/game/progression/PartialCurrencyConverterCalculatorHelper.hpp"
#include "orvane/game/progression/PlayerDataHolder.hpp"
#include "orvane/game/progression/ProgressionFormulas.hpp"
#include "orvane/game/progression/ProgressionQueries.hpp"
#include "orvane/game/progression/SkillPrices.hpp"

namespace orvane::gralmok {

// Only the pointers are kept, so the records must outlive their use here. Any of them may be null:
// IsBound is then false and attribute and skill purchases are refused.
void PlayerRPGController::Initialize(PlayerProgress* progress, PlayerSetup* setup,
                                     common::CurrencyStorage* currencies) {
  progress_ = progress;
  setup_ = setup;
  currencies_ = currencies;
  // Resolved once for GetStatValue. A skin selected later shows up in GetPlayerConfig, but in the
  // stats only after another Initialize.
  playerConfig_ = setup ? FindPlayerConfig(setup->selectedSkin) : nullptr;
}

PlayerConfig* PlayerRPGController::FindPlayerConfig(std::string_view skin) {
  return GameConfigManager::Instance()->Get<PlayerDataHolder>().FindPlayerConfig(skin);
}

PlayerConfig* PlayerRPGController::GetPlayerConfig() const {
  return setup_ ? FindPlayerConfig(setup_->selectedSkin) : nullptr;
}

int PlayerRPGController::ExpForNextLevel() const {
  // This is the cost of one step, not a running total, which is why AddExperience subtracts it at
  // each level gained.
  return ProgressionFormulas::GetExpRequiredForLevel(Level() + 1);
}

// Adds the amount, then trades points for levels one step at a time. Say 80 points gain 150 and
// the next two steps cost 100 and 120: the first leaves 130, the second leaves 10, and two levels
// are gained.
void PlayerRPGController::AddExperience(int amount) {
  if (!progress_) return;
  ExperienceStorage& xp = progress_->experienceStorage;
  const int startPoints = ExpPoints();
  const int startLevel = Level();
  xp.SetExperiencePoints(startPoints + amount);
  // A cost of 0 means there is no further level. Without the first test, any points from 0 up
  // would meet that cost and the loop would not end.
  while (ExpForNextLevel() > 0 && ExpPoints() >= ExpForNextLevel()) {
    // Read before the level goes up, because afterwards ExpForNextLevel gives the cost of the
    // following step.
    const int required = ExpForNextLevel();
    xp.SetExperienceLevel(Level() + 1);
    xp.SetExperiencePoints(ExpPoints() - required);
    // Level() is already the new level, so the gems are those of the level reached. Without a
    // currency storage AddCurrency returns false and the level still counts.
    AddCurrency("gems", ProgressionFormulas::GetGemsForLevel(Level()));
  }
  // No surplus is kept once the last level is reached.
  if (ExpForNextLevel() == 0) xp.SetExperiencePoints(0);
  // Several levels gained in one call raise one level event with the final level, after the
  // experience event. The points are announced here even if they end where they began, because the
  // cost they count towards has changed.
  if (Level() != startLevel) {
    OnExpChange.Invoke(ExpPoints());
    OnLevelChange.Invoke(Level());
  } else if (ExpPoints() != startPoints) {
    OnExpChange.Invoke(ExpPoints());
  }
}

bool PlayerRPGController::IsMaxLevel() const {
  return Level() >= GameConfigManager::Instance()->Get<PlayerGlobalConfig>().MaxPlayerLevel();
}

int PlayerRPGController::GetAttributeLevel(AttributeType attribute) const {
  // The -1 marks a missing progress record. Both attribute purchases check IsBound first, so they
  // do not price a level from it.
  return progress_ ? ProgressionQueries::GetAttributeLevel(attribute, progress_->attributesStorage) : -1;
}

int PlayerRPGController::MaxLevelOf(AttributeType attribute) const {
  return ProgressionQueries::GetAttributeMaxLevel(attribute);
}

bool PlayerRPGController::IsAttributeMaxed(AttributeType attribute) const {
  return GetAttributeLevel(attribute) >= MaxLevelOf(attribute);
}

// Returns true only when points alone paid for the level. When they fall short it offers the gap
// in gems and returns false, although accepting the offer can still complete the purchase later.
bool PlayerRPGController::BuyAttribute(AttributeType attribute) {
  // Cleared before any check, so an offer from an earlier attempt does not survive a new one that
  // is refused or paid in points.
  cachedAttribute_ = AttributeType::Null;
  if (!IsBound()) return false;
  const int level = GetAttributeLevel(attribute);
  if (level >= MaxLevelOf(attribute)) {
    logging::Warn("progression", "Attribute: {} value is already max.", engine::EnumName(attribute));
    return false;
  }
  const int price = ProgressionFormulas::GetAttributePrice(level + 1);
  if (CurrencyOperations::TrySpend(*currencies_, "points", price)) {
    ProgressionQueries::SetAttributeLevel(attribute, level + 1, progress_->attributesStorage);
    RaiseCurrencyChange("points");
    OnAttributeChange.Invoke(attribute, level + 1);
    OnAttributeBought.Invoke(attribute, level + 1, {common::Currency("points", price)});
    return true;
  }
  // Only the shortfall is converted: at a price of 10 with 4 points held, the helper is asked
  // about 6. A negative answer means no offer is made.
  const int gemsPrice =
      PartialCurrencyConverterCalculatorHelper::getAdjustedPrice(price - GetCurrencyValue("points"));
  if (gemsPrice < 0) return false;
  // Set before the popup is shown, because accepting runs BuyCachedAttribute, which reads it. The
  // callback holds this controller by pointer, so the controller must still exist when it runs.
  cachedAttribute_ = attribute;
  if (IRPGPurchasePopups* popups = IRPGPurchasePopups::Current())
    popups->ShowBuyMissingGems(
        gemsPrice, [this] { BuyCachedAttribute(); }, *currencies_);
  return false;
}

// Works out level, price and shortfall afresh instead of reusing the offer's numbers, since the
// level and the balances may have changed while the offer was open.
void PlayerRPGController::BuyCachedAttribute() {
  if (cachedAttribute_ == AttributeType::Null) {
    logging::Error("progression", "Buying cached attribute fail! Did you forget to set it first?");
    return;
  }
  if (!IsBound()) return;
  const AttributeType attribute = cachedAttribute_;
  const int level = GetAttributeLevel(attribute);
  if (level >= MaxLevelOf(attribute)) {
    logging::Warn("progression", "Attribute: {} value is already max.", engine::EnumName(attribute));
    return;
  }
  const int price = ProgressionFormulas::GetAttributePrice(level + 1);
  const int havePoints = GetCurrencyValue("points");
  // The points may have reached the price since the offer was made: then
  // only the price is taken, and no gems.
  const int points = havePoints >= price ? price : havePoints;
  // At a price of 10, holding 4 points gives 4 points plus the gems for the missing 6, while
  // holding 12 gives 10 points and 0 gems.
  const int gems =
      havePoints >= price ? 0 : PartialCurrencyConverterCalculatorHelper::getAdjustedPrice(price - points);
  // Both currencies or neither.
  if (gems < 0 || GetCurrencyValue("gems") < gems) return;
  if (!CurrencyOperations::TrySpend(*currencies_, "gems", gems)) return;
  if (!CurrencyOperations::TrySpend(*currencies_, "points", points)) {
    // The gems were taken first, so they are returned when the points cannot be taken. No currency
    // event has been raised by then.
    CurrencyOperations::TryAdd(*currencies_, "gems", gems);
    return;
  }
  ProgressionQueries::SetAttributeLevel(attribute, level + 1, progress_->attributesStorage);
  // The level and both balances are final before the first event. The gems event is raised even
  // when the gem part was 0.
  RaiseCurrencyChange("gems");
  RaiseCurrencyChange("points");
  OnAttributeChange.Invoke(attribute, level + 1);
  OnAttributeBought.Invoke(attribute, level + 1,
                           {common::Currency("points", points), common::Currency("gems", gems)});
}

// Gives 0 both without a storage and for a currency that has no entry.
int PlayerRPGController::GetCurrencyValue(std::string_view name) {
  if (!currencies_) return 0;
  const common::Currency* c = ProgressionQueries::GetCurrency(name, *currencies_);
  return c ? c->Value() : 0;
}

// With no listener it skips the string copy and the lookup. The value sent is the balance at the
// time of the call.
void PlayerRPGController::RaiseCurrencyChange(std::string_view name) {
  if (OnCurrencyChange.Empty()) return;
  const std::string key(name);
  OnCurrencyChange.Invoke(key, GetCurrencyValue(name));
}

bool PlayerRPGController::SpendCurrency(std::string_view name, int amount) {
  if (!currencies_ || !CurrencyOperations::TrySpend(*currencies_, name, amount)) return false;
  RaiseCurrencyChange(name);
  return true;
}

bool PlayerRPGController::AddCurrency(std::string_view name, int amount) {
  if (!currencies_ || !CurrencyOperations::TryAdd(*currencies_, name, amount)) return false;
  RaiseCurrencyChange(name);
  return true;
}

// Takes the price before granting the result. If the price cannot be taken, the shop opens and
// neither balance changes.
void PlayerRPGController::BuyCurrencyPack(const CurrencyPackage& pack) {
  if (!SpendCurrency(pack.sourceCurrency.currencyName, pack.sourceCurrency.Value())) {
    if (IRPGPurchasePopups* popups = IRPGPurchasePopups::Current()) popups->ShowShop({}, false);
    return;
  }
  AddCurrency(pack.resultCurrency.currencyName, pack.resultCurrency.Value());
  OnCurrencyPackBought.Invoke(pack);
}

int PlayerRPGController::GetSkillLevel(std::string_view skillID) {
  return progress_ ? ProgressionQueries::GetSkillLevel(skillID, progress_->skillsStorage) : 0;
}

bool PlayerRPGController::IsSkillMaxedOut(std::string_view skillID) {
  return progress_ && ProgressionQueries::IsSkillMaxedOut(skillID, progress_->skillsStorage);
}

bool PlayerRPGController::IsParentSkillUnlocked(std::string_view skillID) {
  return progress_ && ProgressionQueries::IsParentSkillUnlocked(skillID, progress_->skillsStorage);
}

bool PlayerRPGController::HasRequiredLevelForSkill(std::string_view skillID) const {
  return progress_ && ProgressionQueries::HasRequiredLevelForSkill(skillID, progress_->experienceStorage);
}

// Buys exactly one level, so a skill at level 2 pays the price of level 3. Too few gems simply
// give false, without the offer that BuyAttribute makes.
bool PlayerRPGController::BuySkillLevel(std::string_view skillID) {
  if (!IsBound()) return false;
  // Creates the entry before the queries look at it; it stays even when the purchase is then
  // refused.
  progress_->skillsStorage.GetOrCreateProgress(skillID);
  if (IsSkillMaxedOut(skillID)) {
    logging::Warn("progression", "Skill: {} already maxed out.", skillID);
    return false;
  }
  if (!IsParentSkillUnlocked(skillID)) {
    logging::Warn("progression", "Skill: {} cannot be unlocked because parent skill is not unlocked.",
                  skillID);
    return false;
  }
  if (!HasRequiredLevelForSkill(skillID)) {
    logging::Warn("progression",
                  "Skill: {} cannot be unlocked because character does not have required level.", skillID);
    return false;
  }
  const int level = GetSkillLevel(skillID) + 1;
  const int price = SkillPrices::GetSkillPrice(level, skillID);
  if (!CurrencyOperations::TrySpend(*currencies_, "gems", price)) return false;
  // Looked up again: the checks may have added entries and moved it.
  progress_->skillsStorage.GetOrCreateProgress(skillID).Level.SetValue(level);
  RaiseCurrencyChange("gems");
  const std::string id(skillID);
  OnSkillLevelChange.Invoke(id, level);
  OnSkillBought.Invoke(id, level, price);
  return true;
}

std::string PlayerRPGController::GetActiveSkill(int slot) const {
  return progress_ ? progress_->skillsStorage.GetActiveSkillId(slot) : std::string();
}

bool PlayerRPGController::SetActiveSkill(int slot, std::string_view skillID) {
  // This also covers the unbound case: GetSkillLevel gives 0 without progress, so progress_ is not
  // null below.
  if (GetSkillLevel(skillID) < 1) {
    logging::Warn("progression", "Cannot set skill: {} as active, because it is not unlocked.", skillID);
    return false;
  }
  // Choosing the skill already in the slot is no change, so it gives false and raises nothing.
  if (GetActiveSkill(slot) == skillID) return false;
  progress_->skillsStorage.SetActiveSkill(slot, skillID);
  OnActiveSkillChange.Invoke(slot, std::string(skillID));
  return true;
}

bool PlayerRPGController::WasSkillClickedAsNew(std::string_view skillID) {
  return progress_ && ProgressionQueries::WasSkillClickedAsNew(skillID, progress_->skillsStorage);
}

bool PlayerRPGController::SetSkillClickedAsNew(std::string_view skillID) {
  if (!progress_) return false;
  progress_->skillsStorage.GetOrCreateProgress(skillID);
  // The entry is created first, then a skill that does not count as new is left unmarked and
  // unannounced.
  if (!ProgressionQueries::IsSkillNew(skillID, *progress_)) return false;
  progress_->skillsStorage.GetOrCreateProgress(skillID).WasClickedAsNew = true;
  OnSkillClickedAsNew.Invoke(std::string(skillID));
  return true;
}

std::vector<std::string> PlayerRPGController::GetUpgradableSkills() {
  if (!progress_) return {};
  return ProgressionQueries::GetUpgradableSkills(progress_->skillsStorage, progress_->experienceStorage);
}

std::vector<std::string> PlayerRPGController::GetUnlockedSkillsInTree(int treeIndex) {
  if (!progress_) return {};
  return ProgressionQueries::GetUnlockedSkillsInTree(treeIndex, progress_->skillsStorage);
}

float PlayerRPGController::GetStatValue(std::string_view statName) const {
  if (!progress_ || !playerConfig_) return 0.0f;
  const PlayerStatConfig* row = playerConfig_->FindStatConfig(statName);
  return row ? ProgressionFormulas::GetStatValue(*progress_, *row) : 0.0f;
}

// Stores the points as given, with no level-up and no gems; the level arrives separately through
// ApplyRemoteLevel. The event is raised even for an unchanged value.
void PlayerRPGController::ApplyRemoteExperience(int points) {
  if (!progress_) return;
  progress_->experienceStorage.SetExperiencePoints(points);
  OnExpChange.Invoke(ExpPoints());
}

void PlayerRPGController::ApplyRemoteLevel(int level) {
  // A repeat of the stored level raises nothing.
  if (!progress_ || progress_->experienceStorage.experienceLevel.Value() == level) return;
  progress_->experienceStorage.SetExperienceLevel(level);
  OnLevelChange.Invoke(Level());
}

void PlayerRPGController::ApplyRemoteAttribute(AttributeType attribute, int level) {
  if (!progress_ || !ProgressionQueries::SetAttributeLevel(attribute, level, progress_->attributesStorage))
    return;
  OnAttributeChange.Invoke(attribute, level);
}

// Unlike SetActiveSkill, this neither requires the skill to be unlocked nor skips a skill already
// in the slot.
void PlayerRPGController::ApplyRemoteActiveSkill(int slot, std::string_view skillID) {
  if (!progress_) return;
  progress_->skillsStorage.SetActiveSkill(slot, skillID);
  OnActiveSkillChange.Invoke(slot, std::string(skillID));
}

}  // namespace orvane::gralmok
