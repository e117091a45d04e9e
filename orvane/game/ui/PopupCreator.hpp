#pragma once
#include "orvane/common/core/SingletonBehaviour.hpp"

namespace orvane::gralmok {

class NetworkErrorPopupController;

// Opens and closes the game's popups and the loading indicator. Until the
// screens come it keeps what is shown, for the flows and their tests to read.
class PopupCreator : public common::SingletonBehaviour<PopupCreator> {
 public:
  PopupCreator() = default;
  PopupCreator(const PopupCreator& o) : SingletonBehaviour(o) {}
  PopupCreator& operator=(const PopupCreator&) { return *this; }

  // Closes every open popup; the loading indicator and the shop only when asked.
  void HideAllPopups(bool alsoLoading, bool alsoShop);
  void ShowSimpleLoading() { loadingShown_ = true; }
  void ShowSimpleLoadingVoid() { ShowSimpleLoading(); }
  void HideSimpleLoading() { loadingShown_ = false; }

  bool LoadingShown() const { return loadingShown_; }
  bool ShopShown() const { return shopShown_; }

 private:
  bool loadingShown_ = false;
  bool shopShown_ = false;
};

}  // namespace orvane::gralmok
