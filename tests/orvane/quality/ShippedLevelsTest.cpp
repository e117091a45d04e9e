/*
 * Loads the project's own data into a fresh world, fetches the quality configuration through the
 * controller and compares its levels pairwise. The levels must be numbered by position, and view,
 * LOD and culling distances must rise strictly from one to the next. A few switches are then tied
 * to fixed level ranges.
 */
#include <gtest/gtest.h>

#include "engine/core/World.hpp"
#include "engine/data/ProjectSettings.hpp"
#include "engine/data/Resources.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/presentation/QualityController.hpp"

namespace orvane::quality {
namespace {

TEST(ShippedLevelsTest, FiveLevelsFromTheDataHolderGrowWithTheLevelAndTheLowOnesSaveWork) {
  engine::World world;
  engine::World::Scope scope(world);
  engine::ProjectSettings::Load(world);
  // Opened before the configuration is requested, so a warning raised by that request reaches the
  // last check.
  logging::Capture capture;
  QualityConfig* config = QualityController::Instance()->Config();
  ASSERT_NE(config, nullptr) << "the data holder loads it";
  const auto& levels = config->QualityLevelData();
  ASSERT_EQ(levels.size(), 5u);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const QualityLevelParams& p = levels[i].QualityParams;
    EXPECT_EQ(levels[i].QualityLevelId, static_cast<int>(i));
    for (const CullingDistanceInfo& info : p.CameraQuality.CullingInfo())
      EXPECT_GE(info.LayerId, 0) << "every culling layer is a layer of the project";
    // Level 0 has no lower neighbour. The comparison is strict, so two equal neighbours fail as
    // well.
    if (i > 0) {
      const QualityLevelParams& lower = levels[i - 1].QualityParams;
      EXPECT_GT(p.CameraQuality.CameraDistanceFar, lower.CameraQuality.CameraDistanceFar);
      EXPECT_GT(p.CameraQuality.LodDistances.player.LOD0, lower.CameraQuality.LodDistances.player.LOD0);
      EXPECT_GT(p.CameraQuality.LayerCullingDistances.StaticLayersCulling.small,
                lower.CameraQuality.LayerCullingDistances.StaticLayersCulling.small);
    }
    // Comparing two booleans checks both directions: levels 0 and 1 must be Low, and 2 to 4 must
    // not be. Real player shadows start at level 3 in the same way.
    const bool low = i <= 1;
    EXPECT_EQ(p.ParticleQuality.ParticleQuality == ParticleQualityType::Low, low) << i;
    EXPECT_EQ(p.CharacterQuality.ShaderQuality == CharacterShaderQuality::Low, low) << i;
    EXPECT_EQ(p.ShadowsQuality.PlayerShadowType == CharacterShadowType::Real, i >= 3) << i;
  }
  EXPECT_FALSE(levels[0].QualityParams.CameraQuality.CameraBloom);
  EXPECT_FALSE(levels[0].QualityParams.CameraQuality.skyboxEnabled);
  EXPECT_NE(engine::Resources::Load<engine::TextAsset>("AndroidHighQualityDevices"), nullptr);
  EXPECT_FALSE(capture.Contains(logging::Level::Warn, "QualityConfig"));
}

}  // namespace
}  // namespace orvane::quality
