/*
 * Gives the advert popup two buttons with one stored action each: the picture runs the OK action,
 * the close button the additional one. Both are bound while the popup is enabled, and a press goes
 * through PressOneShot, which falls back to the plain close when no action is stored.
 */
#include "orvane/game/ui/InHouseAdPopup.hpp"

#include "engine/core/Object.hpp"
#include "orvane/game/ui/PopupTexts.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(InHouseAdPopup);
ENGINE_TYPE(InHouseAdPopup);

engine::Ref<engine::ui::Button> InHouseAdPopup::PictureButton() const {
  // No picture, or one whose object has no button, gives an empty reference, which Bind and Unbind
  // skip.
  engine::ui::RawImage* picture = adPicture.Get();
  return engine::Ref<engine::ui::Button>(picture ? picture->GetComponent<engine::ui::Button>() : nullptr);
}

void InHouseAdPopup::OnEnable() {
  Bind(PictureButton(), this, &InHouseAdPopup::OkButtonClicked);
  Bind(closeButton, this, &InHouseAdPopup::OkCloseClickedAdditional);
}

void InHouseAdPopup::OnDisable() {
  Unbind(PictureButton());
  Unbind(closeButton);
}

void InHouseAdPopup::FillParameters(const engine::AssetRef<engine::Texture2D>& texture) {
  PopupTexts::ShowButton(closeButton, true);
  closeOnOk = true;
  if (engine::ui::RawImage* picture = adPicture.Get()) picture->texture = texture;
}

void InHouseAdPopup::SetOnOkClickedCustomMethod(std::function<void()> action) {
  SetAction(onOk_, std::move(action), "OnOkClickedCustomMethod");
}

void InHouseAdPopup::SetOnCloseClickedAdditionalMethod(std::function<void()> action) {
  SetAction(onCloseAdditional_, std::move(action), "onCloseClickedAdditionalMethod");
}

void InHouseAdPopup::OkButtonClicked() {
  // onOk_ goes in by value, so the press keeps its own copy while the member is emptied. The
  // emptying comes before the call, so an action that sets a new one leaves it in place for the
  // next press.
  PressOneShot("OkButtonClicked", "OkButtonClicked Calling method", closeOnOk, onOk_,
               [this] { SetOnOkClickedCustomMethod(nullptr); });
}

// The additional action does not close the popup itself: the advert player decides.
void InHouseAdPopup::OkCloseClickedAdditional() {
  PressOneShot("OnCloseClickedAdditional", "CloseButtonClicked Calling method", false, onCloseAdditional_,
               [this] { SetOnCloseClickedAdditionalMethod(nullptr); });
}

}  // namespace orvane::gralmok
