/*
 * Keeps the camera's last view; another camera, a new frame number or a changed pose each forces a
 * fresh read.
 */
#include "orvane/game/ui/PanelCamera.hpp"

namespace orvane::gralmok {

const PanelCamera::View& PanelCamera::Of(const engine::Transform& camera, std::uint64_t frame) {
  if (&camera != camera_ || frame != frame_ || !watch_.Unchanged(camera)) {
    view_ = {camera.Position(), camera.Up()};
    camera_ = &camera;
    frame_ = frame;
    watch_.Note(camera);
  }
  return view_;
}

}  // namespace orvane::gralmok
