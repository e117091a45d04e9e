/*
 * Sends the game's happenings to analytics in up to three forms: a hit with category, action,
 * label and number, a named event with parameters, and a design event whose id is made of parts
 * joined by colons. Reports test Off() before sending, build their names and pass them through
 * Hit, Event and Design to the one analytics controller found on creation or start. Those helpers
 * test nothing themselves, so a new report has to begin with the same check. The object also
 * installs itself for purchase reports and reads and adds to saved statistics.
 */
#include "orvane/game/analytics/GralAnalyticsController.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "analytics/GameAnalytics.hpp"
#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/analytics/WebAnalyticsSender.hpp"
#include "orvane/cloud/backend/CloudStatus.hpp"
#include "orvane/common/application/StringUtils.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "orvane/common/currencies/PriceInCents.hpp"
#include "orvane/common/settings/CommonSaveManager.hpp"
#include "orvane/game/fighting/SkillUsageDataList.hpp"
#include "orvane/game/fighting/SkillsStorage.hpp"
#include "orvane/game/progression/AnalyticsPackageAdapter.hpp"
#include "orvane/game/progression/AttributesStorage.hpp"
#include "orvane/game/progression/ExtendedIAPParams.hpp"
#include "orvane/game/progression/PlayerSetup.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(GralAnalyticsController);
ENGINE_TYPE(GralAnalyticsController);

namespace {

using analytics::Parameters;

std::string Str(int value) { return std::to_string(value); }
// Two digits keep levels in order when sorted as text: 7 becomes 07 and so comes before 12.
std::string Pad2(int value) { return common::StringUtils::PadWithZeros(value, 2); }
// Event parameters are given their integers as 64-bit values, so each int is widened here.
std::int64_t Int(int value) { return value; }

// Appends the parts in the order given. Each must be text, so numbers go through Str first.
template <class... Parts>
std::string Join(const Parts&... parts) {
  std::string text;
  (text.append(parts), ...);
  return text;
}

}  // namespace

void GralAnalyticsController::OnCreate() {
  // This may find nothing yet; OnStart then tries again.
  analyticsController_ = engine::Ref<cloud::AnalyticsController>(cloud::AnalyticsController::FindFor(*this));
  IPurchaseReports::Install(this);
}

void GralAnalyticsController::OnStart() {
  // The scene sets the fields after creation, so the listener goes on here.
  if (!analyticsController_)
    analyticsController_ =
        engine::Ref<cloud::AnalyticsController>(cloud::AnalyticsController::FindFor(*this));
  // A missing controller is only logged; the disable listener is still added below.
  if (!analyticsController_)
    logging::Error("cloud", "GralAnalyticsController: no AnalyticsController found.");
  // Without a configured message there is no listener. listening_ keeps a second start from adding
  // it twice and tells OnDestroy whether there is one to remove.
  if (!disableMessage.empty() && !listening_) {
    common::Messenger<>::AddListener(disableMessage, this, &GralAnalyticsController::DisableReporting);
    listening_ = true;
  }
}

void GralAnalyticsController::OnDestroy() {
  // Removal goes by disableMessage again, so that text must not change while listening.
  if (listening_)
    common::Messenger<>::RemoveListener(disableMessage, this, &GralAnalyticsController::DisableReporting);
  // Clears the slot only if this object still holds it, so a receiver installed later keeps its
  // place.
  if (IPurchaseReports::Current() == this) IPurchaseReports::Install(nullptr);
}

void GralAnalyticsController::DisableReporting() {
  // The design event goes out before the flag is set, and only if reporting was still on.
  if (!Off()) Design(disableEventId);
  hasBeenDisabled = true;
}

void GralAnalyticsController::Hit(std::string_view category, std::string_view action, std::string_view label,
                                  int value) {
  analyticsController_->SendEventHit(category, action, label, value);
}

// Sends the value twice, under the action Total and under the given action, so the sum can be read
// without adding up the actions. Adding up all hits of such a category would count each value
// double.
void GralAnalyticsController::SendHitWithTotal(std::string_view category, std::string_view action,
                                               std::string_view label, int value) {
  Hit(category, "Total", label, value);
  Hit(category, action, label, value);
}

