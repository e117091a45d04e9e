/*
 * Keeps an image's fill amount finite and between 0 and 1.
 */
#include "engine/ui/Image.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.hpp"

namespace engine::ui {

ENGINE_TYPE(Image);
ENGINE_TYPE(RawImage);

// std::clamp would pass NaN through. Infinity also becomes 0, not 1.
void Image::SetFillAmount(float f) { fillAmount_ = std::isfinite(f) ? std::clamp(f, 0.0f, 1.0f) : 0.0f; }

}  // namespace engine::ui
