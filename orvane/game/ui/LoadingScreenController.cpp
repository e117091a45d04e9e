/*
 * Runs the loading cover: it chooses the backdrop texture, switches the canvas group's input
 * handling and starts the show and hide animations. OnCreate loads either the first page or the
 * whole folder, depending on the quality level. PickRandomPage draws only from the whole set, so
 * pagesLoaded_ decides whether later showings can change the picture.
 */
#include "orvane/game/ui/LoadingScreenController.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Resources.hpp"
#include "engine/render/QualitySettings.hpp"
#include "log/Log.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(LoadingScreenController);
ENGINE_TYPE(LoadingScreenController);

int LoadingScreenController::QualityLevel() { return engine::QualitySettings::Current().Level(); }

void LoadingScreenController::OnCreate() {
  // This branch leaves pagesLoaded_ false, so the first page stays even if the quality is raised
  // later.
  if (QualityLevel() <= 1) {
    currentPageNumber = 1;
    ShowPage(engine::Resources::Load<engine::Texture2D>(kFirstPage));
    return;
  }
  pages = engine::Resources::LoadAll<engine::Texture2D>(kPagesFolder);
  pageCount = static_cast<int>(pages.size());
  pagesLoaded_ = true;
  PickRandomPage();
}

void LoadingScreenController::PickRandomPage() {
  // If the quality drops from 2 to 1 while page 3 is up, the first test fails and page 3 stays.
  if (!(QualityLevel() > 1 || currentPageNumber == -1) || !pagesLoaded_) return;
  // An empty folder leaves the backdrop as it is rather than drawing from nothing.
  if (pageCount == 0) {
    if (!emptyFolderLogged_) logging::Warn("ui", "No loading pages under {}", kPagesFolder);
    emptyFolderLogged_ = true;
    return;
  }
  // Relies on an exclusive upper bound: with 5 pages, Range(1, 6) gives 1 to 5, used as indices 0
  // to 4.
  currentPageNumber = GetWorld().GetRandom().Range(1, pageCount + 1);
  ShowPage(pages[static_cast<std::size_t>(currentPageNumber - 1)]);
}

void LoadingScreenController::ShowPage(std::shared_ptr<engine::Texture2D> page) {
  if (engine::ui::RawImage* image = backgroundImage.Get())
    image->texture = engine::AssetRef<engine::Texture2D>(page);
}

void LoadingScreenController::SetCoverActive(bool active) {
  if (engine::ui::CanvasGroup* group = loadingScreenGroup.Get()) {
    group->SetInteractable(active);
    group->SetBlocksRaycasts(active);
  }
}

void LoadingScreenController::Show(bool showLoadingText) {
  PickRandomPage();
  SetCoverActive(true);
  if (showLoadingText) ShowLoading();
  onShown.Invoke();
  if (UIAnimator* a = animator.Get()) a->Show();
}

void LoadingScreenController::ShowTransparent(float alpha) {
  Show(true);
  if (engine::ui::CanvasGroup* group = loadingScreenGroup.Get()) group->SetAlpha(alpha);
}

void LoadingScreenController::ShowLoading() {
  if (engine::ui::Text* text = loadingText.Get()) text->GetObject().SetActive(true);
}

void LoadingScreenController::HideLoading() {
  if (engine::ui::Text* text = loadingText.Get()) text->GetObject().SetActive(false);
}

void LoadingScreenController::Hide() {
  // Input is released at once, before the hide animation starts.
  SetCoverActive(false);
  HideLoading();
  onHidden.Invoke();
  if (UIAnimator* a = animator.Get()) a->Hide();
}

}  // namespace orvane::gralmok
