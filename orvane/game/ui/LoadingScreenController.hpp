#pragma once
#include <memory>
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/data/Texture2D.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/game/ui/UIAnimator.hpp"

namespace orvane::gralmok {

// The full-screen cover shown while one top-level scene replaces another: a
// backdrop page and a loading text. At quality 2 and above every showing
// draws a page afresh from "LoadingPages/"; at 0 and 1 only the first page
// is loaded and stays.
class LoadingScreenController : public engine::Component {
 public:
  static constexpr const char* kPagesFolder = "LoadingPages";
  static constexpr const char* kFirstPage = "LoadingPages/loading_page_1";

  void Show(bool showLoadingText);
  // Show(true), then the cover at that opacity, which later showings keep.
  void ShowTransparent(float alpha);
  void ShowLoading();
  void HideLoading();
  void Hide();

  int PageCount() const { return pageCount; }
  // 1-based; -1 until a page is chosen.
  int CurrentPageNumber() const { return currentPageNumber; }

  void OnCreate() override;

  engine::Ref<engine::ui::Text> loadingText;
  engine::Ref<engine::ui::CanvasGroup> loadingScreenGroup;
  engine::Ref<UIAnimator> animator;
  engine::Ref<engine::ui::RawImage> backgroundImage;
  engine::Callbacks<> onHidden;
  engine::Callbacks<> onShown;

  ENGINE_FIELDS(LoadingScreenController, loadingText, loadingScreenGroup, animator, backgroundImage)

 private:
  void PickRandomPage();
  void ShowPage(std::shared_ptr<engine::Texture2D> page);
  void SetCoverActive(bool active);
  static int QualityLevel();

  int pageCount = 0;
  int currentPageNumber = -1;
  bool pagesLoaded_ = false;
  bool emptyFolderLogged_ = false;
  std::vector<std::shared_ptr<engine::Texture2D>> pages;
};

}  // namespace orvane::gralmok
