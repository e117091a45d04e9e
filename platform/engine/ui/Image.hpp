#pragma once
#include <glm/vec4.hpp>
#include <string>

#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/Texture2D.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine::ui {

enum class ImageType { Simple, Sliced, Tiled, Filled };
ENGINE_ENUM(ImageType, Simple, Sliced, Tiled, Filled)
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
ENGINE_ENUM(FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360)

// A picture (by sprite name) tinted by its colour; a filled image shows only
// fillAmount of it.
class Image : public Graphic {
 public:
  std::string sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  bool preserveAspect = false;

  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float f);  // clamped to 0..1

  ENGINE_FIELDS_WITH_BASE(Image, Graphic, sprite, type, fillMethod, preserveAspect, fillAmount_)

 private:
  float fillAmount_ = 1.0f;
};

// A texture drawn as it is, with the part of it shown.
class RawImage : public Graphic {
 public:
  AssetRef<Texture2D> texture;
  glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};
  ENGINE_FIELDS_WITH_BASE(RawImage, Graphic, texture, uvRect)
};

}  // namespace engine::ui
