#include "orvane/common/presentation/DeviceQualityDetector.hpp"

#include <cmath>

#include "engine/data/Resources.hpp"
#include "engine/render/Application.hpp"
#include "engine/render/Screen.hpp"

namespace orvane::quality {

namespace {

bool IsListedStrongDevice() {
  const std::string& model = engine::Application::Current().deviceModel;
  // An empty model is found in every text: an unknown device must not get
  // the top level for it.
  if (model.empty()) return false;
  auto list = engine::Resources::Load<engine::TextAsset>(DeviceQualityDetector::kHighQualityDevicesPath);
  return list && list->text.find(model) != std::string::npos;
}

}  // namespace

int DeviceQualityDetector::DetectQualityLevel() {
  if (IsListedStrongDevice()) return 4;
  const engine::Screen& screen = engine::Screen::Current();
  const int width = screen.NativeWidth();
  const int height = screen.NativeHeight();
  const bool tablet = IsTablet();
  if (width >= 2000 || height >= 2000) return tablet ? 2 : 3;
  if (width >= 1700 || height >= 1700) return tablet ? 1 : 2;
  if (width >= 1150 || height >= 1150) return tablet ? 0 : 1;
  return 0;
}

bool DeviceQualityDetector::IsTablet() {
  const engine::Screen& screen = engine::Screen::Current();
  const float dpi = screen.Dpi();
  // A density of 0 makes the diagonal infinite: such a device counts as a tablet.
  const float w = static_cast<float>(screen.Width()) / dpi;
  const float h = static_cast<float>(screen.Height()) / dpi;
  return std::sqrt(w * w + h * h) >= kTabletDiagonalInches;
}

}  // namespace orvane::quality
