#pragma once
#include <string>
#include <vector>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"

namespace engine {

// A call by name that a clip makes on its object's components when its time
// passes: {"time": 0.25, "function": "footstep1"}. At most one parameter is
// passed: the string when given, else the float when given, else the integer
// when given, else none.
struct AnimationEvent {
  float time = 0.0f;
  std::string function;
  std::string stringParameter;
  std::optional<float> floatParameter;
  std::optional<int> intParameter;
  ENGINE_FIELDS(AnimationEvent, time, function, stringParameter, floatParameter, intParameter)
};

// One authored clip: how long it plays and what it calls on the way. The
// poses themselves are not kept on a headless machine. Controllers hold their
// clips; a clip of its own is a data asset ("Animation/Clips/Wolf_Walk"), as
// an override controller's replacements are.
struct AnimationClip : Asset {
  std::string name;
  float length = 1.0f;  // seconds; 0 or less counts as an instant clip
  bool loop = false;
  std::vector<AnimationEvent> events;
  ENGINE_FIELDS(AnimationClip, name, length, loop, events)
};

}  // namespace engine
