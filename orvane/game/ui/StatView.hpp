#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Text.hpp"

namespace orvane::gralmok {

// Shows one whole number (a level, a score, a rank) in its text.
class StatView : public engine::Component {
 public:
  void SetValue(int value);
  int Value() const { return value_; }

  engine::Ref<engine::ui::Text> text;

 private:
  int value_ = 0;

  ENGINE_FIELDS(StatView, text)
};

}  // namespace orvane::gralmok
