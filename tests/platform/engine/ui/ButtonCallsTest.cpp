/*
 * Checks that a press on a button calls methods by name on other components. Listener writes what
 * it was asked to do into a shared list, which SetUp empties, and the tests compare that list with
 * the bound calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/ui/ButtonCalls.hpp"

namespace {

namespace ui = engine::ui;
using uitest::UiFixture;

std::vector<std::string> heard;

class Listener : public engine::Component {
 public:
  void Ping() { heard.push_back(GetObject().Name() + ".Ping"); }
  void Leave() {
    heard.push_back(GetObject().Name() + ".Leave");
    // The object destroys itself from inside the call, so the calls after it in the list must
    // still run.
    engine::Destroy(&GetObject());
  }
};
// Makes the type and its two methods known by name, as the bindings hold only text.
ENGINE_COMPONENT(Listener);
ENGINE_METHOD(Listener, Ping);
ENGINE_METHOD(Listener, Leave);

struct ButtonCallsTest : UiFixture {
  int clicks = 0;
  ui::Button* button = nullptr;
  ui::ButtonCalls* calls = nullptr;
  Listener* a = nullptr;
  Listener* b = nullptr;
  void SetUp() override {
    UiFixture::SetUp();
    heard.clear();
    button = MakeButton("Privacy", {0, 0}, {100, 40}, clicks);
    a = engine::Object::Create("A")->AddComponent<Listener>();
    b = engine::Object::Create("B")->AddComponent<Listener>();
    calls = button->GetObject().AddComponent<ui::ButtonCalls>();
  }
  void Bind(std::vector<ui::ButtonCall> list) {
    // The list is replaced while the component is off, so it is complete when the component is
    // switched on.
    calls->SetEnabled(false);
    calls->calls = std::move(list);
    calls->SetEnabled(true);
  }
};

TEST_F(ButtonCallsTest, AClickCallsEachBoundMethodInOrderAndSkipsWhatCannotBeCalled) {
  Bind({{engine::Ref<engine::Component>(a), "Ping"},
        {engine::Ref<engine::Component>(b), "NoSuchMethod"},
        {engine::Ref<engine::Component>(), "Ping"},
        {engine::Ref<engine::Component>(b), "Ping"}});
  button->Press();
  EXPECT_EQ(heard, (std::vector<std::string>{"A.Ping", "B.Ping"}));
  EXPECT_EQ(clicks, 1) << "the button's own handlers still run";

  calls->SetEnabled(false);
  button->Press();
  EXPECT_EQ(heard.size(), 2u) << "a disabled binding calls nothing";
}

TEST_F(ButtonCallsTest, ATargetDestroyedByAClickIsSkippedOnTheNext) {
  Bind({{engine::Ref<engine::Component>(a), "Leave"}, {engine::Ref<engine::Component>(b), "Ping"}});
  button->Press();
  EXPECT_EQ(heard, (std::vector<std::string>{"A.Leave", "B.Ping"}));
  // The step lets the destruction finish, which leaves the first binding without a target.
  world.Step(0.1f);
  button->Press();
  EXPECT_EQ(heard.back(), "B.Ping");
  EXPECT_EQ(heard.size(), 3u);
}

}  // namespace
