/*
 * Drives the UI as a player would, with presses, drags and typed text sent through EventSystem,
 * and checks which control reacts. A press goes to the top-most control under the point; canvas
 * order, groups, switched-off roots and the controls' own flags decide who may take it. Positions
 * given to Control and MakeButton are offsets from the screen's centre, which is (400, 300), while
 * pointer positions are screen points with y going up. Layout, rich text and templates are tested
 * here as well, because they decide what is shown and where a click lands.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RichText.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "engine/ui/UIRoot.hpp"
#include "engine/ui/UiComponents.hpp"

namespace ui = engine::ui;
using uitest::UiFixture;

namespace {

// Hears the press beside a control of the same object.
class PressCounter : public engine::Component, public ui::PointerHandler {
 public:
  // Only the press is asked for, so moves and releases do not disturb the count.
  bool WantsPointer(ui::PointerEventType type) const override { return type == ui::PointerEventType::Down; }
  void OnPointer(ui::PointerEventType, const ui::PointerEvent&) override { ++presses; }
  int presses = 0;
};

TEST_F(UiFixture, ClickGoesToTheTopMostControlAndIsBlockedByANonInteractableGroup) {
  int below = 0, above = 0;
  // Below spans 300..500 across, the panel 350..550 and Above 400..500. A click at x = 450 is over
  // both buttons, and one at x = 320 is left of the panel.
  MakeButton("Below", {0, 0}, {200, 200}, below);
  auto* panel = Control("Panel", {50, 0}, {200, 200});
  auto* group = panel->AddComponent<ui::CanvasGroup>();
  MakeButton("Above", {0, 0}, {100, 100}, above, panel);
  auto& events = ui::EventSystem::Of(world);

  // Click returns the object that took it, so the test can tell the receiver apart from a mere
  // change of counters.
  EXPECT_EQ(events.Click({450, 300}), &panel->GetTransform().Child(0)->GetObject());
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 0);
  events.Click({320, 300});  // only the lower button is there
  EXPECT_EQ(below, 1);

  group->SetInteractable(false);
  events.Click({450, 300});
  EXPECT_EQ(above, 1);  // the group still covers the lower button: nobody gets it
  EXPECT_EQ(below, 1);

  group->SetBlocksRaycasts(false);
  events.Click({450, 300});
  EXPECT_EQ(below, 2);  // the pointer passes through to what lies below

  // By path, through the same routing.
  group->SetBlocksRaycasts(true);
  group->SetInteractable(true);
  EXPECT_NE(events.ClickPath("Canvas/Panel/Above"), nullptr);
  EXPECT_EQ(above, 2);
  EXPECT_EQ(events.ClickPath("Canvas/Missing"), nullptr);
}

// Canvases of one sorting order stack in the order they were switched on:
// one switched off and on again comes back on top however many came and
// went meanwhile (as pooled labels do), a switched-off one takes no click,
// and a copy of a canvas gets a place of its own.
TEST_F(UiFixture, CanvasesSwitchedOnAgainStackInTheOrderTheyCameBack) {
  auto& events = ui::EventSystem::Of(world);
  constexpr int kLayers = 6;
  // One counter per layer and a last one for the copy made at the end.
  int clicks[kLayers + 1] = {};
  std::vector<engine::Object*> layers;
  for (int i = 0; i < kLayers; ++i) {
    engine::Object* layer = engine::Object::Create("Layer");
    layer->AddComponent<ui::Canvas>();
    layer->AddComponent<ui::RectTransform>();
    MakeButton("Button", {0, 0}, {100, 100}, clicks[i], layer);
    layers.push_back(layer);
  }
  // Clicks the centre, where all the buttons overlap, and returns the index of the first counter
  // that changed, or -1 if none did.
  const auto clicked = [&] {
    const int before[kLayers + 1] = {clicks[0], clicks[1], clicks[2], clicks[3],
                                     clicks[4], clicks[5], clicks[6]};
    events.Click({400, 300});
    for (int i = 0; i <= kLayers; ++i)
      if (clicks[i] != before[i]) return i;
    return -1;
  };
  EXPECT_EQ(clicked(), kLayers - 1) << "the last one switched on";

  layers[1]->SetActive(false);
  layers[1]->SetActive(true);
  EXPECT_EQ(clicked(), 1) << "back on top";
  // Most of them off (their places are given up and the list closes up), then on in another order.
  for (int i : {5, 0, 3, 1, 4}) layers[static_cast<std::size_t>(i)]->SetActive(false);
  EXPECT_EQ(clicked(), 2) << "the only one left";
  // Layer 2 stayed on, so the order from the bottom is now 2, 4, 0, 5, 3. Switching off the top
  // ones in turn must uncover 5, and then 4 once 5 and 0 are off.
  for (int i : {4, 0, 5, 3}) layers[static_cast<std::size_t>(i)]->SetActive(true);
  EXPECT_EQ(clicked(), 3);
  layers[3]->SetActive(false);
  EXPECT_EQ(clicked(), 5);
  layers[5]->SetActive(false);
  layers[0]->SetActive(false);
  EXPECT_EQ(clicked(), 4);

  // The copy's button gets a handler for the last counter. As clicked() returns the lowest index
  // that changed, an answer of 6 also shows that the handler counting for layer 4 did not run.
  engine::Object* copy = engine::Instantiate(*layers[4], nullptr);
  copy->GetTransform().Child(0)->GetObject().GetComponent<ui::Button>()->onClick.Add(
      [&clicks] { ++clicks[kLayers]; });
  EXPECT_EQ(clicked(), kLayers) << "the copy, switched on last";
  copy->SetActive(false);
  EXPECT_EQ(clicked(), 4) << "the original keeps its own place";
}

// Extra handlers on a control's object hear the press beside the control, and do not take the
// click away from it.
TEST_F(UiFixture, EveryHandlerOfTheObjectHearsThePress) {
  int clicks = 0;
  ui::Button* button = MakeButton("Play", {0, 0}, {100, 100}, clicks);
  auto* first = button->GetObject().AddComponent<PressCounter>();
  auto* second = button->GetObject().AddComponent<PressCounter>();
  ui::EventSystem::Of(world).Click({400, 300});
  EXPECT_EQ(clicks, 1) << "the control still takes its click";
  EXPECT_EQ(first->presses, 1);
  EXPECT_EQ(second->presses, 1);
  second->SetEnabled(false);
  ui::EventSystem::Of(world).Click({400, 300});
  EXPECT_EQ(first->presses, 2);
  EXPECT_EQ(second->presses, 1) << "a switched-off handler hears nothing";
}

TEST_F(UiFixture, SwitchedOffRootsAndUnpressableButtonsTakeNoClicks) {
  int clicks = 0;
  auto* b = MakeButton("B", {0, 0}, {100, 100}, clicks);
  auto* root = canvas->AddComponent<ui::UIRoot>();
  auto& events = ui::EventSystem::Of(world);
  // With the root off, nothing on the canvas can be hit, so the click has no receiver at all and
  // returns null.
  root->SetOn(false);
  EXPECT_EQ(events.Click({400, 300}), nullptr);
  root->SetOn(true);
  // The button is still there but takes no click. Setting the flag back is enough to make it work
  // again.
  b->pressable = false;
  events.Click({400, 300});
  EXPECT_EQ(clicks, 0);
  b->pressable = true;
  events.Click({400, 300});
  EXPECT_EQ(clicks, 1);
}

// Closes its own object the moment the pointer is released over it.
class CloseOnRelease : public engine::Component, public ui::PointerHandler {
 public:
  bool WantsPointer(ui::PointerEventType type) const override {
    return type == ui::PointerEventType::Down || type == ui::PointerEventType::Up;
  }
  void OnPointer(ui::PointerEventType type, const ui::PointerEvent& /*e*/) override {
    // DestroyImmediate removes the object while the event system is still handling its release, so
    // the routing must not touch the object after this call returns.
    if (type == ui::PointerEventType::Up) engine::DestroyImmediate(&GetObject());
  }
};

