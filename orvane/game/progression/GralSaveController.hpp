#pragma once
#include <string>

#include "engine/core/Routine.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/config/QuitReason.hpp"
#include "orvane/game/progression/AttributeType.hpp"
#include "orvane/game/progression/ISaveTriggerSources.hpp"

namespace orvane::gralmok {

// Decides when the player save is written: on progression changes, the
// game flow, the rating prompt and the in-house adverts it asks the backend
// to save, and it keeps the regular save running during gameplay. Every
// request is dropped while a purchase runs: the purchase saves itself.
class GralSaveController : public common::SingletonBehaviour<GralSaveController> {
 public:
  GralSaveController() = default;
  GralSaveController(const GralSaveController& o)
      : SingletonBehaviour(o), saveOptimisation(o.saveOptimisation) {}
  GralSaveController& operator=(const GralSaveController& o) {
    saveOptimisation = o.saveOptimisation;
    return *this;
  }

  // Installs the trigger sources (rating prompt, in-house adverts) when no
  // other object has: the code above this layer raises into them.
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnAppPause(bool paused) override;

  void SaveIfPossible(bool localFallback, float delay);
  void StartRegularSave();
  void StopRegularSave();
  void GameplayStarted();
  // Saves at the end of the frame: every other listener of the finish (the
  // game history closing its record among them) has run by then.
  void GameplayFinished(QuitReason reason);
  bool FullSaveMode() const { return fullSaveMode_; }

  std::string saveOptimisation = "splitTestEvent_saveOptimisation";

  ENGINE_FIELDS(GralSaveController, saveOptimisation)

 private:
  engine::Routine SaveAtEndOfFrame();
  void RegisterListeners();
  void SendStatisticsIfDue();
  void OnAttributeChanged(AttributeType, int);
  void OnLevelChanged(int);
  void OnCurrencyChanged(const std::string& name, int);
  void OnSkillLevelChanged(const std::string&, int);
  void SaveNow() { SaveIfPossible(true, 0.0f); }
  void OnInHouseAd(const std::string&, const std::string&, bool) { SaveNow(); }
  void OnSaveOptimisation() { fullSaveMode_ = false; }

  bool fullSaveMode_ = true;
  double lastStatisticsSendTime_ = 0.0;
  bool statisticsSent_ = false;
  bool registered_ = false;
  ISaveTriggerSources sources_;
};

}  // namespace orvane::gralmok
