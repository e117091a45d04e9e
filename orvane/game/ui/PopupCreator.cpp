#include "orvane/game/ui/PopupCreator.hpp"

#include "log/Log.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(PopupCreator);

const PopupNameMap& PopupCreator::PopupMap() const {
  static const PopupNameMap kDefaults;
  const PopupNameMap* map = popupMap.Get();
  return map ? *map : kDefaults;
}

GralPopup* PopupCreator::FindPopup(std::string_view type) const {
  for (const engine::Ref<GralPopup>& ref : popupList)
    if (GralPopup* popup = ref.Get(); popup && popup->PopupType() == type) return popup;
  return nullptr;
}

GralPopup* PopupCreator::GetPopupWithType(std::string_view type) const {
  GralPopup* popup = FindPopup(type);
  if (!popup)
    logging::Warn("ui", "Popup {} was not found on list. Check list on object {}", type, GetObject().Name());
  return popup;
}

GralPopup* PopupCreator::ShowGralPopup(std::string_view type, std::function<void()> customClose) {
  const std::string& loadingType = PopupMap().SimpleLoading();
  // A popup replaces the waiting popup; the waiting popup itself is only refreshed.
  if (type != loadingType)
    if (GralPopup* loading = FindPopup(loadingType); loading && loading->isShown)
      OnPopupCloseClicked(*loading);
  GralPopup* popup = GetPopupWithType(type);
  if (!popup) return nullptr;
  if (!backgroundShown) {
    if (UIAnimator* background = transparentBackground.Get()) background->Show();
    backgroundShown = true;
  }
  popup->ShowPopup();
  popup->isShown = true;
  if (customClose) popup->OnCloseClickedCustomMethod.Add(std::move(customClose));
  // Once per showing, however often the popup is shown while up.
  popup->OnCloseClicked.RemoveOwner(this);
  popup->OnCloseClicked.Add(this, &PopupCreator::OnPopupCloseClicked);
  if (UIAnimator* background = transparentBackground.Get()) PlaceFromEnd(&background->GetObject(), 1);
  PlaceFromEnd(&popup->GetObject(), 0);
  return popup;
}

GralPopup* PopupCreator::HideGralPopup(std::string_view type, std::function<void()> /*action*/) {
  GralPopup* popup = GetPopupWithType(type);
  if (popup) OnPopupCloseClicked(*popup);
  return popup;
}

void PopupCreator::HideAllPopups(bool includeSimpleLoading, bool includeShop) {
  const PopupNameMap& map = PopupMap();
  for (const engine::Ref<GralPopup>& ref : popupList) {
    GralPopup* popup = ref.Get();
    if (!popup || !popup->isShown) continue;
    if (!includeSimpleLoading && popup->PopupType() == map.SimpleLoading()) continue;
    if (!includeShop && popup->PopupType() == map.Shop()) continue;
    OnPopupCloseClicked(*popup);
  }
}

GralPopup* PopupCreator::ShowSimpleLoading() { return ShowGralPopup(PopupMap().SimpleLoading()); }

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
  if (UIAnimator* background = transparentBackground.Get()) PlaceFromEnd(&background->GetObject(), 1);
}

void PopupCreator::PlaceFromEnd(engine::Object* object, std::size_t fromEnd) const {
  engine::Object* holder = popupHolder.Get();
  if (!holder || object->GetTransform().Parent() != &holder->GetTransform()) return;
  const std::size_t count = holder->GetTransform().ChildCount();
  object->GetTransform().SetSiblingIndex(count > fromEnd ? count - 1 - fromEnd : 0);
}

}  // namespace orvane::gralmok