TEST_F(UiFixture, AControlDestroyedByTheReleaseEndsTheRoutingSafely) {
  int clicks = 0;
  MakeButton("Below", {0, 0}, {200, 200}, clicks);
  engine::Object* close = Control("Close", {0, 0}, {100, 100});
  close->AddComponent<CloseOnRelease>();
  // A Ref turns false once its object is destroyed, which a plain pointer could not show.
  engine::Ref<engine::Object> watch = close;
  auto& events = ui::EventSystem::Of(world);
  // Press and release are sent apart here. Close covers the middle of Below, so the press lands on
  // Close and the release ends with nobody clicked.
  events.PointerDown({400, 300});
  events.PointerUp({400, 300});
  EXPECT_FALSE(watch);
  EXPECT_EQ(clicks, 0) << "the release was not over the button when it was pressed";
  // With Close gone, the same point reaches the button below.
  events.Click({400, 300});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, ReleasingOutsideThePressedControlIsNoClick) {
  int clicks = 0;
  MakeButton("B", {0, 0}, {100, 100}, clicks);
  auto& events = ui::EventSystem::Of(world);
  events.PointerDown({400, 300});
  // The button spans 350..450 across, so the release at x = 700 is outside it and the press is
  // dropped without a click.
  events.PointerUp({700, 300});
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiFixture, DragMovesScrollContentWithinItsBounds) {
  auto* view = Control("View", {0, 0}, {200, 200});
  auto* scroll = view->AddComponent<ui::ScrollRect>();
  auto* content = engine::Object::Create("Content", &view->GetTransform());
  auto* crt = content->AddComponent<ui::RectTransform>();
  // Anchor and pivot both sit at the top left, so an anchored position of 0 shows the top of the
  // content, which is the normalized position 1. Content of 600 in a view of 200 leaves 400 to
  // scroll.
  crt->SetAnchors({0, 1}, {0, 1});
  crt->SetPivot({0, 1});
  crt->SetSizeDelta({200, 600});
  scroll->content = crt;
  scroll->horizontal = false;
  auto& events = ui::EventSystem::Of(world);
  EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1.0f);

  events.Drag({400, 300}, {400, 500}, 5);  // pull up by 200 px
  EXPECT_FLOAT_EQ(crt->AnchoredPosition().y, 200.0f);
  // 200 of the 400 are scrolled, and the normalized value counts down from 1 at the top, so it is
  // 0.5.
  EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 0.5f);
  // Pulling 290 further would reach 490, and the content stops at 400. The start at y = 210 is
  // still inside the view, which spans 200..400, as a drag has to begin there.
  events.Drag({400, 210}, {400, 500}, 5);  // past the end
  EXPECT_FLOAT_EQ(crt->AnchoredPosition().y, 400.0f);
  EXPECT_FLOAT_EQ(crt->AnchoredPosition().x, 0.0f);
}

