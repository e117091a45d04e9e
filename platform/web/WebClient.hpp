#pragma once
// The world's web facility: HTTP(S) requests with a time-out on worker
// threads (a local site's answer is read on the main thread at the next
// delivery, so it lands on the same frame every run), results on the main
// thread, the internet reachability state, and
// opening addresses in the store or browser (recorded, never launched: this
// build has no browser to hand them to).
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/World.hpp"
#include "web/Reachability.hpp"
#include "web/Texture.hpp"
#include "web/WebRequest.hpp"
#include "web/WebSettings.hpp"

namespace web {

// The blocking form's answer.
struct WebResponse {
  int status = 0;
  std::string body;
  std::string error;  // empty on success
  bool Ok() const { return error.empty(); }
};

class WebClient {
 public:
  // Settings from data/Web/WebSettings.json.
  WebClient();
  explicit WebClient(WebSettings settings);
  ~WebClient();
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  // The current world's client.
  static WebClient& Get();

  using DoneFn = std::function<void(const WebRequest&)>;
  // Starts a request. Poll the handle each frame, or pass `onDone`, which
  // runs on the main thread while the world delivers messages (never inside
  // this call). Needs a current world.
  std::shared_ptr<WebRequest> Download(std::string url, RequestDef def = {}, DoneFn onDone = {});
  std::shared_ptr<WebRequest> PostForm(std::string url, std::vector<FormField> fields, RequestDef def = {},
                                       DoneFn onDone = {});
  // Blocks the caller until done or timed out; for short checks only.
  WebResponse DownloadBlocking(std::string_view url, RequestDef def = {});

  Reachability InternetReachability() const { return settings_.reachability; }
  void SetInternetReachability(Reachability r) {
    std::lock_guard lock(mutex_);
    settings_.reachability = r;
  }

  // Records the address as opened; returns false (and records nothing) for an
  // address that is not an http, https or store link.
  bool OpenUrl(std::string_view url);
  const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

  // A downloaded PNG or JPEG within the settings' picture limits.
  DecodeResult DecodePicture(std::span<const std::uint8_t> bytes) const {
    return web::DecodePicture(bytes, PictureLimits{settings_.maxPictureSide, settings_.maxPicturePixels});
  }

  const WebSettings& Settings() const { return settings_; }
  std::size_t PendingCount() const { return inFlight_.size(); }

 private:
  std::shared_ptr<WebRequest> Start(std::shared_ptr<WebRequest> request);
  void EnsureWorkers();
  void WorkerLoop();
  void Deliver();  // main thread, DeliverMessages phase
  void Perform(WebRequest& r, const WebSettings& settings);
  void StopTransfers(bool all);  // all, or those of aborted requests

  WebSettings settings_;
  engine::World* world_ = nullptr;
  engine::World::HookId hook_ = 0;
  std::vector<std::string> openedUrls_;
  std::vector<std::shared_ptr<WebRequest>> inFlight_;  // main thread only
  std::vector<std::shared_ptr<WebRequest>> local_;     // main thread only: a local site answers these

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<WebRequest>> queue_;
  std::vector<std::shared_ptr<WebRequest>> finished_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
  // Transfers under way, so an abort or shutdown need not wait for a time-out.
  struct Active {
    WebRequest* request;
    void* client;  // the transfer's HTTP client
  };
  std::mutex activeMutex_;
  std::vector<Active> active_;
};

}  // namespace web
