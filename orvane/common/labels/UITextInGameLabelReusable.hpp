#pragma once
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/common/labels/InGameLabelReusable.hpp"

namespace orvane::common {

// A floating label whose text is a canvas text, with an optional outline and
// picture.
class UITextInGameLabelReusable : public InGameLabelReusable {
 public:
  void OnCreate() override;
  void ApplyStyle(const InGameLabelStyleData& style) override;
  void Show(std::string_view text) override;
  std::string_view Text() const override;

  engine::Ref<engine::ui::Text> text;
  engine::Ref<engine::ui::Image> image;

 private:
  engine::Ref<engine::ui::Outline> outline_;

  ENGINE_FIELDS_WITH_BASE(UITextInGameLabelReusable, InGameLabelReusable, text, image)
};

}  // namespace orvane::common
