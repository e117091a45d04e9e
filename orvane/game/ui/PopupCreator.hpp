#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/game/ui/GralPopup.hpp"
#include "orvane/game/ui/PopupNameMap.hpp"
#include "orvane/game/ui/UIAnimator.hpp"

namespace orvane::gralmok {

// The popup manager: every popup lies once under one holder and is found by
// its type; a shown popup sits in front of a shared transparent background,
// which goes once no popup of the list is up.
class PopupCreator : public common::SingletonBehaviour<PopupCreator> {
 public:
  // Dismisses the simple loading popup (also when it is the one asked for,
  // which so starts again), shows the background and the popup and brings
  // both to the front; `customClose` runs once when the popup's close
  // control is pressed. Null (logged) for a type not on the list, and then
  // nothing changes: callers that fill the popup stop on null.
  GralPopup* ShowGralPopup(std::string_view type, std::function<void()> customClose = {});
  // Dismisses the popup of that type; the action is not used.
  GralPopup* HideGralPopup(std::string_view type, std::function<void()> action = {});
  // Dismisses every popup of the list; the simple loading popup and the shop
  // only when asked.
  void HideAllPopups(bool includeSimpleLoading, bool includeShop);
  GralPopup* ShowSimpleLoading();
  // The same, for a callback without arguments.
  void ShowSimpleLoadingVoid() { ShowSimpleLoading(); }
  void HideSimpleLoading();
  // The first popup of the list with that type; null (logged) when none.
  GralPopup* GetPopupWithType(std::string_view type) const;
  // The asset's names, or the default names without one.
  const PopupNameMap& PopupMap() const;

  // The hide handler put on a shown popup's OnCloseClicked, and the
  // clean-up that follows the end of its hide.
  void OnPopupCloseClicked(GralPopup& popup);
  void OnPopupHideFinished(GralPopup& popup);

  std::vector<engine::Ref<GralPopup>> popupList;
  engine::Ref<engine::Object> popupHolder;
  engine::Ref<UIAnimator> transparentBackground;
  bool backgroundShown = false;
  engine::AssetRef<PopupNameMap> popupMap;

  ENGINE_FIELDS(PopupCreator, popupList, popupHolder, transparentBackground, popupMap)

 private:
  bool AnyShownBut(const GralPopup& popup) const;
  // Places `object` at `fromEnd` places before the end of the holder's children.
  void PlaceFromEnd(engine::Object* object, std::size_t fromEnd) const;
};

}  // namespace orvane::gralmok
