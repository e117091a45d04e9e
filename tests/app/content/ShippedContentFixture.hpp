// A client world as the game's start makes it, for the tests that load the
// shipped scenes, templates and actions.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/AnimationComponents.hpp"
#include "engine/audio/AudioComponents.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/ProjectSettings.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Scenes.hpp"
#include "engine/data/StoredSettings.hpp"
#include "engine/render/RenderComponents.hpp"
#include "engine/ui/UiComponents.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/game/input/GameInputComponents.hpp"

namespace shipped_content {

// The engine's component types, the project's layers and axes, settings kept
// in memory.
class ShippedContentTest : public ::testing::Test {
 protected:
  ShippedContentTest() {
    engine::RegisterAnimationComponents();
    engine::RegisterAudioComponents();
    engine::RegisterRenderComponents();
    engine::ui::RegisterComponents();
    orvane::gralmok::EnsureGameInputComponents();
    engine::ProjectSettings::Load(world_);
    world_.Service<engine::StoredSettings>();
  }

  void LoadScene(const std::string& name) {
    engine::Scenes::Of(world_).Load(name);
    world_.Step(0.0f);  // a single load happens at the end of a frame
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_.Step(1.0f / 30.0f);
  }
  void RunFor(float seconds) { Frames(static_cast<int>(seconds * 30.0f + 0.5f)); }
  std::filesystem::path DataRoot() { return engine::Resources::Of(world_).DataRoot(); }

  logging::Capture log_;
  engine::World world_;
  engine::World::Scope scope_{world_};
};

template <class T>
int CountOf() {
  std::vector<T*> all;
  engine::FindAll(all, true);
  return static_cast<int>(all.size());
}

}  // namespace shipped_content
