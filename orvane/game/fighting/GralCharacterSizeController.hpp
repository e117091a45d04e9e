#pragma once
#include "orvane/common/characters/CharacterSizeController.hpp"

namespace orvane::gralmok {

// The game's sizes: a collider at least 1.7 tall in the model's own units
// and the overhead canvas placed over the head.
class GralCharacterSizeController : public common::CharacterSizeController {
 public:
  void ApplySize() override;
};

}  // namespace orvane::gralmok
