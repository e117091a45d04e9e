#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Image.hpp"

namespace orvane::gralmok {

// Shows one of its pictures in the image on its object, chosen by index (a
// gender symbol, say). An entry without a picture switches the image off.
class ImageSwitch : public engine::Component {
 public:
  int Value() const { return value; }
  // Stored clamped to the list; an empty list shows nothing.
  void SetValue(int index);
  // The next picture, back to the first after the last.
  void SwitchNext();

  std::vector<std::string> sprites;
  int value = 0;

 private:
  void ShowCurrent();
  engine::ui::Image* Image();

  engine::Ref<engine::ui::Image> image_;

  ENGINE_FIELDS(ImageSwitch, sprites, value)
};

}  // namespace orvane::gralmok
