// The loading screen's backdrop pages by quality, its cover and text, and
// its hand-over to the flow controller.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Scenes.hpp"
#include "engine/render/QualitySettings.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/game/flow/GlobalFlowController.hpp"
#include "orvane/game/ui/LoadingScreenMediator.hpp"

namespace orvane::gralmok {
namespace {

// Gives each test a temporary data folder with an empty scene and no pages, and builds loading
// covers by hand. Tests that need pages write them before making a cover.
class LoadingScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the folder's name, so tests running side by side do not share
    // files. Removing the folder first clears what an aborted run may have left.
    root_ = std::filesystem::temp_directory_path() /
            ("loading_pages_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "Resources" / "LoadingPages");
    std::filesystem::create_directories(root_ / "Scenes");
    // This is the scene that the hand-over test loads by the name "Empty".
    std::ofstream(root_ / "Scenes" / "Empty.json") << R"({"settings": {}, "objects": []})";
    engine::Resources::Current().SetDataRoot(root_);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  // Numbers start at 1, so a count of 4 writes loading_page_1 to loading_page_4, each a texture of
  // a single pixel.
  void WritePages(int count) {
    for (int i = 1; i <= count; ++i)
      std::ofstream(root_ / "Resources" / "LoadingPages" / ("loading_page_" + std::to_string(i) + ".json"))
          << R"({"$type": "Texture2D", "width": 1, "height": 1, "pixels": "FF0000FF"})";
  }
  // The cover as the scene lays it out, made at the quality level given.
  LoadingScreenController* MakeCover(int quality) {
    // The level is set before the controller exists because it decides how pages are held: level 1
    // gives one fixed page and a PageCount of 0, level 3 an array to draw from.
    engine::QualitySettings::Current().SetLevel(quality);
    engine::Object* cover = engine::Object::Create("LoadingScreen");
    // Inactive while the fields are assigned, so the controller wakes with its text, group,
    // animator and image in place.
    cover->SetActive(false);
    auto* c = cover->AddComponent<LoadingScreenController>();
    engine::Object* text = engine::Object::Create("LoadingText");
    text->GetTransform().SetParent(&cover->GetTransform());
    text->SetActive(false);
    c->loadingText = engine::Ref<engine::ui::Text>(text->AddComponent<engine::ui::Text>());
    c->loadingScreenGroup =
        engine::Ref<engine::ui::CanvasGroup>(cover->AddComponent<engine::ui::CanvasGroup>());
    c->animator = engine::Ref<UIAnimator>(cover->AddComponent<UIAnimator>());
    c->animator->animateAlpha = false;  // the cover's opacity is the controller's
    c->backgroundImage = engine::Ref<engine::ui::RawImage>(cover->AddComponent<engine::ui::RawImage>());
    cover->SetActive(true);  // created here, hidden until shown
    c->animator->Hide();
    return c;
  }
  bool TextShown(LoadingScreenController* c) { return c->loadingText->GetObject().ActiveSelf(); }
  // Thirty frames of a sixtieth make half a second, enough for the hide animation to finish and
  // switch the cover off.
  void Settle() {
    for (int i = 0; i < 30; ++i) world_.Step(1.0f / 60.0f);
  }

  engine::World world_;
  engine::World::Scope scope_{world_};
  logging::Capture log_;
  std::filesystem::path root_;
};

TEST_F(LoadingScreenTest, PagesByQuality) {
  WritePages(4);
  // Low quality: the first page, for every showing.
  LoadingScreenController* low = MakeCover(1);
  // The page is already chosen when the cover is made, before the first showing.
  EXPECT_EQ(low->CurrentPageNumber(), 1);
  EXPECT_EQ(low->PageCount(), 0) << "no page array at low quality";
  ASSERT_TRUE(low->backgroundImage->texture);
  for (int i = 0; i < 5; ++i) {
    low->Show(true);
    EXPECT_EQ(low->CurrentPageNumber(), 1);
  }
  // Higher quality: every showing draws one of the four afresh.
  LoadingScreenController* high = MakeCover(3);
  EXPECT_EQ(high->PageCount(), 4);
  std::set<int> seen;
  // If the draws are even, forty of them miss at least one of the four pages about 4 times in
  // 100,000, so a failure here almost surely means that a page is never drawn.
  for (int i = 0; i < 40; ++i) {
    high->Show(true);
    ASSERT_GE(high->CurrentPageNumber(), 1);
    ASSERT_LE(high->CurrentPageNumber(), 4);
    seen.insert(high->CurrentPageNumber());
  }
  EXPECT_EQ(seen.size(), 4u);
}

TEST_F(LoadingScreenTest, AnEmptyFolderShowsNoPageAndSaysSoOnce) {
  // No pages were written. The cover still shows, with page number -1 and no texture, and two
  // showings log the message a single time.
  LoadingScreenController* c = MakeCover(2);
  c->Show(true);
  c->Show(false);
  EXPECT_EQ(c->PageCount(), 0);
  EXPECT_EQ(c->CurrentPageNumber(), -1);
  EXPECT_FALSE(c->backgroundImage->texture);
  EXPECT_EQ(log_.Count("No loading pages under LoadingPages"), 1u);
}

TEST_F(LoadingScreenTest, CoverTextAndOpacity) {
  LoadingScreenController* c = MakeCover(1);
  int shown = 0, hidden = 0;
  c->onShown.Add([&] { ++shown; });
  c->onHidden.Add([&] { ++hidden; });
  c->Show(true);
  c->Show(false);
  EXPECT_TRUE(TextShown(c)) << "Show(false) does not hide the text";
  EXPECT_TRUE(c->GetObject().ActiveSelf());
  EXPECT_TRUE(c->loadingScreenGroup->interactable);
  EXPECT_TRUE(c->loadingScreenGroup->blocksRaycasts);
  // Takes down the text alone; it does not count as hiding the cover, as the hidden count below
  // shows.
  c->HideLoading();
  EXPECT_FALSE(TextShown(c));
  c->ShowTransparent(0.99f);
  c->Show(false);
  EXPECT_FLOAT_EQ(c->loadingScreenGroup->alpha, 0.99f) << "later showings keep the opacity";
  EXPECT_TRUE(TextShown(c));
  // The text goes at once, while the object and its input blocking are checked only after the
  // animation has run.
  c->Hide();
  EXPECT_FALSE(TextShown(c));
  Settle();
  EXPECT_FALSE(c->GetObject().ActiveSelf());
  EXPECT_FALSE(c->loadingScreenGroup->interactable);
  EXPECT_FALSE(c->loadingScreenGroup->blocksRaycasts);
  EXPECT_FLOAT_EQ(c->loadingScreenGroup->alpha, 0.99f);
  // The four showings are Show(true), Show(false), ShowTransparent and the last Show(false). Hide
  // is the one hiding.
  EXPECT_EQ(shown, 4);
  EXPECT_EQ(hidden, 1);
}

TEST_F(LoadingScreenTest, TheFirstMediatorServesTheFlowAcrossSceneLoads) {
  LoadingScreenController* first = MakeCover(1);
  auto* firstMediator = first->GetObject().AddComponent<LoadingScreenMediator>();
  // MakeCover ends with the cover hidden, so it is switched on again to let the new mediator start
  // and report to the flow controller.
  first->GetObject().SetActive(true);
  GlobalFlowController* flow = GlobalFlowController::Instance();
  // The flow controller has to outlive the scene load as well, or the comparison after it would be
  // made on another object.
  flow->GetObject().KeepAcrossSceneLoads();
  world_.Step(0.02f);
  ASSERT_EQ(flow->LoadingScreen(), firstMediator);
  int relayed = 0;
  firstMediator->onShown.Add([&] { ++relayed; });

  LoadingScreenController* second = MakeCover(1);
  second->GetObject().AddComponent<LoadingScreenMediator>();
  second->GetObject().SetActive(true);
  world_.Step(0.02f);
  EXPECT_EQ(flow->LoadingScreen(), firstMediator) << "a later mediator does not replace the first";

  // The cover is shown before the load and must still be up after it. The listener added to the
  // mediator earlier has then been called once, for this showing.
  flow->LoadingScreen()->ShowLoadingScreen(true);
  engine::Scenes::Current().Load("Empty");
  world_.Step(0.02f);
  world_.Step(0.02f);
  ASSERT_EQ(flow->LoadingScreen(), firstMediator) << "the cover survives the scene load";
  EXPECT_TRUE(first->GetObject().ActiveSelf());
  EXPECT_EQ(relayed, 1);
  flow->LoadingScreen()->HideLoadingScreen();
  Settle();
  EXPECT_FALSE(first->GetObject().ActiveSelf());
}

}  // namespace
}  // namespace orvane::gralmok
