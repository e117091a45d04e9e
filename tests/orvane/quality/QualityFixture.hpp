#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/ProjectSettings.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/QualitySettings.hpp"
#include "orvane/common/presentation/QualityController.hpp"
#include "orvane/common/settings/SettingsPrefsManager.hpp"

namespace orvane::quality::testing {

// A world with the project's layers, a main camera at the origin and a
// quality configuration made in code: level i has id i.
class QualityFixture : public ::testing::Test {
 protected:
  QualityFixture() : scope_(world_) {
    engine::ProjectSettings::Load(world_);
    // Chosen before: the controller keeps it rather than detecting one.
    common::SettingsPrefsManager::setSelectedQuality(2);
    config_ = std::make_shared<QualityConfig>();
    for (int i = 0; i < 5; ++i) {
      quality::QualityLevelData level;
      level.QualityLevelId = i;
      level.Name = "Level " + std::to_string(i);
      config_->qualityLevels.push_back(level);
    }
    QualityController::Instance()->config = config_;
    camera_ = engine::Object::Create("Main Camera")->AddComponent<engine::Camera>();
    camera_->GetObject().SetTag(engine::Camera::kMainCameraTag);
  }
  QualityLevelParams& Level(int i) {
    return config_->qualityLevels[static_cast<std::size_t>(i)].QualityParams;
  }
  void SetLevel(int i) { engine::QualitySettings::Current().SetLevel(i); }
  void Steps(float seconds, float dt = 0.02f) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += dt) world_.Step(dt);
  }

  engine::World world_;
  engine::World::Scope scope_;
  std::shared_ptr<QualityConfig> config_;
  engine::Camera* camera_ = nullptr;
};

}  // namespace orvane::quality::testing
