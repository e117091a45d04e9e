/*
 * Downloads the advert configuration and pictures, each in a routine that polls its request once a
 * frame and has an entry in running_. The routine adds the entry with its request before it first
 * waits, and the starting method then adds the routine's handle, so StopAllDownloads can abort the
 * one and stop the other. Configuration text leaves through OnConfigDownloaded, while a picture is
 * written to disk and then announced to its advert.
 */
#include "orvane/game/adverts/InHouseAdDownloadController.hpp"

#include <algorithm>

#include "engine/core/ComponentType.hpp"
#include "engine/data/Files.hpp"
#include "log/Log.hpp"
#include "orvane/game/adverts/ActiveInHouseAd.hpp"
#include "orvane/game/adverts/GlobalInHouseAdConfig.hpp"
#include "web/WebClient.hpp"

namespace orvane::gralmok {
namespace {

constexpr std::string_view kTag = "ads";

}  // namespace

ENGINE_COMPONENT(InHouseAdDownloadController);

void InHouseAdDownloadController::LoadConfig(const std::string& url) {
  // The count shows whether the new entry is still there: a request already done at the first
  // check is untracked before StartRoutine returns, and back() would then be another download or
  // nothing.
  const std::size_t before = running_.size();
  const engine::RoutineHandle handle = StartRoutine(DownloadConfig(url));
  // The routine registered itself before its first wait.
  if (running_.size() > before) running_.back().routine = handle;
}

void InHouseAdDownloadController::TryToDownloadImage(const std::shared_ptr<ActiveInHouseAd>& advert,
                                                     const std::string& fileName) {
  if (!advert || !advert->config) return;
  const std::string& game = advert->config->targetGameName;
  // Both names become parts of a local path as well as of the address, so they are checked before
  // either is built.
  if (!engine::Files::IsSafePart(game) || !engine::Files::IsSafePart(fileName)) {
    logging::Error(kTag, "In-house advert {}: picture '{}' of '{}' is not a plain file name; not downloaded",
                   advert->config->iD, fileName, game);
    return;
  }
  // Stops the same picture from being fetched twice at once. Finished downloads are not
  // remembered, so a later call fetches it again.
  if (IsDownloading(advert->GetPicturePath(fileName))) return;
  const std::string base = globalConfig ? globalConfig->graphicsUrl : std::string();
  if (base.empty()) {
    logging::Error(kTag, "In-house adverts: no picture address; '{}' of '{}' is not downloaded", fileName,
                   game);
    return;
  }
  // The count matters here too, because DownloadImg ends without an entry when the advert gives no
  // picture path.
  const std::size_t before = running_.size();
  const engine::RoutineHandle handle =
      StartRoutine(DownloadImg(advert, base + "/" + game + "/" + fileName, fileName));
  // The routine registered itself before its first wait.
  if (running_.size() > before) running_.back().routine = handle;
}

void InHouseAdDownloadController::StopAllDownloads() {
  std::vector<Running> stopping;
  // Emptied before anything is stopped, so a change to running_ during the loop does not disturb
  // the list being walked.
  stopping.swap(running_);
  for (Running& r : stopping) {
    if (r.request) r.request->Abort();
    if (r.routine) StopRoutine(r.routine);
  }
}

bool InHouseAdDownloadController::IsDownloading(const std::filesystem::path& picturePath) const {
  return std::any_of(running_.begin(), running_.end(), [&](const Running& r) {
    // Configuration downloads are tracked with an empty path and must not match a picture.
    return !r.picturePath.empty() && r.picturePath == picturePath;
  });
}

// The reference holds only until running_ next changes, so callers use it within the same
// statement.
InHouseAdDownloadController::Running& InHouseAdDownloadController::Track(std::filesystem::path picturePath) {
  Running& r = running_.emplace_back();
  r.picturePath = std::move(picturePath);
  return r;
}

void InHouseAdDownloadController::Untrack(const web::WebRequest* request) {
  std::erase_if(running_, [request](const Running& r) { return r.request.get() == request; });
}

bool InHouseAdDownloadController::Failed(const web::WebRequest& request) {
  if (request.Error().empty()) return false;
  logging::Error(kTag, "Error downloading image: {} error: {}", request.Url(), request.Error());
  return true;
}

// Takes the address by value, because the routine can outlive the string given to LoadConfig.
engine::Routine InHouseAdDownloadController::DownloadConfig(std::string url) {
  const std::shared_ptr<web::WebRequest> request = web::WebClient::Get().Download(std::move(url));
  Track({}).request = request;
  while (!request->IsDone()) co_await engine::WaitFrame{};
  // Done before the callbacks, so a listener that calls StopAllDownloads does not stop the very
  // routine that is calling it.
  Untrack(request.get());
  if (!request->Error().empty()) {
    OnConfigDownloadFailed.Invoke();
    Failed(*request);
  } else {
    OnConfigDownloaded.Invoke(request->Text());
  }
}

engine::Routine InHouseAdDownloadController::DownloadImg(std::weak_ptr<ActiveInHouseAd> advert,
                                                         std::string url, std::string fileName) {
  std::filesystem::path path;
  std::filesystem::path root;
  std::filesystem::path folder;
  // The paths are copied before the first wait and the advert is held only weakly: the download
  // does not keep it alive, yet can still store the file if it goes away meanwhile.
  if (const std::shared_ptr<ActiveInHouseAd> ad = advert.lock()) {
    path = ad->GetPicturePath(fileName);
    root = ad->GetGraphicsRoot();
    folder = ad->GetPictureFolder();
  }
  if (path.empty()) co_return;
  const std::shared_ptr<web::WebRequest> request = web::WebClient::Get().Download(std::move(url));
  Track(path).request = request;
  while (!request->IsDone()) co_await engine::WaitFrame{};
  Untrack(request.get());
  if (Failed(*request)) co_return;
  // A folder that cannot be made is only logged; the write below decides whether the download
  // failed.
  for (const std::filesystem::path& f : {root, folder})
    if (const engine::FileStatus made = engine::Files::CreateFolders(f); !made.Ok())
      logging::Error(kTag, "{}", made.error);
  const std::string_view bytes(reinterpret_cast<const char*>(request->Bytes().data()),
                               request->Bytes().size());
  if (const engine::FileStatus written = engine::Files::WriteAtomically(path, bytes); !written.Ok()) {
    logging::Error(kTag, "{}", written.error);
    co_return;
  }
  DisableIOSBackupFlag(path);
  // Announced only after the write succeeded, so the advert does not list a picture whose file was
  // not stored. If the advert is gone, the file simply stays on disk.
  if (const std::shared_ptr<ActiveInHouseAd> ad = advert.lock()) ad->AddLoadedPicture(fileName);
  logging::Info(kTag, "<color='yellow'> Success downloading image </color>: {} error: {}", request->Url(),
                request->Error());
}

}  // namespace orvane::gralmok
