#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"
#include "web/WebRequest.hpp"

namespace orvane::gralmok {

class ActiveInHouseAd;
class GlobalInHouseAdConfig;

// Fetches what the in-house adverts need: the document, whose text goes to
// whoever listens, and the pictures, which are stored under the persistent
// data folder and reported to their advert. Each download is a routine that
// looks at its web request once per frame. Lives on the in-house adverts
// controller's object.
class InHouseAdDownloadController : public engine::Component {
 public:
  void LoadConfig(const std::string& url);
  // Fetches graphicsUrl + "/" + target game + "/" + fileName into the
  // advert's picture folder. Names that are not one path part each are
  // refused (logged); a picture already on its way is not asked for twice.
  void TryToDownloadImage(const std::shared_ptr<ActiveInHouseAd>& advert, const std::string& fileName);
  // Stops every download; a stopped one writes and reports nothing.
  void StopAllDownloads();
  // Android builds keep downloads in the device backup as they are.
  static void DisableIOSBackupFlag(const std::filesystem::path&) {}

  engine::Routine DownloadConfig(std::string url);
  engine::Routine DownloadImg(std::weak_ptr<ActiveInHouseAd> advert, std::string url, std::string fileName);

  // Whether a picture download for this file is under way.
  bool IsDownloading(const std::filesystem::path& picturePath) const;
  std::size_t RunningDownloads() const { return running_.size(); }

  // The document's base address for pictures; set by the in-house adverts
  // controller, which owns the asset.
  GlobalInHouseAdConfig* globalConfig = nullptr;

  engine::Callbacks<const std::string&> OnConfigDownloaded;
  engine::Callbacks<> OnConfigDownloadFailed;

 private:
  struct Running {
    engine::RoutineHandle routine;
    std::shared_ptr<web::WebRequest> request;
    std::filesystem::path picturePath;  // empty for the document
  };
  Running& Track(std::filesystem::path picturePath);
  void Untrack(const web::WebRequest* request);
  static bool Failed(const web::WebRequest& request);

  std::vector<Running> running_;
};

}  // namespace orvane::gralmok
