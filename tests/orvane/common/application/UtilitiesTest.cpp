/*
 * Pins the results of small helpers for text, rounding, layers, colours, grids, easing and version
 * numbers, mostly with literal inputs and edge values. Most need no engine state. The config and
 * version tests at the end open a world, because the config asset and the running application's
 * version are looked up through it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/World.hpp"
#include "engine/data/Resources.hpp"
#include "engine/render/Application.hpp"
#include "orvane/common/application/ColorUtils.hpp"
#include "orvane/common/application/EaseCurves.hpp"
#include "orvane/common/application/GlobalAppConfig.hpp"
#include "orvane/common/application/GridUtils.hpp"
#include "orvane/common/application/LayerUtils.hpp"
#include "orvane/common/application/MightFormula.hpp"
#include "orvane/common/application/StringUtils.hpp"
#include "orvane/common/application/UIAnimationStep.hpp"
#include "orvane/common/application/VersionUtils.hpp"
#include "orvane/common/values/FloatRounding.hpp"

namespace orvane::common {
namespace {

TEST(StringUtils, PadsWithZerosBeforeTheText) {
  EXPECT_EQ(StringUtils::PadWithZeros(7, 3), "007");
  EXPECT_EQ(StringUtils::PadWithZeros(1234, 3), "1234");
  // Zeros go before the sign and the sign counts towards the width: "-5" has two characters, so
  // one zero is added.
  EXPECT_EQ(StringUtils::PadWithZeros(-5, 3), "0-5");
  EXPECT_EQ(StringUtils::PadWithZeros(5, -2), "5");
}

TEST(FloatRounding, HalvesGoToEven) {
  EXPECT_EQ(FloatRounding::RoundDecimals(2.5f, 0), 2.0f);
  EXPECT_EQ(FloatRounding::RoundDecimals(3.5f, 0), 4.0f);
  // A negative number of decimals is treated as 0, so this does not round to hundreds.
  EXPECT_EQ(FloatRounding::RoundDecimals(3.7f, -2), 4.0f);
  EXPECT_FLOAT_EQ(FloatRounding::RoundDecimals(1.23456f, 2), 1.23f);
}

TEST(LayerUtils, TestsTheLayerBitModulo32) {
  EXPECT_TRUE(LayerUtils::IsInLayerMask(8, 1u << 8));
  // 40 modulo 32 is 8, so the same bit is tested.
  EXPECT_TRUE(LayerUtils::IsInLayerMask(40, 1u << 8));
  EXPECT_FALSE(LayerUtils::IsInLayerMask(9, 1u << 8));
  EXPECT_TRUE(LayerUtils::IsInLayerMask(31, 0x80000000u));
}

TEST(ColorUtils, HexTextBothWays) {
  // 0.5 * 255 is 127.5 and is cut to 127, which is 7F. Alpha is not written.
  EXPECT_EQ(ColorUtils::ToHex({0.5f, 0.5f, 0.5f, 1.0f}), "7F7F7F");
  EXPECT_EQ(ColorUtils::ToHex({2.0f, -1.0f, 1.0f, 0.0f}), "FF00FF");
  const engine::Color c = ColorUtils::FromHex({}, "FF8000");
  EXPECT_EQ(c, (engine::Color{1.0f, 128.0f / 255.0f, 0.0f, 1.0f}));
  const engine::Color fallback{0.1f, 0.2f, 0.3f, 0.4f};
  // Text of the wrong length or with other letters gives the whole fallback, its alpha included.
  EXPECT_EQ(ColorUtils::FromHex(fallback, "FF80"), fallback);
  EXPECT_EQ(ColorUtils::FromHex(fallback, "GG8000"), fallback);
}

// GridUtils reads fieldSize from whatever type it is given, so a local struct is enough.
struct Preset {
  float fieldSize = 10.0f;
};

TEST(GridUtils, RoundsUpToWholeCells) {
  const Rect r{1.0f, 2.0f, 25.0f, 30.0f};
  // 25 / 10 is 2.5 and rounds up to 3, while 30 / 10 is exactly 3 and must not become 4.
  EXPECT_EQ(GridUtils::ColumnCount(Preset{}, r), 3);
  EXPECT_EQ(GridUtils::RowCount(Preset{}, r), 3);
  EXPECT_EQ(GridUtils::SnapRectToCells(r, 10.0f), (Rect{1.0f, 2.0f, 30.0f, 30.0f}));
  // A cell size of zero gives one column instead of a division by zero.
  EXPECT_EQ(GridUtils::ColumnCount(Preset{0.0f}, r), 1);
}

TEST(MightFormula, DefenseAndCriticalsStretchTheRating) {
  // 100 / (1 - 0.5) * 10 is 2000. The 5 has no effect while the fourth argument is 0.
  EXPECT_FLOAT_EQ(MightFormula::Compute(100.0f, 0.5f, 10.0f, 0.0f, 5.0f, 1.0f), 2000.0f);
  // A defense of 1.5 would turn the divisor negative. The result matches a limit of 0.999: 1 /
  // 0.001 is 1000.
  EXPECT_FLOAT_EQ(MightFormula::Compute(1.0f, 1.5f, 1.0f, 0.0f, 9.0f, 1.0f), 1000.0f);
  EXPECT_FLOAT_EQ(MightFormula::Compute(1.0f, 0.0f, 1.0f, 0.5f, 3.0f, 2.0f), 4.0f);
}

TEST(UIAnimationStep, AppliesOnlyTheFlaggedChanges) {
  UIAnimationState s;
  s.fade = true;
  s.scale = true;
  s.startAlpha = 0.0f;
  s.endAlpha = 1.0f;
  s.startScale = glm::vec3(1.0f);
  s.endScale = glm::vec3(3.0f);
  float alpha = -1.0f;
  glm::vec3 position(5.0f), scale(0.0f);
  // Scale runs from 1 to 3, so a quarter of the way is 1.5. Move is not flagged, so position must
  // keep its 5.
  UIAnimationStep::Apply(s, 0.25f, {&alpha, &position, &scale});
  EXPECT_FLOAT_EQ(alpha, 0.25f);
  EXPECT_EQ(position, glm::vec3(5.0f));
  EXPECT_EQ(scale, glm::vec3(1.5f));
  s.move = true;
  s.endPosition = glm::vec2(4.0f, 8.0f);
  UIAnimationStep::Apply(s, 0.5f, {&alpha, &position, &scale});
  // The start position was never set and counts as zero, so halfway to (4, 8) is (2, 4). The old z
  // of 5 becomes 0.
  EXPECT_EQ(position, glm::vec3(2.0f, 4.0f, 0.0f));
  // Beyond either end it stays at that end.
  UIAnimationStep::Apply(s, 1.5f, {&alpha, &position, &scale});
  EXPECT_FLOAT_EQ(alpha, 1.0f);
  EXPECT_EQ(position, glm::vec3(4.0f, 8.0f, 0.0f));
  UIAnimationStep::Apply(s, -2.0f, {&alpha, &position, &scale});
  EXPECT_EQ(scale, glm::vec3(1.0f));
}

TEST(EaseCurves, BothCurvesRunFromZeroToOneAndClampOutside) {
  struct Case {
    float t, inOut, out;
  };
  // Halfway, the first curve is at 0.5 and the second at sin(pi / 4), about 0.7071.
  for (const Case& c : {Case{-1.0f, 0.0f, 0.0f}, Case{0.0f, 0.0f, 0.0f}, Case{0.5f, 0.5f, 0.70710677f},
                        Case{1.0f, 1.0f, 1.0f}, Case{2.0f, 1.0f, 1.0f}}) {
    EXPECT_NEAR(EaseCurves::EaseInOutSine(c.t), c.inOut, 1e-6f) << c.t;
    EXPECT_NEAR(EaseCurves::EaseOutSine(c.t), c.out, 1e-6f) << c.t;
  }
}

TEST(VersionUtils, IndexesDottedVersions) {
  struct Case {
    const char* version;
    int index;
  };
  // The parts weigh 1000000, 10000, 100 and 1, so "1.2.3" is 1000000 + 20000 + 300. Missing parts
  // count as zero and a fifth is ignored.
  for (const Case& c : {Case{"1.2.3", 1020300}, Case{"2.10", 2100000}, Case{"1.2.3.4", 1020304},
                        Case{"1.2.3.4.5", 1020304}, Case{"3", 3000000}}) {
    EXPECT_EQ(VersionUtils::IndexVersion(c.version), c.index) << c.version;
  }
  for (const Case& c :
       {Case{"1.2.3", 1020300}, Case{"1.0", 1000000}, Case{"1.2.0.4", 1020004}, Case{"1.2.3.4", 1020304}}) {
    EXPECT_EQ(VersionUtils::VersionFromIndex(c.index), c.version);
  }
  // With a suffix the version is first filled up to four parts; without one it stays as given.
  EXPECT_EQ(VersionUtils::FullVersion("1.2.3", "b"), "1.2.3.0.b");
  EXPECT_EQ(VersionUtils::FullVersion("1.2.3", ""), "1.2.3");
}

TEST(GlobalAppConfig, ShippedAssetOrAnEmptyOne) {
  {
    engine::World world;
    engine::World::Scope scope(world);
    EXPECT_EQ(GlobalAppConfig::Instance().Version(), "1.0.0");
    EXPECT_EQ(GlobalAppConfig::Instance().IndexedVersion(), 1000000);
    EXPECT_EQ(&GlobalAppConfig::Instance(), &GlobalAppConfig::Instance());
  }
  engine::World world;
  engine::World::Scope scope(world);
  // The folder does not exist, so no asset can load. Instance returns a reference and therefore
  // has to supply an empty config, still under its usual name.
  engine::Resources::Current().SetDataRoot(std::filesystem::temp_directory_path() / "orv-no-such-data");
  EXPECT_EQ(GlobalAppConfig::Instance().Version(), "");
  EXPECT_EQ(GlobalAppConfig::Instance().Name(), "GlobalAppConfig");
}

TEST(VersionUtils, BuildNameSuffixesOnTheRunningVersion) {
  engine::World world;
  engine::World::Scope scope(world);
  GlobalAppConfig& config = GlobalAppConfig::Instance();
  EXPECT_EQ(config.Name(), "GlobalAppConfig");
  config.SetVersion("1.2.3");
  EXPECT_EQ(config.IndexedVersion(), 1020300);
  EXPECT_EQ(config.FullVersion(), "1.2.3");
  config.SetIndexedVersion(1020300);
  EXPECT_EQ(config.Version(), "1.2.3");
  // The build's version counts, not the config asset's.
  engine::Application::Current().version = "1.2.3";
  // A different version in the config, so that reading the wrong source would show.
  config.SetVersion("9.9");
  EXPECT_EQ(VersionUtils::CurrentIndexedVersion(), 1020300);
  engine::Application::Current().version = "2.0";
  EXPECT_EQ(VersionUtils::CurrentIndexedVersion(), 2000000) << "a changed version is read again";
  engine::Application::Current().version = "1.2.3";
  // The first flag adds the version index. The second adds the name in the third argument, or
  // "android" when that is empty.
  EXPECT_EQ(VersionUtils::BuildNameSuffix(true, true, ""), "_1020300_android");
  EXPECT_EQ(VersionUtils::BuildNameSuffix(false, true, "universal"), "_universal");
  EXPECT_EQ(VersionUtils::BuildNameSuffix(false, false, "universal"), "");
}

}  // namespace
}  // namespace orvane::common
