#pragma once
#include <string_view>

#include "engine/data/Fields.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/common/core/Reusable.hpp"
#include "orvane/common/labels/InGameLabelType.hpp"

namespace orvane::common {

// One pooled floating label: its text in the world, its style and how long
// it stays up.
class InGameLabel : public Reusable {
 public:
  InGameLabelType type = InGameLabelType::DamageSelf;
  float displayTime = 1.5f;

  void Show(std::string_view text) {
    if (auto* t = GetComponent<engine::ui::Text3D>()) t->text.assign(text);
  }
  std::string_view Text() const {
    const auto* t = GetComponent<engine::ui::Text3D>();
    return t ? std::string_view(t->text) : std::string_view();
  }

  ENGINE_FIELDS(InGameLabel, type, displayTime)
};

}  // namespace orvane::common
