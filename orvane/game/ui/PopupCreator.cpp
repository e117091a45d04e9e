/*
 * Shows and dismisses the popups of one list and keeps the shared background behind the front one.
 * ShowGralPopup hooks the popup's close control to OnPopupCloseClicked, which starts the hide;
 * when the hide ends, OnPopupHideFinished drops the handlers and decides whether the background
 * goes too. The isShown flags carry the state between these steps, and sibling order under the
 * holder decides what lies in front.
 */
#include "orvane/game/ui/PopupCreator.hpp"

#include "log/Log.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(PopupCreator);
ENGINE_TYPE(PopupCreator);

const PopupNameMap& PopupCreator::PopupMap() const {
  // Static, so the returned reference stays valid after the call even without an asset.
  static const PopupNameMap kDefaults;
  const PopupNameMap* map = popupMap.Get();
  return map ? *map : kDefaults;
}

GralPopup* PopupCreator::GetPopupWithType(std::string_view type) const {
  for (const engine::Ref<GralPopup>& ref : popupList)
    if (GralPopup* popup = ref.Get(); popup && popup->PopupType() == type) return popup;
  logging::Warn("ui", "Popup {} was not found on list. Check list on object {}", type, GetObject().Name());
  return nullptr;
}

GralPopup* PopupCreator::ShowGralPopup(std::string_view type, std::function<void()> customClose) {
  GralPopup* popup = GetPopupWithType(type);
  if (!popup) return nullptr;
  // A popup replaces the waiting popup; asked for again, the waiting popup
  // is dismissed and shown anew.
  HideSimpleLoading();
  if (!backgroundShown) {
    if (UIAnimator* background = transparentBackground.Get()) background->Show();
    backgroundShown = true;
  }
  popup->ShowPopup();
  popup->isShown = true;
  // Stays attached until the hide ends, where OnPopupHideFinished clears it.
  if (customClose) popup->OnCloseClickedCustomMethod.Add(std::move(customClose));
  // Once per showing, however often the popup is shown while up.
  popup->OnCloseClicked.RemoveOwner(this);
  popup->OnCloseClicked.Add(this, &PopupCreator::OnPopupCloseClicked);
  // The background last, then the popup after it: the popup on top with the
  // background directly beneath, wherever either stood.
  if (UIAnimator* background = transparentBackground.Get()) PlaceFromEnd(&background->GetObject(), 0);
  PlaceFromEnd(&popup->GetObject(), 0);
  return popup;
}

GralPopup* PopupCreator::HideGralPopup(std::string_view type, std::function<void()> /*action*/) {
  GralPopup* popup = GetPopupWithType(type);
  // Calls the hide handler directly instead of raising OnCloseClicked.
  if (popup) OnPopupCloseClicked(*popup);
  return popup;
}

void PopupCreator::HideAllPopups(bool includeSimpleLoading, bool includeShop) {
  // A type missing from the list gives null here, which matches no popup in the loop, so nothing
  // is spared on its account.
  const GralPopup* loading = GetPopupWithType(PopupMap().SimpleLoading());
  const GralPopup* shop = GetPopupWithType(PopupMap().Shop());
  for (const engine::Ref<GralPopup>& ref : popupList) {
    GralPopup* popup = ref.Get();
    if (!popup) continue;
    if (popup == loading && !includeSimpleLoading) continue;
    if (popup == shop && !includeShop) continue;
    OnPopupCloseClicked(*popup);
  }
}

GralPopup* PopupCreator::ShowSimpleLoading() { return ShowGralPopup(PopupMap().SimpleLoading()); }

void PopupCreator::HideSimpleLoading() {
  if (GralPopup* loading = GetPopupWithType(PopupMap().SimpleLoading())) OnPopupCloseClicked(*loading);
}

// Does not ask whether the popup is up, so dismissing a hidden one takes the same path. The finish
// handler is attached before HidePopup so that a hide ending immediately is still noticed, and
// removed first so that repeated dismissals leave just one.
void PopupCreator::OnPopupCloseClicked(GralPopup& popup) {
  popup.OnHideAnimationFinish.RemoveOwner(this);
  popup.OnHideAnimationFinish.Add(this, &PopupCreator::OnPopupHideFinished);
  popup.HidePopup();
  popup.isShown = false;
}

bool PopupCreator::AnyShownBut(const GralPopup& popup) const {
  for (const engine::Ref<GralPopup>& ref : popupList)
    if (const GralPopup* other = ref.Get(); other && other != &popup && other->isShown) return true;
  return false;
}

void PopupCreator::OnPopupHideFinished(GralPopup& popup) {
  popup.OnHideAnimationFinish.RemoveOwner(this);
  popup.OnCloseClickedCustomMethod.Clear();
  // Drops the handlers of every owner, so other listeners have to attach again for the next
  // showing.
  popup.OnCloseClicked.Clear();
  // The popup that finished is no longer up, whether or not the manager has
  // cleared its flag yet.
  if (!AnyShownBut(popup)) {
    if (UIAnimator* background = transparentBackground.Get()) background->Hide();
    backgroundShown = false;
  }
  if (engine::Object* holder = popupHolder.Get();
      holder && popup.GetObject().GetTransform().Parent() == &holder->GetTransform())
    popup.GetObject().GetTransform().SetSiblingIndex(0);
  // Relies on the finished popup having moved to the back first. From A, B, background, P, with P
  // finished, the order becomes P, A, B, background; placing the background one from the end gives
  // P, A, background, B, so B is in front with the background directly beneath.
  if (UIAnimator* background = transparentBackground.Get()) PlaceFromEnd(&background->GetObject(), 1);
}

// Objects outside the holder are left alone. With 5 children, 0 from the end is index 4 and 1 is
// index 3.
void PopupCreator::PlaceFromEnd(engine::Object* object, std::size_t fromEnd) const {
  engine::Object* holder = popupHolder.Get();
  if (!holder || object->GetTransform().Parent() != &holder->GetTransform()) return;
  const std::size_t count = holder->GetTransform().ChildCount();
  // The test keeps the unsigned subtraction from wrapping: one child and fromEnd 1 gives index 0.
  object->GetTransform().SetSiblingIndex(count > fromEnd ? count - 1 - fromEnd : 0);
}

}  // namespace orvane::gralmok
