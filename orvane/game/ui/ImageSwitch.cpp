/*
 * Keeps an index into the sprite list and shows that entry in the image on the same object.
 */
#include "orvane/game/ui/ImageSwitch.hpp"

#include "engine/core/ComponentType.hpp"
#include "orvane/game/ui/SwitchIndex.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(ImageSwitch);
ENGINE_TYPE(ImageSwitch);

void ImageSwitch::SetValue(int index) {
  value = ClampSwitchIndex(index, sprites.size());
  ShowCurrent();
}

void ImageSwitch::SwitchNext() {
  value = NextSwitchIndex(value, sprites.size());
  ShowCurrent();
}

void ImageSwitch::ShowCurrent() {
  if (sprites.empty()) return;
  engine::ui::Image* image = Image();
  if (!image) return;
  // Both callers bring value into the list's range first, and an empty list has already returned.
  const std::string& sprite = sprites[static_cast<std::size_t>(value)];
  image->SetEnabled(!sprite.empty());
  if (!sprite.empty()) image->sprite = sprite;
}

engine::ui::Image* ImageSwitch::Image() {
  // The lookup repeats while the reference yields nothing, so an image added later is still found.
  if (!image_.Get()) image_ = engine::Ref<engine::ui::Image>(GetComponent<engine::ui::Image>());
  return image_.Get();
}

}  // namespace orvane::gralmok
