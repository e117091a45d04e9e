#include <gtest/gtest.h>

#include "UiFixture.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Text.hpp"

namespace {

namespace ui = engine::ui;
using uitest::UiFixture;

struct DropdownFixture : UiFixture {
  ui::Dropdown* dropdown = nullptr;
  ui::Text* caption = nullptr;
  std::vector<int> changes;

  void SetUp() override {
    UiFixture::SetUp();
    // 200 by 40 at the screen's centre: 300..500 x 280..320.
    engine::Object* o = Control("Quality", {0, 0}, {200, 40});
    auto* label = engine::Object::Create("Label", &o->GetTransform());
    label->AddComponent<ui::RectTransform>()->Stretch();
    caption = label->AddComponent<ui::Text>();
    caption->raycastTarget = false;
    dropdown = o->AddComponent<ui::Dropdown>();
    dropdown->AddOptions({"Low", "Medium", "High"});
    dropdown->onValueChanged.Add([this](int i) { changes.push_back(i); });
  }
};

TEST_F(DropdownFixture, AClickOpensTheListAndAClickOnAnItemChoosesIt) {
  auto& events = ui::EventSystem::Of(world);
  EXPECT_EQ(dropdown->Value(), 0);
  EXPECT_EQ(caption->text, "Low");
  events.ClickPath("Canvas/Quality");
  ASSERT_TRUE(dropdown->IsExpanded());
  // Items hang below the control, one control's height each: "High" at 180..220.
  EXPECT_NE(events.ClickPath("Canvas/Dropdown List/Item 2"), nullptr);
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->Value(), 2);
  EXPECT_EQ(dropdown->OptionText(dropdown->Value()), "High");
  EXPECT_EQ(caption->text, "High");
  EXPECT_EQ(changes, std::vector<int>{2});

  // Open again: a click beside the list closes it and chooses nothing; the
  // same item again changes nothing.
  events.Click({400, 300});
  ASSERT_TRUE(dropdown->IsExpanded());
  events.Click({700, 50});
  EXPECT_FALSE(dropdown->IsExpanded());
  events.Click({400, 300});
  events.Click({400, 200});
  EXPECT_EQ(changes, std::vector<int>{2});
  world.Step(0.1f);  // closed lists are gone at the end of the frame
  EXPECT_EQ(canvas->GetTransform().Find("Dropdown List"), nullptr);
  events.Click({400, 300});  // left open: the world's end takes the list too
  EXPECT_TRUE(dropdown->IsExpanded());
}

TEST_F(DropdownFixture, IndicesAreClampedAndOptionsCanBeReplaced) {
  struct Case {
    int set;
    int value;
  };
  for (const Case c : {Case{1, 1}, Case{7, 2}, Case{-3, 0}}) {
    dropdown->SetValue(c.set);
    EXPECT_EQ(dropdown->Value(), c.value) << c.set;
  }
  EXPECT_EQ(changes, (std::vector<int>{1, 2, 0}));
  dropdown->SetValueWithoutNotify(2);
  EXPECT_EQ(caption->text, "High");
  EXPECT_EQ(changes.size(), 3u);
  EXPECT_EQ(dropdown->OptionText(3), "");
  EXPECT_EQ(dropdown->OptionText(-1), "");

  dropdown->ClearOptions();
  EXPECT_EQ(dropdown->Value(), -1);
  EXPECT_EQ(caption->text, "");
  ui::EventSystem::Of(world).Click({400, 300});
  EXPECT_FALSE(dropdown->IsExpanded());  // nothing to choose from
  dropdown->AddOptions({"Wolf", "Bear"});
  EXPECT_EQ(dropdown->Value(), 0);
  EXPECT_EQ(caption->text, "Wolf");
}

}  // namespace
