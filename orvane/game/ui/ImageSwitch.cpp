#include "orvane/game/ui/ImageSwitch.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(ImageSwitch);

void ImageSwitch::Switch(int index) {
  index_ = index;
  if (index < 0 || static_cast<std::size_t>(index) >= sprites.size()) return;
  if (engine::ui::Image* i = image.Get()) i->sprite = sprites[static_cast<std::size_t>(index)];
}

}  // namespace orvane::gralmok
