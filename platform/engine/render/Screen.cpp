/*
 * Stores the drawing size and the display's own size; a call with a size below 1 leaves the stored
 * sizes unchanged.
 */
#include "engine/render/Screen.hpp"

#include "log/Log.hpp"

namespace engine {

bool Screen::SetResolution(int width, int height, bool fullScreen) {
  if (width < 1 || height < 1) {
    logging::Warn("render", "refused screen resolution {}x{}", width, height);
    return false;
  }
  width_ = width;
  height_ = height;
  fullScreen_ = fullScreen;
  return true;
}

void Screen::SetDisplay(int width, int height, float dpi) {
  // A bad size does not stop the dpi below from being updated; a negative dpi becomes 0.
  if (width >= 1 && height >= 1) {
    nativeWidth_ = width_ = width;
    nativeHeight_ = height_ = height;
  }
  dpi_ = dpi >= 0.0f ? dpi : 0.0f;
}

}  // namespace engine