void GralAnalyticsController::Event(std::string_view name, const Parameters& parameters) {
  analyticsController_->SendCustomEvent(name, parameters);
}

void GralAnalyticsController::Design(std::string_view eventId) {
  analyticsController_->SendGACusomEvent(eventId);
}

void GralAnalyticsController::Design(std::string_view eventId, float value) {
  analyticsController_->SendGACusomEvent(eventId, value);
}

void GralAnalyticsController::ReportFTUEStep(std::string_view step, int totalActiveTime,
                                             std::string_view quality) {
  if (Off()) return;
  // The active time is the number in all three forms, while step and quality make up the names:
  // the step MenuLoad gives a design id beginning with FTUE:MenuLoad.
  Hit("FTUE", step, quality, totalActiveTime);
  Event("FTUE", {{"Step", std::string(step)},
                 {"TotalActiveTime", Int(totalActiveTime)},
                 {"Quality", std::string(quality)}});
  Design(Join("FTUE:", step, ":", quality), static_cast<float>(totalActiveTime));
}

void GralAnalyticsController::ReportTimeMilestone(int level, std::string_view milestoneName, int amountSpent,
                                                  int timeFromLastIAP, int pvpPercentage, bool emailAuthed,
                                                  std::string_view quality) {
  if (Off()) return;
  constexpr std::string_view c = "TimeMilestone";
  Hit(c, milestoneName, "PlayerLevel", level);
  // The time since the last purchase says nothing about a player who has spent nothing, so this
  // hit is left out then. The event below carries the parameter either way.
  if (amountSpent > 0) Hit(c, milestoneName, "TimeFromLastIAP", timeFromLastIAP);
  Hit(c, milestoneName, "AmountSpent", amountSpent);
  Hit(c, milestoneName, "PvPPercentage", pvpPercentage);
  if (emailAuthed) Hit(c, milestoneName, "EmailAuthed", 1);
  // The quality hit just counts 1 here; in ReportLevelUp it carries the gameplay time.
  Hit(c, milestoneName, quality, 1);
  Event(c, {{"Level", Int(level)},
            {"Quality", std::string(quality)},
            {"EmailAuthed", emailAuthed},
            {"TimeFromLastIAP", Int(timeFromLastIAP)},
            {"MilestoneName", std::string(milestoneName)},
            {"AmountSpent", Int(amountSpent)},
            {"PvPPercentage", Int(pvpPercentage)}});
  // A design event takes one number, here the amount spent, so the level goes into the id.
  Design(Join("TimeMilestone:", milestoneName, ":", quality, ":", Str(level)),
         static_cast<float>(amountSpent));
}

void GralAnalyticsController::ReportLevelUp(int level, int gameplayTime, int amountSpent, int timeFromLastIAP,
                                            int pvpPercentage, bool emailAuthed, std::string_view quality) {
  if (Off()) return;
  // Level 3 becomes Level03, and this one text serves as action, event parameter, progression step
  // and part of the design id.
  const std::string l = "Level" + Pad2(level);
  Hit("LevelUp", l, "GameplayTime", gameplayTime);
  if (amountSpent > 0) Hit("LevelUp", l, "TimeFromLastIAP", timeFromLastIAP);
  Hit("LevelUp", l, "AmountSpent", amountSpent);
  Hit("LevelUp", l, "PvPPercentage", pvpPercentage);
  if (emailAuthed) Hit("LevelUp", l, "EmailAuthed", 1);
  Hit("LevelUp", l, quality, gameplayTime);
  Event("LevelUp", {{"Level", l},
                    {"Quality", std::string(quality)},
                    {"EmailAuthed", emailAuthed},
                    {"TimeFromLastIAP", Int(timeFromLastIAP)},
                    {"GameplayTime", Int(gameplayTime)},
                    {"AmountSpent", Int(amountSpent)},
                    {"PvPPercentage", Int(pvpPercentage)}});
  // A level-up also goes out as a completed progression step, with the gameplay time as its
  // number.
  AnalyticsPackageAdapter::ForwardProgressionEvent(analytics::ProgressionStatus::Complete, "LEVEL_UP", l,
                                                   gameplayTime);
  // The login state is the last part of the id: level 3 with an authenticated email starts with
  // LevelUp:Level03 and ends in Logged.
  Design(Join("LevelUp:", l, ":", quality, ":", std::string_view(emailAuthed ? "Logged" : "Anonymous")),
         static_cast<float>(gameplayTime));
}