TEST_F(UiFixture, GridLayoutPlacesCellsInRows) {
  auto* grid = engine::Object::Create("Grid", &canvas->GetTransform());
  auto* grt = grid->AddComponent<ui::RectTransform>();
  grt->SetSizeDelta({300, 300});
  auto* layout = grid->AddComponent<ui::GridLayoutGroup>();
  layout->cellSize = {100, 50};
  layout->spacing = {10, 5};
  // The first cell shows which values apply here: 5 from the left and 10 from the top.
  layout->padding = {5, 5, 10, 0};
  std::vector<ui::RectTransform*> cells;
  for (int i = 0; i < 5; ++i)
    cells.push_back(engine::Object::Create("Cell", &grid->GetTransform())->AddComponent<ui::RectTransform>());
  // The cells have to exist by now, since the layout places the children it finds.
  layout->Apply();
  EXPECT_EQ(layout->Columns(5, 300), 2);  // a third column needs 5 + 3 * 100 + 2 * 10 + 5
  // Three columns need exactly 330, so a width that just fits counts as fitting.
  EXPECT_EQ(layout->Columns(5, 330), 3);
  const ui::Rect g = grt->CanvasRect();
  struct Want {
    int i;
    float x, top;
  };
  // Columns start at 5 and 5 + 100 + 10 = 115, rows at 10, 10 + 50 + 5 = 65 and 120. With two
  // columns, cell 4 is the first in the third row.
  for (const Want w : {Want{0, 5, 10}, Want{1, 115, 10}, Want{2, 5, 65}, Want{4, 5, 120}}) {
    const ui::Rect r = cells[static_cast<std::size_t>(w.i)]->CanvasRect();
    EXPECT_FLOAT_EQ(r.x - g.x, w.x) << w.i;
    // Rows are counted from the top while y grows upwards, so the distance is taken between the
    // top edges.
    EXPECT_FLOAT_EQ((g.y + g.height) - (r.y + r.height), w.top) << w.i;
    EXPECT_FLOAT_EQ(r.width, 100.0f);
    EXPECT_FLOAT_EQ(r.height, 50.0f);
  }
}

