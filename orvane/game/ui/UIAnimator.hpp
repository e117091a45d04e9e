#pragma once
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// Shows and hides a page of the interface (its object).
class UIAnimator : public engine::Component {
 public:
  void Show() { GetObject().SetActive(true); }
  void Hide() { GetObject().SetActive(false); }
  bool IsShown() const { return GetObject().ActiveSelf(); }

  ENGINE_FIELDS(UIAnimator)
};

}  // namespace orvane::gralmok
