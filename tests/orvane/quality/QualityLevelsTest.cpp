/*
 * Checks how a quality level is chosen and how its settings reach the screen and the camera. On a
 * first start QualityController detects a level from the display and the device model and stores
 * it; a level already stored is kept. Its lookups then give the records of the current level, with
 * fallbacks when there are none. CameraQualityController copies the camera record to the camera
 * when it starts, so those tests fill the records first, then add the component and step the
 * world.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Application.hpp"
#include "engine/render/BloomEffect.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/render/Screen.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/presentation/DeviceQualityDetector.hpp"
#include "orvane/common/presentation/QualityController.hpp"
#include "orvane/common/settings/SettingsPrefsManager.hpp"
#include "orvane/quality/CameraQualityController.hpp"
#include "orvane/quality/ResetCullingMask.hpp"
#include "tests/orvane/quality/QualityFixture.hpp"

namespace orvane::quality {
namespace {

// One row of the table: the display, the model and the stored level go in; the last three fields
// are the expected results.
struct Device {
  const char* what;
  int width, height;
  float dpi;
  std::string model;
  int stored;  // -1: first start
  // Expected both from the controller and in the stored preference.
  int level;
  int screenWidth, screenHeight;
};

TEST(QualityControllerTest, TheFirstStartChoosesAndStoresALevelAndHalvesTheScreenFromLevelTwo) {
  // From level 2 on each side is halved, so 1920x1080 becomes 960x540, while levels 0 and 1 keep
  // the full size. At 1280x720 an unlisted model gets level 1 but "G998" gets 4, so a listed model
  // outweighs the display. In the last row 540.5 and 960.5 go to their even neighbours, 540 and
  // 960.
  const Device devices[] = {
      {"1920x1080 phone", 1920, 1080, 400.0f, "SM-A505F", -1, 2, 960, 540},
      {"10-inch 2560x1600 tablet", 2560, 1600, 301.9f, "SM-T970", -1, 2, 1280, 800},
      {"1280x720 phone", 1280, 720, 300.0f, "SM-J330F", -1, 1, 1280, 720},
      {"listed model inside a longer name", 1280, 720, 300.0f, "G998", -1, 4, 640, 360},
      {"unknown model", 1280, 720, 300.0f, "", -1, 1, 1280, 720},
      {"small phone", 960, 540, 300.0f, "ZZ-1", -1, 0, 960, 540},
      {"stored 0 kept", 1920, 1080, 400.0f, "SM-G998B", 0, 0, 1920, 1080},
      {"halves go to even", 1081, 1921, 400.0f, "ZZ-1", 3, 3, 540, 960},
  };
  for (const Device& d : devices) {
    // A new world for each row gives a new controller and empty preferences; otherwise the level
    // stored by one row would be kept by the next.
    engine::World world;
    engine::World::Scope scope(world);
    // Display, model and stored level have to be in place before the first Instance(), because
    // creating the controller is what reads them.
    engine::Screen::Current().SetDisplay(d.width, d.height, d.dpi);
    engine::Application::Current().deviceModel = d.model;
    if (d.stored >= 0) common::SettingsPrefsManager::setSelectedQuality(d.stored);
    QualityController* controller = QualityController::Instance();
    EXPECT_EQ(controller->QualityLevel(), d.level) << d.what;
    EXPECT_EQ(common::SettingsPrefsManager::getSelectedQuality(), d.level) << d.what;
    EXPECT_EQ(engine::QualitySettings::Current().TargetFrameRate(), 60);
    EXPECT_EQ(engine::Screen::Current().Width(), d.screenWidth) << d.what;
    EXPECT_EQ(engine::Screen::Current().Height(), d.screenHeight) << d.what;
  }
}

TEST(QualityControllerTest, AZeroDensityCountsAsATabletAndAControllerMadeAgainNeverHalvesTwice) {
  engine::World world;
  engine::World::Scope scope(world);
  // With a density of 0 no size in inches can be worked out. The same 1920x1080 counts as a phone
  // at 400 dpi and gets level 2, but as a tablet here it gets 1.
  engine::Screen::Current().SetDisplay(1920, 1080, 0.0f);
  EXPECT_TRUE(DeviceQualityDetector::IsTablet());
  EXPECT_EQ(DeviceQualityDetector::DetectQualityLevel(), 1) << "the tablet column";
  common::SettingsPrefsManager::setSelectedQuality(2);
  // Instance() builds a controller when there is none, so three are made in this test, all at
  // level 2. A second halving would give 480x270.
  engine::DestroyImmediate(&QualityController::Instance()->GetObject());
  QualityController::Instance();
  engine::DestroyImmediate(&QualityController::Instance()->GetObject());
  QualityController::Instance();
  EXPECT_EQ(engine::Screen::Current().Width(), 960);
  EXPECT_EQ(engine::Screen::Current().Height(), 540);
}

class QualityRecordsTest : public testing::QualityFixture {};

TEST_F(QualityRecordsTest, TheCurrentLevelsRecordsAndTheFirstForALevelNoRecordDescribes) {
  Level(1).ParticleQuality.ParticleQuality = ParticleQualityType::High;
  Level(0).ShaderQuality.shaderQuality = ShaderQualityType::low;
  QualityController* controller = QualityController::Instance();
  SetLevel(1);
  EXPECT_EQ(controller->ParticleQualityData().ParticleQuality, ParticleQualityType::High);
  // Leaves records for levels 0 and 1, so level 4 has none. The fallback is record 0, whose low
  // shader quality tells it apart from the default, high.
  config_->qualityLevels.resize(2);
  SetLevel(4);
  EXPECT_EQ(controller->ShaderQualityData().shaderQuality, ShaderQualityType::low) << "the first record";
  ASSERT_NE(controller->CameraQualityData(), nullptr);
}

TEST_F(QualityRecordsTest, AConfigurationWithoutLevelsGivesDefaultsAndOneErrorLine) {
  // The fixture has already created the controller, so this works because the configuration is
  // read at each lookup and not kept from the start.
  config_->qualityLevels.clear();
  QualityController* controller = QualityController::Instance();
  logging::Capture capture;
  // This lookup returns a pointer and can report that there is nothing; the other three return a
  // record with default values.
  EXPECT_EQ(controller->CameraQualityData(), nullptr);
  EXPECT_EQ(controller->ShaderQualityData().shaderQuality, ShaderQualityType::high);
  EXPECT_EQ(controller->ShadowsQualityData().PlayerShadowType, CharacterShadowType::None);
  EXPECT_EQ(controller->CharacterQualityData().ShaderQuality, CharacterShaderQuality::High);
  // Four lookups failed above, yet they share one line, so repeated calls do not flood the log.
  EXPECT_EQ(capture.Count("has no levels"), 1u);
}

class CameraQualityTest : public testing::QualityFixture {};

TEST_F(CameraQualityTest, TheLevelsFarPlaneDistancesBloomAndSkyReachTheCameraOnce) {
  CameraQualityData& camera = Level(3).CameraQuality;
  camera.CameraDistanceFar = 321.0f;
  LayerCullingDistances& d = camera.LayerCullingDistances;
  // The three values go from the largest size class to the smallest: StaticHuge 100, StaticMedium
  // 60, StaticSmall 30. The NPC layers follow the same order.
  d.StaticLayersCulling = {{100.0f, 60.0f, 30.0f}};
  d.NpcLayersCulling = {{90.0f, 50.0f, 25.0f}};
  // One value for three layers: Player, Ally and Enemy.
  d.PlayerLayerCulling = 80.0f;
  d.GroundLayerCulling = 0.0f;
  d.GrassLayerCulling = 20.0f;
  d.ParticleLayerCulling = 35.0f;
  camera.CameraBloom = true;
  camera.skyboxEnabled = false;
  SetLevel(3);
  // A value that no entry uses, so a layer left untouched can be told from one that was set to 0.
  camera_->layerCullDistances.fill(7.0f);
  auto* bloom = camera_->GetObject().AddComponent<engine::BloomEffect>();
  // Starts switched off, so finding it on later shows that the level's setting did it.
  bloom->SetEnabled(false);
  camera_->GetObject().AddComponent<CameraQualityController>();
  world_.Step(0.0f);

  const engine::LayerTable& layers = world_.Layers();
  const std::pair<const char*, float> expected[] = {
      {"StaticHuge", 100.0f}, {"StaticMedium", 60.0f}, {"StaticSmall", 30.0f}, {"NPC", 90.0f},
      {"NPCMedium", 50.0f},   {"NPCSmall", 25.0f},     {"Player", 80.0f},      {"Ally", 80.0f},
      {"Enemy", 80.0f},       {"Ground", 0.0f},        {"Grass", 20.0f},       {"Particle", 35.0f}};
  for (const auto& [name, distance] : expected) {
    const int layer = layers.NameToLayer(name);
    // An unknown name gives -1, which would become a huge index in the cast below, so the test
    // stops here first.
    ASSERT_GE(layer, 0) << name << " is a layer of the project";
    EXPECT_FLOAT_EQ(camera_->layerCullDistances[static_cast<std::size_t>(layer)], distance) << name;
  }
  EXPECT_FLOAT_EQ(camera_->layerCullDistances[0], 0.0f) << "a layer no entry names draws to the far plane";
  EXPECT_FLOAT_EQ(camera_->farClipPlane, 321.0f);
  EXPECT_TRUE(bloom->Enabled());
  // With the skybox disabled the camera clears to a plain colour.
  EXPECT_EQ(camera_->clearFlags, engine::CameraClearFlags::SolidColor);
}

TEST_F(CameraQualityTest, AnUnknownLayerIsDroppedAndLayersEightAndNineAreResetOnce) {
  for (int i = 0; i < 5; ++i) Level(i).CameraQuality.LayerCullingDistances.PlayerLayerCulling = 44.0f;
  // A project without the "Enemy" layer: its entry has index -1.
  ASSERT_TRUE(world_.Layers().SetLayerName(20, "Renamed"));
  // Layer names are turned into indices in this call, so the renaming has to come first. Entry 8
  // is a place in this list, the one for "Enemy", and not layer 8.
  const auto info = Level(2).CameraQuality.CullingInfo();
  EXPECT_EQ(info[8].LayerId, -1);
  // Values other than 0 on the two layers that the reset component clears, so that the clearing
  // can be seen.
  camera_->layerCullDistances[8] = 15.0f;
  camera_->layerCullDistances[9] = 16.0f;
  camera_->GetObject().AddComponent<CameraQualityController>();
  engine::Object* reset = engine::Object::Create("reset");
  reset->AddComponent<ResetCullingMask>();
  Steps(0.1f);
  // The entry for the missing "Enemy" is skipped without stopping the others: "Ally", fed from the
  // same setting, still gets its 44.
  EXPECT_FLOAT_EQ(camera_->layerCullDistances[static_cast<std::size_t>(world_.Layers().NameToLayer("Ally"))],
                  44.0f);
  // Layer 20 had the name "Enemy" before the renaming; no entry matches it any more, so it stays
  // at 0.
  EXPECT_FLOAT_EQ(camera_->layerCullDistances[20], 0.0f);
  EXPECT_FLOAT_EQ(camera_->layerCullDistances[8], 0.0f);
  EXPECT_FLOAT_EQ(camera_->layerCullDistances[9], 0.0f);
  EXPECT_EQ(engine::FindObject("reset"), nullptr) << "it acts once and goes";
}

TEST_F(CameraQualityTest, WithoutLevelDataTheCameraKeepsItsSetUpAndTheErrorIsLogged) {
  config_->qualityLevels.clear();
  // An arbitrary value that must survive: with no record to copy, the controller leaves the camera
  // as it is and logs one error.
  camera_->farClipPlane = 77.0f;
  logging::Capture capture;
  camera_->GetObject().AddComponent<CameraQualityController>();
  world_.Step(0.0f);
  EXPECT_FLOAT_EQ(camera_->farClipPlane, 77.0f);
  EXPECT_EQ(capture.Count("Missing CameraQualityConfig reference."), 1u);
}

}  // namespace
}  // namespace orvane::quality