void GralAnalyticsController::ReportLevelMilestone(int level, const AttributesStorage& attributes,
                                                   const SkillsStorage& skills, const PlayerSetup& setup,
                                                   const SkillUsageDataList& usage) {
  if (Off()) return;
  // Hits and the event use the name without a colon, design ids the one with it: level 5 gives
  // LevelMilestone05 and LevelMilestone:05.
  const std::string n = "LevelMilestone" + Pad2(level);
  const std::string p = "LevelMilestone:" + Pad2(level);
  // One table for both loops below, so hits and design events report the same attributes under the
  // same names.
  const std::pair<std::string_view, int> values[] = {{"Health", attributes.Health()},
                                                     {"Defence", attributes.Defence()},
                                                     {"Speed", attributes.Speed()},
                                                     {"Damage", attributes.Damage()}};
  for (const auto& [name, value] : values) Hit(n, "Attributes", name, value);
  for (const auto& [name, value] : values) Design(Join(p, ":Attributes:", name), static_cast<float>(value));
  for (const SkillProgressData& skill : skills.SkillProgress) {
    const int skillLevel = skill.Level.Value();
    // Skills at level 0 or below are left out.
    if (skillLevel <= 0) continue;
    Hit(n, "SkillLevels", skill.Id, skillLevel);
    // The skill level is in the id as well as in the number, which lets players be counted per
    // level. The usage ids below leave the casts out, as each different count would make a new id.
    Design(Join(p, ":SkillLevels:", skill.Id, ":", Str(skillLevel)), static_cast<float>(skillLevel));
  }
  for (const SkillUsageData& skill : usage.SkillList) {
    const int casts = skill.CastCount.Value();
    if (casts <= 0) continue;
    Hit(n, "SkillUsage", skill.Id, casts);
    Design(Join(p, ":SkillUsage:", skill.Id), static_cast<float>(casts));
  }
  // Sorted as a copy, since the storage is const and keeps its own order. Skills go out by slot,
  // and entries with equal slots stay in their stored order.
  std::vector<ActiveSkillData> equipped = skills.ActiveSkills;
  std::stable_sort(equipped.begin(), equipped.end(),
                   [](const ActiveSkillData& a, const ActiveSkillData& b) { return a.SlotID < b.SlotID; });
  for (const ActiveSkillData& active : equipped) {
    // A slot without a skill is passed over.
    if (active.SkillID.empty()) continue;
    Hit(n, "SkillsSelected", active.SkillID, 1);
    Design(Join(p, ":SkillsSelected:", active.SkillID));
  }
  Hit(n, "Skin", setup.SelectedSkin(), 1);
  Design(Join(p, ":Skin:", setup.SelectedSkin()));
  const std::string_view gender = cloud::GenderLabels::GetLabel(setup.Gender());
  Hit(n, "Gender", gender, 1);
  Design(Join(p, ":Gender:", gender));
  // The event holds attributes, skin, gender and level; skills go out as hits and design events
  // alone. Level 5 is sent as the text 05_, not as a number.
  Event(n, {{"Health", Int(attributes.Health())},
            {"Defence", Int(attributes.Defence())},
            {"Speed", Int(attributes.Speed())},
            {"Damage", Int(attributes.Damage())},
            {"Skin", setup.SelectedSkin()},
            {"Gender", std::string(gender)},
            {"Level", Pad2(level) + "_"}});
}

void GralAnalyticsController::ReportRater(std::string_view label, int displayCount, std::string_view location,
                                          int gameplayTime) {
  if (Off()) return;
  Hit("Rater", location, label, gameplayTime);
  // A hit has one action, so the same time goes out once by location and once by how often the
  // prompt was shown.
  Hit("Rater", Str(displayCount), label, gameplayTime);
  // A click on the second display gives Rater:DisplayCount:Display2:Clicked; the next id has the
  // location in place of the count.
  Design(Join("Rater:DisplayCount:Display", Str(displayCount), ":", label), static_cast<float>(gameplayTime));
  Design(Join("Rater:DisplayCount:Location", location, ":", label), static_cast<float>(gameplayTime));
  // The label is part of the event name: RaterDisplayed or RaterClicked for the two callers below.
  Event(Join("Rater", label), {{"SCENE", std::string(location)},
                               {"GameplayTime", Int(gameplayTime)},
                               {"DisplayCount", "Displayed" + Str(displayCount)}});
}

