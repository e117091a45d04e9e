#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "analytics/AnalyticsLog.hpp"
#include "engine/core/World.hpp"
#include "orvane/common/settings/CommonSaveManager.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"

namespace orvane::gralmok {

// A world on the virtual clock with the shipped data holder's save and
// analytics sinks kept in memory.
class AnalyticsFixture : public ::testing::Test {
 protected:
  AnalyticsFixture() {
    const auto folder = std::filesystem::path(::testing::TempDir()) / "game_analytics";
    log_ = &world_.EmplaceService<analytics::AnalyticsLog>(analytics::AnalyticsLogDef{folder, false});
  }

  PlayerSaveHolder& Save() { return *PlayerSaveManager::Instance()->SaveHolder(); }
  common::GameplayStatistics& Statistics() { return Save().GameStatistics(); }
  void Advance(float seconds, float step = 0.05f) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += step) world_.Step(step);
  }

  // The stream's lines as objects, without the envelope and without the game
  // analytics package's session start, which the dispatcher's creation sends.
  std::vector<nlohmann::json> Lines(analytics::Stream stream) const {
    std::vector<nlohmann::json> lines;
    for (const std::string& line : log_->Lines(stream)) {
      nlohmann::json j = nlohmann::json::parse(line);
      if (j["type"] == "start") continue;
      for (const char* key : {"service", "frame", "time", "beforeStart"}) j.erase(key);
      lines.push_back(std::move(j));
    }
    return lines;
  }

  engine::World world_;
  engine::World::Scope scope_{world_};
  analytics::AnalyticsLog* log_ = nullptr;
};

}  // namespace orvane::gralmok
