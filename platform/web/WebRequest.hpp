#pragma once
// One web request. The transfer runs on the web client's worker threads (a
// local site's on the main thread); the result becomes visible on the main
// thread when the client delivers it at the start of a frame, so polling
// IsDone() once per frame is deterministic.
#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace web {

struct FormField {
  std::string name;
  std::string value;
};

// Per-request options, defaults from the client's settings.
struct RequestDef {
  float timeoutSeconds = 0.0f;  // 0: the settings' time-out; covers connecting and the whole body
  std::vector<std::pair<std::string, std::string>> headers;
};

class WebRequest {
 public:
  enum class Method : std::uint8_t { Get, PostForm };

  const std::string& Url() const { return url_; }
  bool IsDone() const { return done_; }
  // Empty on success; otherwise what went wrong (time-out, refused
  // connection, HTTP error status, body too large, aborted).
  const std::string& Error() const { return error_; }
  bool Succeeded() const { return done_ && error_.empty(); }
  int StatusCode() const { return status_; }
  const std::string& Text() const { return body_; }
  std::span<const std::uint8_t> Bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(body_.data()), body_.size()};
  }

  // Gives up the request: it completes with the error "aborted" and its
  // callback does not run. A transfer already under way finishes unseen.
  void Abort() { aborted_ = true; }
  bool Aborted() const { return aborted_; }

 private:
  friend class WebClient;
  std::string url_;
  Method method_ = Method::Get;
  std::vector<FormField> form_;
  RequestDef def_;
  std::function<void(const WebRequest&)> onDone_;

  // Written by a worker, then published to the fields above on the main thread.
  std::atomic<bool> aborted_{false};
  int pendingStatus_ = 0;
  std::string pendingError_;
  std::string pendingBody_;

  bool done_ = false;
  int status_ = 0;
  std::string error_;
  std::string body_;
};

}  // namespace web