TEST_F(UiFixture, TogglesInAGroupAndInputFieldLimits) {
  auto* group = canvas->AddComponent<ui::ToggleGroup>();
  auto* a = Control("A", {-100, 0}, {50, 50})->AddComponent<ui::Toggle>();
  auto* b = Control("B", {100, 0}, {50, 50})->AddComponent<ui::Toggle>();
  a->SetGroup(group);
  b->SetGroup(group);
  auto& events = ui::EventSystem::Of(world);
  // A is centred on x = 300 and B on x = 500. Switching B on must switch A off, as the group holds
  // one toggle on at a time.
  events.Click({300, 300});
  EXPECT_TRUE(a->IsOn());
  events.Click({500, 300});
  EXPECT_TRUE(b->IsOn());
  EXPECT_FALSE(a->IsOn());
  events.Click({500, 300});
  EXPECT_TRUE(b->IsOn());  // the group does not allow all off

  auto* field = Control("Name", {0, 200}, {200, 40})->AddComponent<ui::InputField>();
  // The limit counts characters, not bytes: four characters are kept here, which take five bytes
  // because the accented one needs two. Cutting after four bytes would lose the last letter.
  field->characterLimit = 4;
  std::vector<std::string> changes, ends;
  field->onValueChanged.Add([&](const std::string& s) { changes.push_back(s); });
  field->onEndEdit.Add([&](const std::string& s) { ends.push_back(s); });
  events.Click({400, 500});
  EXPECT_TRUE(field->IsFocused());
  events.TypeText("h\xc3\xa9llo");  // five characters, six bytes
  EXPECT_EQ(field->GetText(), "h\xc3\xa9ll");
  // Submitting ends the edit: the field loses its focus and onEndEdit gets the text once, already
  // cut to the limit.
  events.Submit();
  EXPECT_FALSE(field->IsFocused());
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0], "h\xc3\xa9ll");
  // Text typed in one call is reported as one change, not one per character.
  EXPECT_EQ(changes.size(), 1u);
}

// A tag counts only if it is complete and understood. One that is never closed, or has a colour
// that cannot be read, stays in the text as typed.
TEST(RichText, TagsAreStrippedAndBrokenOnesKept) {
  struct Case {
    const char* in;
    const char* plain;
  };
  for (const Case c :
       {Case{"<b>Bold</b> and <color=#ff0000>red</color>", "Bold and red"},
        Case{"<size=20><i>big</i></size>", "big"}, Case{"a < b and <b>unclosed", "a < b and <b>unclosed"},
        Case{"<color=nope>x</color>", "<color=nope>x</color>"}})
    EXPECT_EQ(ui::RichText::Strip(c.in), c.plain) << c.in;
  // Nested tags add up. The runs are A in bold, B in bold and red, and C plain after the closing
  // tag.
  const auto runs = ui::RichText::Parse("<b>A<color=red>B</color></b>C");
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_TRUE(runs[1].bold);
  ASSERT_TRUE(runs[1].color.has_value());
  EXPECT_EQ(runs[1].color->g, 0.0f);
  EXPECT_FALSE(runs[2].bold);
}

}  // namespace

