#include <gtest/gtest.h>

#include "UiFixture.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/LayoutGroup.hpp"

namespace {

namespace ui = engine::ui;
using uitest::UiFixture;

void ExpectSameRect(const ui::Rect& a, const ui::Rect& b, const char* what) {
  EXPECT_EQ(a.x, b.x) << what;
  EXPECT_EQ(a.y, b.y) << what;
  EXPECT_EQ(a.width, b.width) << what;
  EXPECT_EQ(a.height, b.height) << what;
}

// The drawn pivot of a rectangle, in screen pixels.
glm::vec2 ScreenPivot(const ui::RectTransform& rt) {
  const ui::Rect r = rt.ScreenRect();
  return r.Min() + glm::vec2(r.width, r.height) * rt.Pivot();
}

TEST_F(UiFixture, WithoutLocalMovesRectanglesAreDrawnExactlyAsLaidOut) {
  // Fractions that do not survive a round trip through a shift and back.
  auto* panel = Control("Panel", {0.1f, -33.3f}, {123.7f, 45.9f});
  panel->GetComponent<ui::RectTransform>()->SetPivot({0.3f, 0.7f});
  auto* cell = Control("Cell", {7.77f, 0.01f}, {10.1f, 20.2f}, panel);
  cell->GetComponent<ui::RectTransform>()->SetAnchors({0.25f, 0.1f}, {0.6f, 0.9f});
  for (engine::Object* o : {panel, cell}) {
    const auto* rt = o->GetComponent<ui::RectTransform>();
    ExpectSameRect(rt->DrawnRect(), rt->CanvasRect(), o->Name().c_str());
  }
  // A mirrored rectangle with a centred pivot covers the same place.
  auto* flipped = Control("Flipped", {0, 0}, {80, 40});
  flipped->GetTransform().SetLocalScale({-1, 1, 1});
  ExpectSameRect(flipped->GetComponent<ui::RectTransform>()->DrawnRect(),
                 flipped->GetComponent<ui::RectTransform>()->CanvasRect(), "flipped");
}

TEST_F(UiFixture, AMovedScaledPanelAndItsButtonAreHitWhereDrawn) {
  int clicks = 0;
  auto* panel = Control("Panel", {0, 0}, {200, 200});
  MakeButton("Button", {50, 0}, {100, 100}, clicks, panel);
  auto& events = ui::EventSystem::Of(world);
  EXPECT_EQ(events.TargetCount(), 2u);  // routing built before the tween moves anything

  // As a tween would: no layout call, no dirty mark.
  panel->GetTransform().SetLocalPosition({100, 0, 0});
  panel->GetTransform().SetLocalScale({2, 2, 1});
  // Panel: 300..700 x 100..500. Button: its pivot 50 right of the panel's,
  // doubled, so 500..700 x 200..400.
  const ui::Rect drawn =
      panel->GetTransform().Child(0)->GetObject().GetComponent<ui::RectTransform>()->ScreenRect();
  ExpectSameRect(drawn, {500, 200, 200, 200}, "button");
  EXPECT_EQ(events.Click({450, 300}), nullptr);  // where the button was laid out: the panel
  EXPECT_EQ(clicks, 0);
  events.Click({690, 390});
  EXPECT_EQ(clicks, 1);
  events.ClickPath("Canvas/Panel/Button");
  EXPECT_EQ(clicks, 2);

  // Back at rest, in the same frame: the laid-out place again.
  panel->GetTransform().SetLocalPosition({0, 0, 0});
  panel->GetTransform().SetLocalScale({1, 1, 1});
  events.Click({690, 390});
  EXPECT_EQ(clicks, 2);
  events.Click({460, 300});
  EXPECT_EQ(clicks, 3);
}

TEST_F(UiFixture, ACanvasInTheWorldIsLaidOutButNeverHit) {
  int screenClicks = 0, worldClicks = 0;
  MakeButton("OnScreen", {-300, -200}, {100, 100}, screenClicks);
  auto* overhead = engine::Object::Create("Overhead");
  overhead->GetTransform().SetPosition({0, 2, 0});
  overhead->AddComponent<ui::Canvas>()->renderMode = ui::CanvasRenderMode::World;
  auto* ort = overhead->AddComponent<ui::RectTransform>();
  ort->SetSizeDelta({200, 50});
  auto* bar = engine::Object::Create("Bar", &overhead->GetTransform());
  bar->AddComponent<ui::RectTransform>()->Stretch();
  bar->AddComponent<ui::Image>();
  bar->AddComponent<ui::Button>()->onClick.Add([&] { ++worldClicks; });
  auto* grid = bar->AddComponent<ui::GridLayoutGroup>();
  grid->cellSize = {20, 20};
  auto* cell = engine::Object::Create("Cell", &bar->GetTransform());
  auto* crt = cell->AddComponent<ui::RectTransform>();

  // One in the world even when it hangs below a screen canvas, over all of it.
  auto* nested = engine::Object::Create("Nested", &canvas->GetTransform());
  nested->AddComponent<ui::Canvas>()->renderMode = ui::CanvasRenderMode::World;
  nested->AddComponent<ui::RectTransform>()->SetSizeDelta({2000, 2000});
  auto* cover = engine::Object::Create("Cover", &nested->GetTransform());
  cover->AddComponent<ui::RectTransform>()->Stretch();
  cover->AddComponent<ui::Image>();
  cover->AddComponent<ui::Button>()->onClick.Add([&] { ++worldClicks; });

  auto& events = ui::EventSystem::Of(world);
  EXPECT_EQ(events.TargetCount(), 1u);
  for (const glm::vec2 at : {glm::vec2(0, 0), glm::vec2(100, 25), glm::vec2(400, 300), glm::vec2(-100, -25)})
    events.Click(at);
  EXPECT_EQ(events.ClickPath("Overhead/Bar"), nullptr);
  EXPECT_EQ(worldClicks, 0);
  events.Click({100, 100});
  EXPECT_EQ(screenClicks, 1);
  // Its rectangle is its own size around the pivot, and its grid still places cells.
  ExpectSameRect(ort->CanvasRect(), {-100, -25, 200, 50}, "world canvas");
  EXPECT_EQ(crt->SizeDelta(), glm::vec2(20, 20));
  ExpectSameRect(crt->CanvasRect(), {-100, 5, 20, 20}, "cell");
}

TEST_F(UiFixture, AScreenPointBecomesTheAnchoredPositionUnderTheFinger) {
  canvas->GetComponent<ui::Canvas>()->scaleFactor = 2.0f;  // 400 by 300 canvas units
  auto* panel = Control("Panel", {-50, 20}, {200, 100});
  struct Case {
    const char* what;
    glm::vec2 anchor, pivot;
    glm::vec3 panelPosition, panelScale;
    glm::vec2 screen;
  };
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0, 0}, {1, 1, 1}, {500, 260}},
      {"top-left anchors and pivot", {0, 1}, {0, 1}, {0, 0, 0}, {1, 1, 1}, {333, 111}},
      {"in a moved, grown panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {30, -10, 0}, {1.5f, 0.5f, 1}, {620, 410}},
      {"a mirrored panel", {1, 0}, {0.5f, 0.8f}, {0, 0, 0}, {-1, 1, 1}, {250, 350}},
  };
  for (const Case& c : cases) {
    panel->GetTransform().SetLocalPosition(c.panelPosition);
    panel->GetTransform().SetLocalScale(c.panelScale);
    auto* knob = Control(c.what, {0, 0}, {30, 30}, panel)->GetComponent<ui::RectTransform>();
    knob->SetAnchors(c.anchor, c.anchor);
    knob->SetPivot(c.pivot);
    knob->GetTransform().SetLocalPosition({5, 5, 0});  // its own slide counts too
    const std::optional<glm::vec2> at = knob->AnchoredPositionAt(c.screen);
    ASSERT_TRUE(at.has_value()) << c.what;
    knob->SetAnchoredPosition(*at);
    const glm::vec2 pivot = ScreenPivot(*knob);
    EXPECT_NEAR(pivot.x, c.screen.x, 1e-3f) << c.what;
    EXPECT_NEAR(pivot.y, c.screen.y, 1e-3f) << c.what;
  }
  panel->GetTransform().SetLocalScale({0, 1, 1});
  EXPECT_FALSE(
      panel->GetTransform().Child(0)->GetObject().GetComponent<ui::RectTransform>()->AnchoredPositionAt(
          {1, 1}));
}

}  // namespace
