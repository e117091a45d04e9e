/*
 * Looks up the two components in OnCreate and keeps references, so later reads need no search.
 */
#include "orvane/common/presentation/ImageReusable.hpp"

#include "engine/core/Object.hpp"

namespace orvane::quality {

ENGINE_COMPONENT(ImageReusable);
ENGINE_TYPE(ImageReusable);

void ImageReusable::OnCreate() {
  rectTransform_ = GetComponent<engine::ui::RectTransform>();
  image_ = GetComponent<engine::ui::Image>();
}

}  // namespace orvane::quality
