/*
 * Lets game code report what happened in a match or purchase by handing over plain values, which
 * the Report methods turn into hits, named events and design events with the help of the private
 * senders. The class is also an IPurchaseReports, so the purchase flow can report its steps and
 * reach the game statistics through that interface. Off() joins the two conditions that stop
 * reporting, the switch and an empty controller reference. The two strings are settings that
 * copies carry along, while the switch, the listening flag and the reference belong to one object.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "analytics/EventAnalytics.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/cloud/analytics/AnalyticsController.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/common/purchases/IAPResponse.hpp"
#include "orvane/game/progression/IPurchaseReports.hpp"

namespace orvane::gralmok {

// Declaring these names is enough because the header only takes them by const reference. Code that
// reads their contents has to include their own headers.
struct AttributesStorage;
struct SkillsStorage;
struct PlayerSetup;
struct SkillUsageDataList;

// Turns each game event worth measuring into the reports the analytics
// services receive (web hits, named events, game analytics events) through
// the dispatcher. Callers pass every value; the only state is the off
// switch: the message named by `disableMessage` turns reporting off for the
// rest of the run, marked once by the design event `disableEventId`.
class GralAnalyticsController : public common::SingletonBehaviour<GralAnalyticsController>,
                                public IPurchaseReports {
 public:
  // These view string literals, so they stay valid for the whole run and can be passed on without
  // a copy.
  static constexpr std::string_view Attribute = "Attribute";
  static constexpr std::string_view Skill = "Skill";
  static constexpr std::string_view CurrencyPack = "CurrencyPack";
  static constexpr std::string_view IAP = "IAP";
  static constexpr std::string_view LevelUp = "LevelUp";

  GralAnalyticsController() = default;
  // Copies the two settings only. The copy of a controller that was switched off starts with
  // hasBeenDisabled false, listening_ false and no controller reference, so its Off() is true
  // because of the empty reference and not because of the switch.
  GralAnalyticsController(const GralAnalyticsController& o)
      : SingletonBehaviour(o), disableMessage(o.disableMessage), disableEventId(o.disableEventId) {}
  // The target keeps its own switch, listening flag and controller reference: assigning to a
  // controller that is already off changes its strings but leaves it off.
  GralAnalyticsController& operator=(const GralAnalyticsController& o) {
    disableMessage = o.disableMessage;
    disableEventId = o.disableEventId;
    return *this;
  }

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void DisableReporting();
  // Tells about the switch alone. It is false when there is merely no controller, although Off()
  // is true then.
  bool HasBeenDisabled() const { return hasBeenDisabled; }
  // Can be null, so callers have to test the result before using it.
  cloud::AnalyticsController* AnalyticsController() const { return analyticsController_.Get(); }

  // The text parameters here and below are views: the caller's strings must live until the call
  // returns, and code that keeps one for later has to copy it.
  void ReportFTUEStep(std::string_view step, int totalActiveTime, std::string_view quality);
  void ReportTimeMilestone(int level, std::string_view milestoneName, int amountSpent, int timeFromLastIAP,
                           int pvpPercentage, bool emailAuthed, std::string_view quality);
  void ReportLevelUp(int level, int gameplayTime, int amountSpent, int timeFromLastIAP, int pvpPercentage,
                     bool emailAuthed, std::string_view quality);
  void ReportLevelMilestone(int level, const AttributesStorage& attributes, const SkillsStorage& skills,
                            const PlayerSetup& setup, const SkillUsageDataList& usage);
  void ReportRaterDisplayed(int displayCount, std::string_view location, int gameplayTime);
  void ReportRaterYesClicked(int displayCount, std::string_view location, int gameplayTime);
  void ReportInHouseAd(bool clicked, std::string_view game, std::string_view adId, bool isFirst);
  // The caller decides isFirst, since no field here remembers whether the shop was reported
  // before.
  void ReportShowShop(std::string_view source, std::string_view scene, int gameplayTime,
                      bool isFirst) override;
  void ReportIAPPressed(std::string_view productId, std::string_view source, std::string_view scene,
                        int gameplayTime, bool isFirst) override;
  void ReportIAPPurchase(const common::IAPResponse& purchase, int pvpPercentage);
  void ReportCurrencySpent(std::string_view currency, float amount, std::string_view itemType,
                           std::string_view itemId);
  // The amount is an int here but a float in ReportCurrencySpent, so a fraction passed here is cut
  // off: 2.5 arrives as 2.
  void ReportCurrencyReceived(std::string_view currency, int amount, std::string_view itemType,
                              std::string_view itemId);
  void ReportPurchaseAfterIAP(std::string_view category, std::string_view name, int itemLevel, int price);
  void ReportFirstPurchaseAfterIAP(std::string_view category, std::string_view name, int itemLevel,
                                   int lastPurchasePrice, int gameplayTime, bool isFirstPurchase);
  void ReportIAPSaveStarted(int attempt) override;
  void ReportIAPSaveSuccess(int attempt) override;
  void ReportIAPSaveError(int attempt, const cloud::CloudResult& error) override;
  void ReportIAPSaveFatalError(std::string_view productId, int attempt, std::string_view profileId,
                               std::string_view transactionId) override;

  // The purchase flow's reads and additions of game statistics.
  int GetStatistic(std::string_view name, std::string_view holder, std::string_view list) override;
  int AddStatistic(std::string_view name, std::string_view holder, std::string_view list,
                   int amount) override;

  std::string disableMessage;
  std::string disableEventId;

  // Lists the same two settings that the copy constructor and the assignment carry. A new setting
  // has to be added in all three places.
  ENGINE_FIELDS(GralAnalyticsController, disableMessage, disableEventId)

 private:
  // One test covers both cases, so code that runs only when this is false can use the controller
  // without a null check of its own.
  bool Off() const { return hasBeenDisabled || !analyticsController_; }
  void Hit(std::string_view category, std::string_view action, std::string_view label, int value);
  void SendHitWithTotal(std::string_view category, std::string_view action, std::string_view label,
                        int value);
  void Event(std::string_view name, const analytics::Parameters& parameters);
  void Design(std::string_view eventId);
  // An int argument also lands here by conversion. A float holds whole numbers exactly up to
  // 16777216; above that, single units can be lost.
  void Design(std::string_view eventId, float value);
  // A report and, for the first time, its "First" twin (shop and purchase button).
  void ReportWithFirst(std::string_view name, std::string_view action, std::string_view label,
                       std::string_view source, std::string_view scene, int gameplayTime, bool isFirst);
  void ReportRater(std::string_view label, int displayCount, std::string_view location, int gameplayTime);

  bool hasBeenDisabled = false;
  bool listening_ = false;
  engine::Ref<cloud::AnalyticsController> analyticsController_;
};

}  // namespace orvane::gralmok
