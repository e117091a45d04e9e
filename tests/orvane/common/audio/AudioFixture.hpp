/*
 * Gives audio tests a world whose clock moves only when a test steps it. MakeManager wires a
 * manager to its sources but runs no frame, so the derived fixtures follow it with a zero-length
 * step to let it start. Results are then read from the sources or from Audio().
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/StoredSettings.hpp"
#include "orvane/common/audio/SoundManager.hpp"
#include "orvane/common/settings/SettingsPrefsManager.hpp"

namespace orvane::common {

// A world with a sound manager as the Arena carries it: its listener, the
// ambience source and two interface sources, each on an object of its own.
class AudioFixture : public ::testing::Test {
 protected:
  AudioFixture() : scope_(world_) { world_.Service<engine::StoredSettings>(); }

  SoundManager* MakeManager() {
    engine::Object* o = engine::Object::Create("SoundManager");
    guiA = Source("GuiA", o);
    guiB = Source("GuiB", o);
    ambient = Source("Ambient", o);
    manager = o->AddComponent<SoundManager>();
    manager->guiSourceA = guiA;
    manager->guiSourceB = guiB;
    manager->ambientSource = ambient;
    return manager;
  }
  engine::AudioSource* Source(const char* name, engine::Object* parent = nullptr) {
    engine::Object* o = engine::Object::Create(name, parent ? &parent->GetTransform() : nullptr);
    return o->AddComponent<engine::AudioSource>();
  }
  void RunFor(float seconds, float frame = 0.1f) {
    // Adding 0.5 rounds to the nearest frame count, so a quotient of 2.9999 gives 3 frames, not 2.
    const int frames = static_cast<int>(seconds / frame + 0.5f);
    for (int i = 0; i < frames; ++i) world_.Step(frame);
  }
  engine::AudioSystem& Audio() { return engine::AudioSystem::Of(world_); }

  // Declared before scope_, which is built from it and has to be destroyed first.
  engine::World world_;
  engine::World::Scope scope_;
  SoundManager* manager = nullptr;
  engine::AudioSource* guiA = nullptr;
  engine::AudioSource* guiB = nullptr;
  engine::AudioSource* ambient = nullptr;
};

}  // namespace orvane::common
