/*
 * Turns an item number into a horizontal content position and eases towards it frame by frame;
 * AnimateTo only records the request, and OnFrame carries it out until the step gets small or a
 * drag clears the flag.
 */
#include "orvane/game/ui/ScrollViewAnimator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.hpp"
#include "engine/core/World.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(ScrollViewAnimator);
ENGINE_TYPE(ScrollViewAnimator);

void ScrollViewAnimator::OnCreate() {
  if (const engine::ui::GridLayoutGroup* grid = gridLayout.Get())
    buttonDistance = static_cast<int>(std::fabs(grid->cellSize.x));
}

void ScrollViewAnimator::AnimateTo(float item) {
  forced = true;
  forcedItem = item;
}

void ScrollViewAnimator::OnFrame() {
  // Later items lie at more negative x: with cells 300 wide, item 2 puts the content at -600.
  if (forced && forcedItem > -1.0f) LerpTo(forcedItem * -static_cast<float>(buttonDistance));
}

void ScrollViewAnimator::LerpTo(float target) {
  engine::ui::RectTransform* content = panel.Get();
  if (!content) return;
  const glm::vec2 at = content->AnchoredPosition();
  // The clamp keeps a long frame from overshooting the target.
  const float t = std::clamp(GetWorld().GetTime().deltaTime * lerpSpeed, 0.0f, 1.0f);
  const float next = at.x + (target - at.x) * t;
  if (at.x > next - marginOfError && at.x < next + marginOfError) {
    forced = false;
    return;
  }
  content->SetAnchoredPosition({next, at.y});
}

}  // namespace orvane::gralmok
