/*
 * Gives UI tests a fresh world with a root canvas, and helpers that hang image-backed rectangles
 * and buttons below it. SetUp runs before each test body, so the canvas exists by the time a
 * helper uses it as the default parent.
 */
#pragma once
// A canvas over an 800 by 600 screen and quick controls on it.
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace uitest {

namespace ui = engine::ui;

struct UiFixture : ::testing::Test {
  engine::World world;
  // Declared after the world so that it is destroyed first; objects are created without naming a
  // world, so the scope has to be in place before SetUp.
  engine::World::Scope scope{world};
  engine::Object* canvas = nullptr;

  void SetUp() override {
    engine::Screen::Of(world).SetDisplay(800, 600, 160.0f);
    canvas = engine::Object::Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    canvas->AddComponent<ui::RectTransform>();
  }
  // A control at the canvas's centre offset by `at`, of size `size`.
  engine::Object* Control(const char* name, glm::vec2 at, glm::vec2 size, engine::Object* parent = nullptr) {
    auto* o = engine::Object::Create(name, &(parent ? parent : canvas)->GetTransform());
    auto* rt = o->AddComponent<ui::RectTransform>();
    rt->SetAnchoredPosition(at);
    rt->SetSizeDelta(size);
    o->AddComponent<ui::Image>();
    return o;
  }
  ui::Button* MakeButton(const char* name, glm::vec2 at, glm::vec2 size, int& clicks,
                         engine::Object* parent = nullptr) {
    auto* b = Control(name, at, size, parent)->AddComponent<ui::Button>();
    // The counter is captured by reference and must outlive every click on the button.
    b->onClick.Add([&clicks] { ++clicks; });
    return b;
  }
};

}  // namespace uitest