void GralAnalyticsController::ReportRaterDisplayed(int displayCount, std::string_view location,
                                                   int gameplayTime) {
  ReportRater("Displayed", displayCount, location, gameplayTime);
}

void GralAnalyticsController::ReportRaterYesClicked(int displayCount, std::string_view location,
                                                    int gameplayTime) {
  ReportRater("Clicked", displayCount, location, gameplayTime);
}

void GralAnalyticsController::ReportInHouseAd(bool clicked, std::string_view game, std::string_view adId,
                                              bool isFirst) {
  if (Off()) return;
  const std::string_view x = clicked ? "Clicked" : "Displayed";
  Hit("InHouseAd", "id", x, 1);
  Event(Join("InHouseAd", x),
        {{"isFirst", isFirst}, {"Game", std::string(game)}, {"AdID", std::string(adId)}});
  Design(Join("InHouseAd:", game, ":", adId, ":", x));
  // A first display or click is reported on top of the general one, so the general numbers include
  // the firsts. The event is not repeated, as its isFirst parameter already tells them apart.
  if (!isFirst) return;
  Hit("InHouseAd", "id", Join(x, "First"), 1);
  Design(Join("InHouseAd:", game, ":", adId, ":", x, "First"));
}

// Reports an occurrence in general and, if it is the first, again under names of its own. For
// ShopOpened the first adds a hit and an event named ShopOpenedFirst, while the design ids differ
// in their second part, Total or First. The totals therefore include the first occurrence.
void GralAnalyticsController::ReportWithFirst(std::string_view name, std::string_view action,
                                              std::string_view label, std::string_view source,
                                              std::string_view scene, int gameplayTime, bool isFirst) {
  if (Off()) return;
  const Parameters parameters = {
      {"SCENE", std::string(scene)}, {"Source", std::string(source)}, {"GameplayTime", Int(gameplayTime)}};
  const std::string tail = Join(":", scene, ":Source:", source);
  Hit(name, action, label, gameplayTime);
  Event(name, parameters);
  Design(Join(name, ":Total", tail), static_cast<float>(gameplayTime));
  if (!isFirst) return;
  const std::string first = Join(name, "First");
  Hit(first, action, label, gameplayTime);
  Event(first, parameters);
  Design(Join(name, ":First", tail), static_cast<float>(gameplayTime));
}

void GralAnalyticsController::ReportShowShop(std::string_view source, std::string_view scene,
                                             int gameplayTime, bool isFirst) {
  // The source serves both as the hit's action and as the event's Source; the scene is the label.
  ReportWithFirst("ShopOpened", source, scene, source, scene, gameplayTime, isFirst);
}

void GralAnalyticsController::ReportIAPPressed(std::string_view productId, std::string_view source,
                                               std::string_view scene, int gameplayTime, bool isFirst) {
  // The product id reaches the hits only; the event and the design ids tell just source and scene.
  // The label joins those two without a separator.
  ReportWithFirst("IAPPressed", productId, Join(source, scene), source, scene, gameplayTime, isFirst);
}

