#pragma once

namespace orvane::gralmok {

// The full-screen cover shown while one top-level scene replaces another,
// as the flow reaches it; the interface provides it.
class ILoadingScreen {
 public:
  virtual ~ILoadingScreen() = default;
  virtual void ShowLoadingScreen(bool showLoadingText) = 0;
  virtual void ShowLoadingScreenTransparent(float alpha) = 0;
  virtual void ShowLoading() = 0;
  virtual void HideLoadingText() = 0;
  virtual void HideLoadingScreen() = 0;
};

}  // namespace orvane::gralmok
