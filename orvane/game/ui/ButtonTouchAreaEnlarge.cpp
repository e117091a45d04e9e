/*
 * Builds, once at creation, a child rectangle larger than the button by `offset` and puts an empty
 * text on it to catch the pointer.
 */
#include "orvane/game/ui/ButtonTouchAreaEnlarge.hpp"

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(ButtonTouchAreaEnlarge);
ENGINE_TYPE(ButtonTouchAreaEnlarge);

void ButtonTouchAreaEnlarge::OnCreate() {
  rect_ = engine::Ref<engine::ui::RectTransform>(GetComponent<engine::ui::RectTransform>());
  const engine::ui::RectTransform* button = rect_.Get();
  // Without a RectTransform there is no size to start from, so no child is made and TouchArea()
  // stays null.
  if (!button) return;
  engine::Object* area = engine::Object::Create(kTouchAreaName);
  area->GetTransform().SetParent(&GetTransform(), false);
  area->GetTransform().SetLocalScale(glm::vec3(1.0f));
  auto* areaRect = area->AddComponent<engine::ui::RectTransform>();
  areaRect->SetAnchoredPosition({0.0f, 0.0f});
  // Measured only here, so later changes to the button's size or to `offset` do not reach the
  // area. A 100 by 40 button with an offset of 20 by 10 gives 120 by 50.
  areaRect->SetSizeDelta(button->Size() + offset);
  // An empty text draws nothing and still takes the pointer.
  area->AddComponent<engine::ui::Text>()->text.clear();
  touchArea_ = engine::Ref<engine::ui::RectTransform>(areaRect);
}

}  // namespace orvane::gralmok
