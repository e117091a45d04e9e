#pragma once
#include "engine/core/World.hpp"
#include "engine/data/ProjectSettings.hpp"
#include "engine/data/StoredSettings.hpp"
#include "orvane/cloud/backend/CloudFeaturesConfig.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"

namespace shipped_content {

// A client world before its first scene: the project's layers and axes,
// settings in memory, and, as the game without a backend, the cloud layer
// set to start offline.
struct ClientWorld {
  ClientWorld() {
    engine::ProjectSettings::Load(world);
    world.Service<engine::StoredSettings>();
    if (auto* features =
            orvane::common::CommonDataHolder::Instance()->GetConfig<orvane::cloud::CloudFeaturesConfig>())
      features->enableCloudConnect = false;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(1.0f / 30.0f);
  }
  engine::World world;
  engine::World::Scope scope{world};
};

}  // namespace shipped_content
