/*
 * Checks small UI components that turn a value into something visible: an index into a sprite or
 * an active object, strings into button texts, a level into a row of pips. The fixture gives each
 * test a World of its own. Results are read straight after each call without stepping a frame, so
 * the components have to apply a change at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/game/ui/ButtonController.hpp"
#include "orvane/game/ui/ImageSwitch.hpp"
#include "orvane/game/ui/ObjectSwitch.hpp"
#include "orvane/game/ui/SkillLevelBar.hpp"

namespace orvane::gralmok {
namespace {

// The order of the members matters: scope_ refers to world_, so the world must be built before it
// and destroyed after it.
class SwitchesTest : public ::testing::Test {
 protected:
  engine::World world_;
  engine::World::Scope scope_{world_};
};

TEST_F(SwitchesTest, ImageSwitchClampsWrapsAndSwitchesOffForAnEmptyEntry) {
  engine::Object* o = engine::Object::Create("Gender");
  auto* image = o->AddComponent<engine::ui::Image>();
  // The switch is never handed an image; it has to find the one on its own object.
  auto* s = o->AddComponent<ImageSwitch>();
  s->sprites = {"male", "", "female"};
  // With three entries the valid positions are 0 to 2, so 5 is stored as 2 and -1 as 0. Position 1
  // has an empty name, which keeps the index but disables the image.
  struct Case {
    int set, stored;
    const char* sprite;
    bool enabled;
  } cases[] = {{5, 2, "female", true}, {-1, 0, "male", true}, {1, 1, "male", false}};
  for (const Case& c : cases) {
    s->SetValue(c.set);
    EXPECT_EQ(s->Value(), c.stored) << c.set;
    EXPECT_EQ(image->Enabled(), c.enabled) << c.set;
    // For the empty entry only the disabled state counts, so the sprite named in that row is not
    // compared.
    if (c.enabled) {
      EXPECT_EQ(image->sprite, c.sprite) << c.set;
    }
  }
  // SetValue clamps but SwitchNext wraps, so the step from 2 leads to 0. It also has to leave the
  // image enabled with the right sprite after the empty entry.
  s->SetValue(2);
  s->SwitchNext();
  EXPECT_EQ(s->Value(), 0);
  EXPECT_EQ(image->sprite, "male");

  // Without entries there is no last position to clamp to and no count to wrap by, so the index
  // must fall back to 0 and the old sprite stays.
  s->sprites.clear();
  s->SetValue(3);
  s->SwitchNext();
  EXPECT_EQ(s->Value(), 0) << "an empty list shows nothing";
  EXPECT_EQ(image->sprite, "male");
}

TEST_F(SwitchesTest, ObjectSwitchKeepsExactlyOneObjectActiveAndSkipsEmptyEntries) {
  auto* s = engine::Object::Create("Switch")->AddComponent<ObjectSwitch>();
  std::vector<engine::Object*> objects;
  for (int i = 0; i < 4; ++i) objects.push_back(engine::Object::Create("Option" + std::to_string(i)));
  // The gap at position 2 moves the last object to position 4, so positions and object numbers
  // differ from there on. The string from active() has one digit per real object and none for the
  // gap.
  s->objects = {objects[0], objects[1], engine::Ref<engine::Object>(), objects[2], objects[3]};
  const auto active = [&] {
    std::string on;
    for (engine::Object* o : objects) on += o->ActiveSelf() ? '1' : '0';
    return on;
  };
  s->SetValue(1);
  EXPECT_EQ(active(), "0100");
  s->SetValue(9);
  EXPECT_EQ(s->Value(), 4);
  EXPECT_EQ(active(), "0001");
  s->SwitchNext();
  EXPECT_EQ(active(), "1000");
  s->SetValue(1);
  s->SwitchNext();
  EXPECT_EQ(s->Value(), 2) << "the empty entry is a position of its own";
  EXPECT_EQ(active(), "0000");
}

TEST_F(SwitchesTest, ButtonControllerSetsItsTextsAndLogsTheMissingOnes) {
  engine::Object* o = engine::Object::Create("Buy");
  auto* button = o->AddComponent<engine::ui::Button>();
  auto* c = o->AddComponent<ButtonController>();
  auto* title = engine::Object::Create("Title")->AddComponent<engine::ui::Text>();
  c->title = title;
  // The capture has to exist before the calls whose messages it counts. Only the title is
  // assigned, so the single SetValue call below meets a missing text and logs its error twice.
  logging::Capture capture;
  const engine::Color red{1, 0, 0, 1};
  c->SetTitle("Buy", red);
  EXPECT_EQ(title->text, "Buy");
  EXPECT_EQ(title->color, red);
  c->SetValue("100", red);
  EXPECT_EQ(capture.Count(logging::Level::Error, "Button value is NULL!"), 2u);
  EXPECT_EQ(capture.Count("Button title is NULL!"), 0u);
  EXPECT_EQ(c->GetButton(), button);
  c->HideButton();
  EXPECT_FALSE(o->ActiveSelf());
  c->ShowButton();
  EXPECT_TRUE(o->ActiveSelf());
}

TEST_F(SwitchesTest, SkillLevelBarShowsPipsUpToTheLevelAndTheNextOneInGreen) {
  auto* bar = engine::Object::Create("Level")->AddComponent<SkillLevelBar>();
  auto* label = engine::Object::Create("Label")->AddComponent<engine::ui::Text>();
  bar->levelLabel = label;
  std::vector<engine::ui::Image*> pips;
  for (int i = 0; i < 10; ++i) {
    pips.push_back(engine::Object::Create("Pip")->AddComponent<engine::ui::Image>());
    bar->levelPips.push_back(pips.back());
  }
  const engine::Color white{}, green{0, 1, 96.0f / 255.0f, 1};
  // One character per pip: a dot for a disabled one, w or g for the two expected colours, and a
  // question mark that exposes any other tint in the failure text.
  const auto state = [&] {
    std::string s;
    for (const engine::ui::Image* p : pips)
      s += !p->Enabled() ? '.' : p->color == white ? 'w' : p->color == green ? 'g' : '?';
    return s;
  };
  // The green pip is the one after the level: level 3 lights three white and the fourth green. At
  // 10 there is no next pip, and at -2 none is lit, though the label still prints the raw number.
  struct Case {
    int level;
    bool upgrade;
    const char* pips;
    const char* label;
  } cases[] = {{3, true, "wwwg......", "3 / 10"},
               {3, false, "www.......", "3 / 10"},
               {10, true, "wwwwwwwwww", "10 / 10"},
               {0, true, "g.........", "0 / 10"},
               {-2, true, "..........", "-2 / 10"}};
  // The rows share one bar, so each also checks that the previous state is cleared: the fourth
  // pip, green after the first row, must be off after the second.
  for (const Case& c : cases) {
    if (c.upgrade)
      bar->SetCurrentLevelWithUpgrade(c.level);
    else
      bar->SetCurrentLevel(c.level);
    EXPECT_EQ(state(), c.pips) << c.level;
    EXPECT_EQ(label->text, c.label) << c.level;
  }
}

}  // namespace
}  // namespace orvane::gralmok
