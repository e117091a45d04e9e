#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// Hides an object on one mobile system only; on this platform it does
// nothing.
class HideIfIOS : public engine::Component {
 public:
  engine::Ref<engine::Object> objectToHide;

  ENGINE_FIELDS(HideIfIOS, objectToHide)
};

}  // namespace orvane::gralmok