void GralAnalyticsController::ReportIAPPurchase(const common::IAPResponse& purchase, int pvpPercentage) {
  if (Off()) return;
  // A purchase without a product object is still reported, with the values of a default object.
  const common::IAPObject product = purchase.iapObject.value_or(common::IAPObject());
  const common::IAPStatisticsParams& params = purchase.statisticsParams;
  ExtendedIAPParams extended;
  // Empty extra parameters are not parsed, and mode and player level then keep their defaults.
  if (!purchase.extendedParams.empty()) extended.FromJson(purchase.extendedParams);
  // Hits carry whole numbers, so the price goes there in cents; the design event and the
  // transaction take dollars.
  const int cents = common::PriceInCents(product.priceInDollars);
  const std::string& productId = product.gameID;
  common::CommonSaveHolder* save = common::CommonSaveManager::Instance()->SaveHolder();
  // The saved count must already include this purchase, so that 1 means the first. Reporting
  // before counting would mark the second purchase as the first. Without a save the purchase goes
  // out as a later one.
  const bool first = save && save->PurchaseData().IapCount() == 1;
  const std::string_view c = first ? "FirstVerifiedIAP" : "VerifiedIAP";
  // Gameplay time is a hit for first purchases only; the event below carries it for later ones
  // too.
  if (first) SendHitWithTotal(c, productId, "GameplayTime", params.gameplayTime);
  SendHitWithTotal(c, productId, "PlayerLevel", extended.playerLevel);
  SendHitWithTotal(c, productId, params.location + params.source, cents);
  SendHitWithTotal(c, productId, extended.mode, cents);
  SendHitWithTotal(c, productId, params.qualityName, cents);
  SendHitWithTotal(c, productId, "PvPPercentage", pvpPercentage);
  SendHitWithTotal(c, productId, cloud::CloudStatus::IsEmailAuthenticated() ? "EmailAuthed" : "Anonymous",
                   cents);
  Event(c, {{"GameplayTime", Int(params.gameplayTime)},
            {"PlayerLevel", Int(extended.playerLevel)},
            {"PriceInCents", Int(cents)},
            {"Location", params.location},
            {"Source", params.source},
            {"Quality", params.qualityName},
            {"Mode", extended.mode},
            {"PvPPercentage", Int(pvpPercentage)},
            {"ProductID", productId}});
  // This id begins with VerifiedIAP for a first purchase as well, so one id prefix covers all of
  // them.
  Design(Join("VerifiedIAP:", productId, ":", extended.mode, ":", params.location, ":", params.source),
         product.priceInDollars);
  analyticsController_->SendTransaction(productId, params.location + params.source, product.priceInDollars);
  // Each currency in the product also goes out as received, tied to the product id.
  // ReportCurrencyReceived tests Off() again by itself.
  for (const common::Currency& reward : product.rewards)
    ReportCurrencyReceived(reward.CurrencyName(), reward.Value(), IAP, productId);
}

void GralAnalyticsController::ReportCurrencySpent(std::string_view currency, float amount,
                                                  std::string_view itemType, std::string_view itemId) {
  if (Off()) return;
  // The first argument tells the direction: true for spent here, false for received below.
  analyticsController_->SendGAResourceEvent(true, currency, amount, itemType, itemId);
}

void GralAnalyticsController::ReportCurrencyReceived(std::string_view currency, int amount,
                                                     std::string_view itemType, std::string_view itemId) {
  if (Off()) return;
  analyticsController_->SendGAResourceEvent(false, currency, static_cast<float>(amount), itemType, itemId);
}

void GralAnalyticsController::ReportPurchaseAfterIAP(std::string_view category, std::string_view name,
                                                     int itemLevel, int price) {
  if (Off()) return;
  // The names begin with a space: the reports were always sent so.
  constexpr std::string_view c = " PurchaseAftIAP";
  // Level 3 is Level3 in the hit and the event but a bare 3 in the design id.
  Hit(Join(c, category), name, "Level" + Str(itemLevel), price);
  Event(c, {{"Category", std::string(category)},
            {"Name", std::string(name)},
            {"Price", Int(price)},
            {"Level", "Level" + Str(itemLevel)}});
  Design(Join(c, ":", category, ":", name, ":", Str(itemLevel)), static_cast<float>(price));
}

void GralAnalyticsController::ReportFirstPurchaseAfterIAP(std::string_view category, std::string_view name,
                                                          int itemLevel, int lastPurchasePrice,
                                                          int gameplayTime, bool isFirstPurchase) {
  if (Off()) return;
  const std::string level = "Level" + Str(itemLevel);
  const std::string tail = Join(category, ":", name, ":", Str(itemLevel));
  const Parameters parameters = {{"Category", std::string(category)},
                                 {"Name", std::string(name)},
                                 {"VALUE_GAAMEPLAY_TIME", Int(gameplayTime)},
                                 {"LastIAPPrice", Int(lastPurchasePrice)},
                                 {"Level", level}};
  // The number is lastPurchasePrice, sent as LastIAPPrice in the event, and not the price of the
  // item named here.
  Hit(Join("1stBuyAftIAP", category), name, level, lastPurchasePrice);
  Event("1stBuyAftIAP", parameters);
  Design(Join("1stBuyAftIAP:", tail), static_cast<float>(lastPurchasePrice));
  // The flag adds a second set of reports on top of the first, so the 1stBuyAftIAP numbers include
  // these cases.
  if (!isFirstPurchase) return;
  Hit(Join("1stBuyAft1stIAP", category), name, level, lastPurchasePrice);
  Hit(Join("1stBuyAft1stIAP", category), name, "GameplayTime", gameplayTime);
  Event("1stBuyAft1stIAP", parameters);
  // A design event carries one number, so gameplay time and price need an id each.
  Design(Join("1stBuyAft1stIAP_GameplayTime:", tail), static_cast<float>(gameplayTime));
  Design(Join("1stBuyAft1stIAP:", tail), static_cast<float>(lastPurchasePrice));
}