namespace {

// Escape must turn a player's text into something that strips back to the same characters and
// cannot open or close tags of the line around it.
TEST(RichText, APlayersTextEscapedShowsAsTypedAndStylesNothing) {
  struct Case {
    const char* typed;
  };
  // The fourth case already looks escaped. It comes back unchanged only if the ampersand is
  // escaped too, as otherwise it would be shown as a tag.
  for (const Case c : {Case{"<b>bold?</b>"}, Case{"</color><size=90>HUGE"}, Case{"a < b & c > d"},
                       Case{"&lt;b&gt; &amp;"}, Case{"<<>>&&;"}}) {
    // The player's text inside the game's own bold colour tag.
    const std::string line = "<b><color=#FF0000>Ann:</color> " + ui::RichText::Escape(c.typed) + "</b>";
    EXPECT_EQ(ui::RichText::Strip(line), std::string("Ann: ") + c.typed) << c.typed;
    const auto runs = ui::RichText::Parse(line);
    // The two runs are the coloured name and the rest in bold. A tag taken from the player's text
    // would split the rest, end the bold or add a size.
    ASSERT_EQ(runs.size(), 2u) << c.typed;
    EXPECT_TRUE(runs[1].bold);
    EXPECT_FALSE(runs[1].color.has_value());
    EXPECT_FALSE(runs[1].size.has_value());
  }
  EXPECT_EQ(ui::RichText::Strip("1 &lt; 2 &amp;&amp; &gt;"), "1 < 2 && >");
  // An entity needs its closing semicolon, and without it the characters stay as they are.
  EXPECT_EQ(ui::RichText::Strip("&lt &amp x"), "&lt &amp x");  // not entities
}

TEST_F(UiFixture, HoverEntersAndExitsAndSlidersFollowTheDrag) {
  auto* slider = Control("Volume", {0, 0}, {200, 20})->AddComponent<ui::Slider>();
  slider->minValue = 0;
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  std::vector<float> values;
  slider->onValueChanged.Add([&](float v) { values.push_back(v); });
  auto& events = ui::EventSystem::Of(world);
  events.PointerMove({400, 300});
  EXPECT_TRUE(slider->IsHighlighted());
  // The slider is 20 high around y = 300, so y = 100 is well outside and the highlight must go.
  events.PointerMove({400, 100});
  EXPECT_FALSE(slider->IsHighlighted());
  // The slider spans 300..500, so x = 320 stands for 1 and x = 480 for 9 on the scale of 0 to 10.
  events.Drag({320, 300}, {480, 300}, 4);  // from 1/10 to 9/10 of its width
  EXPECT_FLOAT_EQ(slider->Value(), 9.0f);
  ASSERT_FALSE(values.empty());
  // The first reported value is the one at the starting point, so the press itself already sets
  // the slider before the pointer moves.
  EXPECT_FLOAT_EQ(values.front(), 1.0f);
}

// Controls read from a template must behave like those built in code: they can be found by path,
// they are clickable, and they are tied to the groups above them.
TEST_F(UiFixture, TemplatesCarryControlsThatClicksReachByPath) {
  const auto json = nlohmann::json::parse(R"({
    "name": "Popup",
    "components": [{"type": "RectTransform", "fields": {"sizeDelta": [400, 300]}},
                   {"type": "CanvasGroup"}, {"type": "ToggleGroup"}],
    "children": [
      {"name": "Ok", "components": [
         {"type": "RectTransform", "fields": {"anchoredPosition": [0, -100], "sizeDelta": [120, 40]}},
         {"type": "Image", "fields": {"sprite": "button_green", "color": [0, 1, 0, 1]}},
         {"type": "Button", "fields": {"pressable": true}}]},
      {"name": "Sound", "components": [
         {"type": "RectTransform", "fields": {"anchoredPosition": [0, 50], "sizeDelta": [40, 40]}},
         {"type": "Image"}, {"type": "Toggle", "fields": {"groupInParent": true, "isOn": true}}]},
      {"name": "Title", "components": [
         {"type": "RectTransform"}, {"type": "Text", "fields": {"text": "<b>Hello</b>", "raycastTarget": false}}]}]})");
  // The type names in the template can be matched to components only after they are registered, so
  // this comes before FillAsset.
  ui::RegisterComponents();
  engine::Template t;
  engine::ReadContext ctx;
  ASSERT_TRUE(engine::Template::FillAsset(t, json, ctx));
  engine::Object* popup = engine::Instantiate(t, &canvas->GetTransform());
  ASSERT_NE(popup, nullptr);
  auto* ok = popup->GetTransform().Find("Ok")->GetObject().GetComponent<ui::Button>();
  ASSERT_NE(ok, nullptr);
  int clicks = 0;
  ok->onClick.Add([&] { ++clicks; });
  auto& events = ui::EventSystem::Of(world);
  EXPECT_EQ(events.ClickPath("Canvas/Popup/Ok"), &ok->GetObject());
  EXPECT_EQ(clicks, 1);
  auto* sound = popup->GetTransform().Find("Sound")->GetObject().GetComponent<ui::Toggle>();
  // The toggle names no group itself. With groupInParent set it finds the one on the popup, and it
  // keeps the isOn state given in the template.
  EXPECT_EQ(sound->Group(), popup->GetComponent<ui::ToggleGroup>());
  EXPECT_TRUE(sound->IsOn());
  // The text field holds the tags, while DisplayedText returns what is left after they are
  // stripped.
  EXPECT_EQ(popup->GetTransform().Find("Title")->GetObject().GetComponent<ui::Text>()->DisplayedText(),
            "Hello");
  // The whole popup greyed out by its group.
  popup->GetComponent<ui::CanvasGroup>()->SetInteractable(false);
  // The count stays at 1: a group on the parent also stops clicks sent by path, because they take
  // the same route as pointer clicks.
  events.ClickPath("Canvas/Popup/Ok");
  EXPECT_EQ(clicks, 1);
}

}  // namespace
