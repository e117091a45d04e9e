#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.hpp"
#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
ENGINE_ENUM(AnimatorParameterType, Float, Int, Bool, Trigger)

// How a transition condition compares a parameter with its threshold. If and
// IfNot test a bool or a trigger.
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
ENGINE_ENUM(ConditionMode, If, IfNot, Greater, Less, Equals, NotEqual)

struct AnimatorParameterDef {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
  ENGINE_FIELDS(AnimatorParameterDef, name, type, defaultFloat, defaultInt, defaultBool)
};

struct AnimatorCondition {
  std::string parameter;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0.0f;
  ENGINE_FIELDS(AnimatorCondition, parameter, mode, threshold)
};

struct AnimatorState {
  std::string name;
  std::string tag;
  float speed = 1.0f;
  AnimationClip clip;
  ENGINE_FIELDS(AnimatorState, name, tag, speed, clip)
};

// From a state (or from any state when `from` is "Any") to another, when
// every condition holds and, with an exit time, once the source state has
// played that far (normalised). `duration` is the cross-fade in seconds.
struct AnimatorTransition {
  std::string from;
  std::string to;
  float duration = 0.0f;
  bool hasExitTime = false;
  float exitTime = 1.0f;
  std::vector<AnimatorCondition> conditions;
  ENGINE_FIELDS(AnimatorTransition, from, to, duration, hasExitTime, exitTime, conditions)
};

struct AnimatorLayer {
  std::string name = "Base Layer";
  float weight = 1.0f;
  std::string defaultState;  // the first state when empty
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  ENGINE_FIELDS(AnimatorLayer, name, weight, defaultState, states, transitions)
};

// A state machine of an animated model, as a data asset (JSON): parameters,
// then layers of states with their clips and the transitions between them.
class AnimatorController : public Asset {
 public:
  static constexpr const char* kAnyState = "Any";

  std::vector<AnimatorParameterDef> parameters;
  std::vector<AnimatorLayer> layers;

  const AnimatorLayer* FindLayer(std::string_view name) const;

  // Changes when the parameters or states are made anew (an override's base
  // controller changes): an animator running it compiles it again at its
  // next step. Changing a state's clip in place needs no new compile.
  std::uint32_t Revision() const { return revision_; }

  // Reads the file, then lets a derived controller finish (an override
  // builds its states from its base).
  static bool FillAsset(AnimatorController& c, const nlohmann::json& in, ReadContext& ctx);

  ENGINE_FIELDS(AnimatorController, parameters, layers)

 protected:
  virtual void OnRead() {}
  void MarkRebuilt() { ++revision_; }

 private:
  std::uint32_t revision_ = 0;
};

}  // namespace engine
