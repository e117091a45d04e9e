#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.hpp"
#include "engine/core/Component.hpp"
#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"

namespace engine {

// Runs an AnimatorController on its object: parameters set by the game
// drive transitions between states; the clips' events call methods by name
// on the object's components when their time passes. Stepped by the world's
// AnimationSystem after the late frame hooks.
class Animator : public Component {
 public:
  // The id of a parameter or state name, for look-ups without hashing again.
  static int StringToHash(std::string_view name);

  struct ParameterInfo {
    std::string name;
    int nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
  };

  // Sets the controller (resets parameters and layers to their defaults).
  void SetController(std::shared_ptr<AnimatorController> controller);
  const AnimatorController* Controller() const { return compiled_ ? compiled_.get() : nullptr; }
  bool HasController() const { return compiled_ != nullptr; }

  // Parameters, by name or by StringToHash id. Setting one of another type or
  // an unknown one does nothing (a log line in development builds); reading
  // one gives the zero value.
  void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
  void SetFloat(int id, float value);
  float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
  float GetFloat(int id) const;
  void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
  void SetInteger(int id, int value);
  int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
  int GetInteger(int id) const;
  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
  void SetBool(int id, bool value);
  bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
  bool GetBool(int id) const;
  // A trigger stays set until a transition uses it or it is reset.
  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
  void SetTrigger(int id);
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
  void ResetTrigger(int id);
  bool IsTriggerSet(std::string_view name) const;
  bool HasParameter(std::string_view name) const;
  // In the controller's order.
  const std::vector<ParameterInfo>& Parameters() const { return parameterInfo_; }
  std::size_t ParameterCount() const { return parameterInfo_.size(); }
  // Moves with every change of a parameter's value (a write, a trigger a
  // transition used, the reset to the controller's defaults): while it
  // holds, every parameter keeps the value it had, so a caller that wrote
  // one can tell that writing it again would change nothing.
  std::uint32_t ParameterChanges() const { return paramChanges_; }

  // States. normalizedTime < 0 keeps the state's time when it is already
  // playing and starts it from 0 otherwise.
  bool Play(std::string_view state, int layer = 0, float normalizedTime = -1.0f);
  bool CrossFade(std::string_view state, float durationSeconds, int layer = 0);
  int LayerCount() const { return static_cast<int>(layers_.size()); }
  int LayerIndex(std::string_view name) const;
  // Empty when the layer does not exist.
  std::string_view CurrentStateName(int layer = 0) const;
  std::string_view NextStateName(int layer = 0) const;  // during a cross-fade
  bool IsInState(std::string_view state, int layer = 0) const;
  bool IsInTransition(int layer = 0) const;
  // Times the current state has played, with the fraction (1.5 = half way
  // through its second play).
  float NormalizedTime(int layer = 0) const;
  float LayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }

  // Advances by dt seconds (scaled by Speed()); the AnimationSystem calls it.
  void Advance(float dt);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  AssetRef<AnimatorController> controller;  // from a template: a resource path

  ENGINE_FIELDS(Animator, controller)

 private:
  struct Param {
    int hash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };
  struct Condition {
    int param = -1;  // index in params_
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
  };
  struct Transition {
    int to = -1;
    float duration = 0.0f;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    std::vector<Condition> conditions;
  };
  struct StateRun {
    const AnimatorState* def = nullptr;
    int hash = 0;
    std::vector<Transition> transitions;
  };
  struct LayerRun {
    const AnimatorLayer* def = nullptr;
    int nameHash = 0;
    float weight = 1.0f;
    std::vector<StateRun> states;
    std::vector<Transition> anyTransitions;
    int current = -1;
    float currentTime = 0.0f;  // seconds into the current state
    int next = -1;             // destination of a cross-fade, -1 for none
    float nextTime = 0.0f;
    float fadeElapsed = 0.0f;
    float fadeDuration = 0.0f;
    // Where the last look at the transitions found none to take: in this
    // state, at this count of parameter changes, and before the normalised
    // time at which one that holds stops waiting for its exit time. Nothing
    // else decides, so until one of them moves the next look finds none too.
    int settledState = -1;
    std::uint32_t settledAtChange = 0;
    float settledUntil = 0.0f;
  };

  Param* FindParam(int hash, AnimatorParameterType type);
  const Param* FindParam(int hash) const;
  void Compile();
  bool ConditionsHold(const Transition& t) const;
  // Takes the first transition that holds, from any state first, then from
  // the current one. When none is taken, `wake` is the earliest exit time
  // that holds one of them back (infinity for none).
  bool TakeTransition(LayerRun& layer, float& wake);
  void ConsumeTriggers(const Transition& t);
  // Both false once a called method destroyed or switched off the animator,
  // or gave it another controller (its layers are gone then): only an event
  // can, so a state without events never looks.
  bool AdvanceState(const StateRun& state, float& time, float dt);
  bool FireEvents(const StateRun& state, float from, float to);
  // NormalizedTime of a layer known to be playing a state.
  static float Normalized(const LayerRun& layer);
  void StartTransition(LayerRun& layer, const Transition& t);
  int FindState(const LayerRun& layer, std::string_view name) const;

  std::shared_ptr<AnimatorController> compiled_;
  std::uint32_t compiledRevision_ = 0;  // the controller's Revision() when compiled
  std::uint32_t compiles_ = 0;          // layers built so far
  std::vector<Param> params_;
  // Counts the writes that changed a parameter's value: a layer that found
  // no transition looks again only after one (or once time may decide).
  std::uint32_t paramChanges_ = 0;
  std::vector<ParameterInfo> parameterInfo_;
  std::vector<LayerRun> layers_;
  float speed_ = 1.0f;
  friend class AnimationSystem;
  int systemSlot_ = -1;
};

}  // namespace engine
