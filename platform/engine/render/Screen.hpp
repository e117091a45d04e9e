#pragma once
#include <string>

#include "engine/core/World.hpp"

namespace engine {

// The display of one world's client. Headless: whatever size was set.
class Screen {
 public:
  static Screen& Of(World& world) { return world.Service<Screen>(); }
  static Screen& Current() { return Of(World::Get()); }

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Dots per inch; 0 when the platform cannot tell.
  float Dpi() const { return dpi_; }
  bool FullScreen() const { return fullScreen_; }

  // The size the display itself has (SetResolution draws at another size).
  int NativeWidth() const { return nativeWidth_; }
  int NativeHeight() const { return nativeHeight_; }

  // Refused (log line) for sizes below 1.
  bool SetResolution(int width, int height, bool fullScreen);
  // What the platform reports: the display's own size, which the drawing size
  // follows too.
  void SetDisplay(int width, int height, float dpi);

 private:
  int width_ = 1280;
  int height_ = 720;
  int nativeWidth_ = 1280;
  int nativeHeight_ = 720;
  float dpi_ = 160.0f;
  bool fullScreen_ = true;
};

}  // namespace engine
