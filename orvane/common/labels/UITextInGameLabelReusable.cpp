/*
 * Drives a canvas text with its outline and picture, each of which may be absent and is then
 * skipped, and hands the shared styling and showing to the base class.
 */
#include "orvane/common/labels/UITextInGameLabelReusable.hpp"

#include "engine/core/ComponentType.hpp"

namespace orvane::common {

ENGINE_COMPONENT(UITextInGameLabelReusable);
ENGINE_TYPE(UITextInGameLabelReusable);

void UITextInGameLabelReusable::OnCreate() {
  InGameLabelReusable::OnCreate();
  if (!text) text = engine::Ref<engine::ui::Text>(GetComponent<engine::ui::Text>());
  // The outline is looked for on the text's object, which need not be the label's own. The picture
  // is not searched for: it stays as its field was set.
  if (engine::ui::Text* t = text.Get()) {
    outline_ = engine::Ref<engine::ui::Outline>(t->GetComponent<engine::ui::Outline>());
    textTransform = engine::Ref<engine::Transform>(&t->GetTransform());
  }
}

void UITextInGameLabelReusable::ApplyStyle(const InGameLabelStyleData& style) {
  if (engine::ui::Text* t = text.Get()) {
    t->fontSize = style.TextSize;
    t->color = style.Color;
  }
  if (engine::ui::Outline* o = outline_.Get()) {
    o->effectDistance = {style.OutlineSize, style.OutlineSize};
    o->effectColor = style.OutlineColor;
  }
  if (engine::ui::Image* i = image.Get()) i->sprite = style.SpriteImage;
  InGameLabelReusable::ApplyStyle(style);
}

// The parameter is not called text because that would hide the member. The scale goes back to 1
// before the base starts the clip, so a scale left since ApplyStyle doesn't carry over.
void UITextInGameLabelReusable::Show(std::string_view shown) {
  if (engine::ui::Text* t = text.Get()) t->text.assign(shown);
  TransformCache().SetLocalScale(glm::vec3(1.0f));
  InGameLabelReusable::Show(shown);
}

std::string_view UITextInGameLabelReusable::Text() const {
  const engine::ui::Text* t = text.Get();
  return t ? std::string_view(t->text) : std::string_view();
}

}  // namespace orvane::common
