#pragma once
#include <functional>

#include "engine/data/Texture2D.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "orvane/game/ui/GralPopup.hpp"

namespace orvane::gralmok {

// One of the game's own advert pictures. The picture is the OK button and
// there is a close button; the advert player sets an action on each right
// after showing the popup, and without one either button just closes it.
class InHouseAdPopup : public GralPopup {
 public:
  // Shows the close button, lets the picture close the popup and shows `texture`.
  void FillParameters(const engine::AssetRef<engine::Texture2D>& texture);

  const std::function<void()>& OnOkClickedCustomMethod() const { return onOk_; }
  void SetOnOkClickedCustomMethod(std::function<void()> action);
  const std::function<void()>& OnCloseClickedAdditionalMethod() const { return onCloseAdditional_; }
  void SetOnCloseClickedAdditionalMethod(std::function<void()> action);

  // The picture: closes (when closeOnOk is set) and runs the OK action once.
  void OkButtonClicked();
  // The close button: the additional close action once, or the plain close.
  void OkCloseClickedAdditional();

  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::ui::Button> closeButton;
  // Its object carries the button that the picture is.
  engine::Ref<engine::ui::RawImage> adPicture;
  bool closeOnOk = true;

  ENGINE_FIELDS_WITH_BASE(InHouseAdPopup, GralPopup, closeButton, adPicture, closeOnOk)

 private:
  engine::Ref<engine::ui::Button> PictureButton() const;

  std::function<void()> onOk_;
  std::function<void()> onCloseAdditional_;
};

}  // namespace orvane::gralmok
