#pragma once
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "orvane/common/core/Reusable.hpp"

namespace orvane::quality {

// A pooled user-interface marker: its rectangle and image, looked up once
// when the copy is made.
class ImageReusable : public common::Reusable {
 public:
  ImageReusable() = default;
  ImageReusable(const ImageReusable& o) : Reusable(o) {}
  ImageReusable& operator=(const ImageReusable&) = delete;

  engine::ui::RectTransform* RectTransform() const { return rectTransform_.Get(); }
  engine::ui::Image* Image() const { return image_.Get(); }

  void OnCreate() override;

 private:
  engine::Ref<engine::ui::RectTransform> rectTransform_;
  engine::Ref<engine::ui::Image> image_;

  ENGINE_FIELDS(ImageReusable)
};

}  // namespace orvane::quality
