/*
 * Drives small UI components through the fixture's world: clicks and drags enter by the
 * EventSystem in screen units, the scroll list moves by world steps, and the grid is sized by
 * direct calls to Apply. An element placed at {0, 0} has its centre at (400, 300) on the screen,
 * and the pointer positions build on that. Where settings must be in place before a component
 * starts, it is added to an object that is switched off.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/game/ui/ButtonTouchAreaEnlarge.hpp"
#include "orvane/game/ui/DraggableRectTransform.hpp"
#include "orvane/game/ui/GridDynamicCellSize.hpp"
#include "orvane/game/ui/ScrollViewAnimator.hpp"
#include "orvane/game/ui/TemplateSpawner.hpp"
#include "orvane/game/ui/VersionDisplay.hpp"
#include "tests/platform/engine/ui/UiFixture.hpp"

namespace orvane::gralmok {
namespace {

namespace ui = engine::ui;
using TouchAndDragTest = uitest::UiFixture;

TEST_F(TouchAndDragTest, TheTouchAreaIsCentredOnTheButtonAndTakesItsTouches) {
  int clicks = 0;
  ui::Button* button = MakeButton("Buy", {0, 0}, {100, 50}, clicks);
  engine::Object* o = &button->GetObject();
  o->SetActive(false);
  auto* enlarge = o->AddComponent<ButtonTouchAreaEnlarge>();
  enlarge->offset = {40, 20};
  o->SetActive(true);
  ui::RectTransform* area = enlarge->TouchArea();
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->Name(), "TouchArea");
  EXPECT_EQ(area->GetTransform().Parent(), &o->GetTransform());
  // The offset is the total growth, split between two sides: 100 + 40 and 50 + 20, so 20 units
  // more at left and right and 10 above and below.
  EXPECT_EQ(area->Size(), glm::vec2(140, 70));
  const ui::Rect r = area->ScreenRect();
  EXPECT_FLOAT_EQ(r.x + r.width / 2, 400.0f);
  EXPECT_FLOAT_EQ(r.y + r.height / 2, 300.0f);
  auto& events = ui::EventSystem::Of(world);
  // The button spans 350 to 450 across and 275 to 325 up, the area 330 to 470 and 265 to 335.
  events.Click({465, 330});  // outside the button, inside the area
  EXPECT_EQ(clicks, 1);
  events.Click({475, 300});
  EXPECT_EQ(clicks, 1) << "beyond the area";
}

TEST_F(TouchAndDragTest, ADragMovesThePivotWithTheFingerOnlyWhenItBeginsOnTheElement) {
  engine::Object* card = Control("Card", {0, 0}, {100, 100});
  auto* drag = card->AddComponent<DraggableRectTransform>();
  Control("Tail", {150, 0}, {100, 100}, card);  // a child reaching beyond the card
  auto* rect = card->GetComponent<ui::RectTransform>();
  auto& events = ui::EventSystem::Of(world);

  events.Drag({400, 300}, {500, 350});
  EXPECT_NEAR(rect->AnchoredPosition().x, 100.0f, 1e-3f);
  EXPECT_NEAR(rect->AnchoredPosition().y, 50.0f, 1e-3f);
  EXPECT_FALSE(drag->DragStarted());

  // The card now has its centre at (500, 350) and ends at x = 550; the child's centre is 150
  // further right, at (650, 350).
  events.Drag({650, 350}, {700, 200});  // begins on the child
  EXPECT_NEAR(rect->AnchoredPosition().x, 100.0f, 1e-3f);

  drag->ignoreHierarchyDrag = false;
  events.Drag({650, 350}, {700, 200});
  // The pivot jumps to the finger: (700, 200) less (400, 300) is (300, -100). Adding the finger's
  // travel of (50, -150) to the old place would give x = 150.
  EXPECT_NEAR(rect->AnchoredPosition().x, 300.0f, 1e-3f);
  EXPECT_NEAR(rect->AnchoredPosition().y, -100.0f, 1e-3f);
}

TEST_F(TouchAndDragTest, TheScrollListGlidesToAnItemAndStopsWhenAStepIsBelowTheMargin) {
  engine::Object* list = Control("List", {0, 0}, {400, 100});
  list->SetActive(false);
  auto* grid = list->AddComponent<ui::GridLayoutGroup>();
  grid->cellSize = {-120.5f, 100};
  auto* glide = list->AddComponent<ScrollViewAnimator>();
  glide->gridLayout = grid;
  glide->panel = list->GetComponent<ui::RectTransform>();
  list->SetActive(true);
  // The sign and the half unit of the cell width are both dropped, so item 2 lies at -2 * 120 =
  // -240.
  EXPECT_EQ(glide->ButtonDistance(), 120);

  glide->AnimateTo(-1);
  world.Step(0.1f);
  EXPECT_TRUE(glide->Forced());
  EXPECT_FLOAT_EQ(glide->panel->AnchoredPosition().x, 0.0f) << "no item: nothing moves";

  glide->AnimateTo(2);
  float last = 0.0f;
  // The cap of 600 frames, 10 s, makes a glide that does not end fail the check below instead of
  // hanging the test.
  for (int i = 0; i < 600 && glide->Forced(); ++i) {
    world.Step(1.0f / 60.0f);
    const float x = glide->panel->AnchoredPosition().x;
    EXPECT_LE(x, last);
    last = x;
  }
  EXPECT_FALSE(glide->Forced());
  EXPECT_GT(last, -240.0f);
  // It stops once the next step, the gap times 2.5 / 60, is below 2 units.
  EXPECT_LT((last + 240.0f) * 2.5f / 60.0f, 2.0f);
  // A step covers 2.5 / 60 = 1/24 of the gap. The last step taken was at least 2 units, so the gap
  // was at least 48 before it and 46 after: the list rests 46 to 48 units short of the item.
  EXPECT_GT(last, -240.0f + 40.0f);

  glide->AnimateTo(0);
  world.Step(1.0f / 60.0f);
  glide->StartDrag();
  const float held = glide->panel->AnchoredPosition().x;
  world.Step(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(glide->panel->AnchoredPosition().x, held) << "a drag ends the glide";
}

TEST_F(TouchAndDragTest, GridCellsTakeTheirShareOfTheElementOnTheAxesSwitchedOn) {
  engine::Object* list = Control("Shop", {0, 0}, {400, 200});
  auto* grid = list->AddComponent<ui::GridLayoutGroup>();
  grid->cellSize = {50, 60};
  auto* cells = list->AddComponent<GridDynamicCellSize>();
  cells->dynamicWidth = true;
  cells->percentWidth = 0.25f;
  cells->horizontalSpacing = 10;
  cells->percentHeight = 0.5f;
  cells->Apply();
  // A quarter of 400 is 100, less the spacing of 10. The height keeps its 60, although
  // percentHeight is set, because its axis is off.
  EXPECT_EQ(grid->cellSize, glm::vec2(90, 60));
  cells->dynamicHeight = true;
  cells->verticalSpacing = 20;
  cells->Apply();
  EXPECT_EQ(grid->cellSize, glm::vec2(90, 80));
}

TEST_F(TouchAndDragTest, ASpawnerBuildsItsTemplateAsAChildOrLogsAMissingPath) {
  logging::Capture capture;
  engine::Object* slot = engine::Object::Create("Slot");
  slot->SetActive(false);
  // The path has to be set before the object is switched on, since that is when the template is
  // built.
  slot->AddComponent<TemplateSpawner>()->templatePath = "UI/NoSuchTemplate";
  slot->SetActive(true);
  EXPECT_EQ(slot->GetTransform().ChildCount(), 0u);
  EXPECT_TRUE(capture.Contains(logging::Level::Error, "\"UI/NoSuchTemplate\" does not exist"));

  engine::Object* holder = engine::Object::Create("Holder");
  holder->SetActive(false);
  holder->AddComponent<TemplateSpawner>()->templatePath = "Decals/Holder";
  holder->SetActive(true);
  ASSERT_EQ(holder->GetTransform().ChildCount(), 1u);
  EXPECT_EQ(holder->GetTransform().Child(0)->GetObject().Name(), "DecalsHolder");

  // The Ref turns false once the object is destroyed, where a plain pointer could not be tested
  // any more.
  engine::Ref<engine::Object> version = engine::Object::Create("Version");
  version->AddComponent<VersionDisplay>();
  world.Step(0.02f);
  EXPECT_FALSE(version) << "the version label removes itself";
}

}  // namespace
}  // namespace orvane::gralmok