void GralAnalyticsController::ReportIAPSaveStarted(int attempt) {
  if (Off()) return;
  Hit("IAPSave", "Started", "Attempt" + Str(attempt), 1);
  // Attempts count from 1, so attempt 1 alone is marked as first; a second try goes out as
  // Attempt2 with isFirst false.
  Event("IAPSaveStarted", {{"isFirst", attempt == 1}});
  Design("IAPSave:Started:Attempt" + Str(attempt));
}

void GralAnalyticsController::ReportIAPSaveSuccess(int attempt) {
  if (Off()) return;
  // Has the same shape as the start report, so starts and successes can be compared attempt by
  // attempt.
  Hit("IAPSave", "Success", "Attempt" + Str(attempt), 1);
  Event("IAPSaveSuccess", {{"isFirst", attempt == 1}});
  Design("IAPSave:Success:Attempt" + Str(attempt));
}

void GralAnalyticsController::ReportIAPSaveError(int attempt, const cloud::CloudResult& error) {
  if (Off()) return;
  const bool first = attempt == 1;
  const std::string_view e = cloud::CloudResult::TypeName(error.type);
  Hit("IAPSave", "Error", e, 1);
  if (first) Hit("IAPSave", "ErrorFirst", e, 1);
  Hit("IAPSave", "Errorattempt", "Attempt" + Str(attempt), 1);
  Event("IAPSaveError", {{"isFirst", first}});
  // Error type and attempt go out in both orders, type first here and attempt first in the last
  // id, so the ids can be grouped by either.
  Design(Join("IAPSave:Error:", e, ":Attempt", Str(attempt)));
  // The fixed Attempt1 fits, as first holds for attempt 1 alone.
  if (first) Design(Join("IAPSave:ErrorFirst:", e, ":Attempt1"));
  Design(Join("IAPSave:ErrorAttempt:Attempt", Str(attempt), ":", e));
}

void GralAnalyticsController::ReportIAPSaveFatalError(std::string_view productId, int attempt,
                                                      std::string_view profileId,
                                                      std::string_view transactionId) {
  if (Off()) return;
  // A hit has a single label, so product and transaction take two hits under separate categories,
  // both with the profile as action and the attempt as number. The event carries none of these
  // ids.
  Hit("IAPSaveFatalError", profileId, productId, attempt);
  Hit("IAPSaveFatalError2", profileId, transactionId, attempt);
  Event("IAPSaveFatalError", {{"isFirst", attempt == 1}});
  Design(Join("IAPSave:FatalError:", productId, ":", profileId, ":", transactionId));
}

int GralAnalyticsController::GetStatistic(std::string_view name, std::string_view holder,
                                          std::string_view list) {
  common::CommonSaveHolder* save = common::CommonSaveManager::Instance()->SaveHolder();
  // Without a save the answer is 0, which a caller cannot tell from a stored 0.
  return save ? save->GameStatistics().GetStat(name, holder, list) : 0;
}

int GralAnalyticsController::AddStatistic(std::string_view name, std::string_view holder,
                                          std::string_view list, int amount) {
  common::CommonSaveHolder* save = common::CommonSaveManager::Instance()->SaveHolder();
  // AddToStat takes the amount before holder and list, unlike this method. Without a save the
  // amount is dropped and 0 returned.
  return save ? save->GameStatistics().AddToStat(name, amount, holder, list) : 0;
}

}  // namespace orvane::gralmok
