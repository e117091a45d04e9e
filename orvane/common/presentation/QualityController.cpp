/*
 * Sets the frame rate, quality level and drawing resolution at creation, then answers requests for
 * the settings of the level in use. The getters go through CurrentLevelData, which reads the
 * engine's level anew and searches the configuration, so a changed level shows at the next call.
 * The native size must be stored and the level set before adjustResolution runs, since it reads
 * both.
 */
#include "orvane/common/presentation/QualityController.hpp"

#include <cmath>

#include "engine/core/Object.hpp"
#include "engine/render/QualitySettings.hpp"
#include "engine/render/Screen.hpp"
#include "log/Log.hpp"
#include "orvane/common/presentation/DeviceQualityDetector.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/common/settings/SettingsPrefsManager.hpp"

namespace orvane::quality {

ENGINE_COMPONENT(QualityController);
ENGINE_TYPE(QualityController);

void QualityController::OnCreate() {
  engine::QualitySettings& settings = engine::QualitySettings::Current();
  settings.SetTargetFrameRate(kTargetFrameRate);
  const engine::Screen& screen = engine::Screen::Current();
  // The display mode, which setting a resolution leaves alone: a controller
  // made again never halves twice.
  nativeWidth = screen.NativeWidth();
  nativeHeight = screen.NativeHeight();
  int level = common::SettingsPrefsManager::getSelectedQuality();
  // -1 stands for no stored choice. The detected level is stored so that later starts reuse it
  // instead of detecting again.
  if (level == -1) {
    level = DeviceQualityDetector::DetectQualityLevel();
    common::SettingsPrefsManager::setSelectedQuality(level);
  }
  settings.SetLevel(level);
  adjustResolution();
}

// A failed search is not remembered but repeated at the next call, so a configuration that reaches
// the holder later is still picked up.
QualityConfig* QualityController::Config() {
  if (config) return config.get();
  common::CommonDataHolder* holder = common::CommonDataHolder::Instance();
  if (!holder) return nullptr;
  for (const common::ScriptableData& entry : holder->GetConfigs(false))
    if (auto found = std::dynamic_pointer_cast<QualityConfig>(entry.SharedAsset())) {
      config = found;
      break;
    }
  return config.get();
}

int QualityController::QualityLevel() const { return engine::QualitySettings::Current().Level(); }

const QualityLevelData* QualityController::CurrentLevelData() {
  QualityConfig* cfg = Config();
  if (!cfg || cfg->qualityLevels.empty()) return nullptr;
  const int level = QualityLevel();
  for (const QualityLevelData& data : cfg->qualityLevels)
    if (data.QualityLevelId == level) return &data;
  // A level without a record of its own takes the first one: with ids 0, 1 and 2 in that order,
  // level 5 uses the record of id 0.
  return &cfg->qualityLevels.front();
}

const QualityLevelParams& QualityController::ParamsOrDefault() {
  if (const QualityLevelData* data = CurrentLevelData()) return data->QualityParams;
  // Reached without a configuration as well as without levels. Consumers may ask often, so the
  // flag limits the error to one line per controller.
  if (!reportedNoLevels_) {
    reportedNoLevels_ = true;
    logging::Error("quality", "The quality configuration has no levels; default settings are used.");
  }
  return defaults_;
}

const CameraQualityData* QualityController::CameraQualityData() {
  const QualityLevelData* data = CurrentLevelData();
  return data ? &data->QualityParams.CameraQuality : nullptr;
}

const ShadowsQualityData& QualityController::ShadowsQualityData() { return ParamsOrDefault().ShadowsQuality; }
const ParticleQualityData& QualityController::ParticleQualityData() {
  return ParamsOrDefault().ParticleQuality;
}
const ShaderQualityData& QualityController::ShaderQualityData() { return ParamsOrDefault().ShaderQuality; }
const CharacterQualityData& QualityController::CharacterQualityData() {
  return ParamsOrDefault().CharacterQuality;
}
const CustomizationQualityData& QualityController::CustomizationQualityData() {
  return ParamsOrDefault().CustomizationQuality;
}

void QualityController::adjustResolution() {
  // Worked out from the native size, so repeated calls do not shrink the picture further and a
  // return to level 1 restores it. At level 2, 1920 by 1080 becomes 960 by 540.
  const bool halve = QualityLevel() >= 2;
  const float factor = halve ? 0.5f : 1.0f;
  // lrint rounds in the current mode, to nearest with halves to even.
  const int width = static_cast<int>(std::lrint(static_cast<float>(nativeWidth) * factor));
  const int height = static_cast<int>(std::lrint(static_cast<float>(nativeHeight) * factor));
  engine::Screen::Current().SetResolution(width, height, true);
}

}  // namespace orvane::quality
