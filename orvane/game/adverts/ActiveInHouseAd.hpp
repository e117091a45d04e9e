#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/data/Texture2D.hpp"
#include "orvane/game/adverts/InHouseAdConfig.hpp"
#include "orvane/game/adverts/InHouseAdDisplayData.hpp"

namespace orvane::gralmok {

class InHouseAdDownloadController;

// One advert of the rotation at run time: its record, the player's counters
// for it and the pictures that are on the device. The counters live in the
// player save's in-house advert statistics under the target game's name.
class ActiveInHouseAd : public std::enable_shared_from_this<ActiveInHouseAd> {
 public:
  static constexpr std::string_view CLICKED = "clicked";
  static constexpr std::string_view DISPLAYED = "displayed";
  static constexpr std::string_view NEXT_GRAPHIC_INDEX = "nextGraphic";
  static constexpr std::string_view GRAPHICS_PATH = "AdsGraphics";
  static constexpr std::string_view TOTAL = "total";

  // An empty placeholder.
  ActiveInHouseAd() = default;
  // `record` belongs to the configuration asset and must outlive this.
  ActiveInHouseAd(InHouseAdConfig& record, InHouseAdDownloadController* downloads);

  // Counters from the save, then the pictures looked for again.
  void ReloadState();
  // Finds the pictures on the device anew; a missing one is downloaded
  // unless its download is already under way.
  void CheckPictures();
  // Within every limit (reloads the state first).
  bool CanBeDisplayed();
  void CountDisplay();
  void CountClick();
  void SaveCounters();
  void AdvancePicture();
  // The picture due now, decoded anew; null when there is none on the device
  // or it does not decode (logged).
  std::shared_ptr<engine::Texture2D> GetCurrentPicture();
  static std::shared_ptr<engine::Texture2D> LoadPicture(const std::filesystem::path& path);
  // Once per name: a picture found again or downloaded twice is not doubled.
  void AddLoadedPicture(const std::string& fileName);
  std::string GetTargetUrl() const;

  std::filesystem::path GetGraphicsRoot() const;
  std::filesystem::path GetPictureFolder() const;
  std::filesystem::path GetPicturePath(std::string_view fileName) const;

  bool IsPlaceholder() const { return config == nullptr; }

  InHouseAdConfig* config = nullptr;
  InHouseAdDisplayData displayData;
  std::optional<std::vector<std::string>> loadedGraphics;
  bool areGraphicsReady = false;

 private:
  bool Count(int& counter, std::string_view statistic);

  engine::Ref<InHouseAdDownloadController> downloads_;
};

}  // namespace orvane::gralmok
