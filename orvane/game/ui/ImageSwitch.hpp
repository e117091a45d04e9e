#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Image.hpp"

namespace orvane::gralmok {

// Shows one of its pictures in its image, chosen by number (a gender).
class ImageSwitch : public engine::Component {
 public:
  // A number without a picture leaves the image as it is.
  void Switch(int index);
  int Index() const { return index_; }

  engine::Ref<engine::ui::Image> image;
  std::vector<std::string> sprites;

 private:
  int index_ = -1;

  ENGINE_FIELDS(ImageSwitch, image, sprites)
};

}  // namespace orvane::gralmok
