#pragma once
#include <string>

#include "engine/input/Key.hpp"

namespace engine {

// A named axis: -1..1 from a pair of keys (and a second pair), or whatever a
// scripted source sets. A button reads as held while its axis is not 0.
struct InputAxis {
  std::string name;
  Key negative = Key::None;
  Key positive = Key::None;
  Key altNegative = Key::None;
  Key altPositive = Key::None;
};

}  // namespace engine
