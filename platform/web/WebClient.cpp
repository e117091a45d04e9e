/*
 * Performs web requests in the background and hands over their results from a hook on the world's
 * message phase. A request is queued for worker threads, or set aside when a local site covers its
 * address; either way one blocking transfer fills its pending fields, which delivery moves to the
 * visible ones before the callback. mutex_ guards the queue and the finished list, activeMutex_
 * the clients in use. Starting and delivering share the in-flight and local lists without a lock,
 * so both belong on one thread.
 */
#include "web/WebClient.hpp"

#include <httplib.h>

#include <cctype>
#include <chrono>
#include <cmath>

#include "engine/data/Files.hpp"
#include "log/Log.hpp"

namespace web {
namespace {

struct ParsedUrl {
  std::string schemeHostPort;  // "http://host:port"
  std::string path;            // "/a/b?c", at least "/"
};

bool ParseUrl(std::string_view url, ParsedUrl& out, std::string& error) {
  const std::size_t sep = url.find("://");
  if (sep == std::string_view::npos) {
    error = "malformed address";
    return false;
  }
  const std::string_view scheme = url.substr(0, sep);
  if (scheme != "http" && scheme != "https") {
    error = "unsupported scheme '" + std::string(scheme) + "'";
    return false;
  }
  const std::size_t hostStart = sep + 3;
  const std::size_t pathStart = url.find_first_of("/?#", hostStart);
  const std::string_view host = url.substr(
      hostStart, pathStart == std::string_view::npos ? std::string_view::npos : pathStart - hostStart);
  if (host.empty() || host.find_first_of(" \t\r\n@") != std::string_view::npos) {
    error = "malformed address";
    return false;
  }
  out.schemeHostPort = std::string(url.substr(0, hostStart)) + std::string(host);
  std::string path =
      pathStart == std::string_view::npos ? std::string("/") : std::string(url.substr(pathStart));
  if (const std::size_t hash = path.find('#'); hash != std::string::npos) path.resize(hash);
  if (path.empty() || path.front() != '/') path.insert(path.begin(), '/');
  if (path.find_first_of("\r\n") != std::string::npos) {
    error = "malformed address";
    return false;
  }
  out.path = std::move(path);
  return true;
}

// Encodes a form name or value byte by byte: "a b&é" becomes "a+b%26%C3%A9". The bytes are
// unsigned because isalnum is undefined for negative values and kHex needs indexes 0 to 15.
std::string UrlEncode(std::string_view s) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : s) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else if (c == ' ') {
      out.push_back('+');
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
  return out;
}

// Splits 2.5 into 2 seconds and 500000 microseconds. These limit single waits on the socket; the
// GET callbacks in Run check the total.
void SetTimeouts(httplib::Client& c, double seconds) {
  const auto sec = static_cast<time_t>(seconds);
  const auto usec = static_cast<time_t>((seconds - static_cast<double>(sec)) * 1e6);
  c.set_connection_timeout(sec, usec);
  c.set_read_timeout(sec, usec);
  c.set_write_timeout(sec, usec);
}

struct Outcome {
  int status = 0;
  std::string body;
  std::string error;
};

// The local site whose base covers `url`, if any.
const LocalSite* LocalSiteOf(std::string_view url, const WebSettings& settings) {
  for (const LocalSite& site : settings.localSites)
    if (url.starts_with(site.base) && url.size() > site.base.size() + 1 && url[site.base.size()] == '/')
      return &site;
  return nullptr;
}

// Answers an address under a local site's base from its folder, as a web
// server would: 404 for a missing file, and every part of the path must
// name something inside its folder (no "..", no separators), so an address
// never reaches a file outside the site. False when no site covers `url`.
bool ServeLocal(std::string_view url, const WebSettings& settings, Outcome& o) {
  const LocalSite* site = LocalSiteOf(url, settings);
  if (!site) return false;
  std::string_view rest = url.substr(site->base.size() + 1);
  // With no query or fragment, npos keeps the whole rest. If nothing is left, the loop is skipped
  // and the folder itself, not being a regular file, gives 404.
  rest = rest.substr(0, rest.find_first_of("?#"));
  std::filesystem::path file = site->folder;
  while (!rest.empty()) {
    const std::size_t slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    if (!engine::Files::IsSafePart(part)) {
      o.status = 400;
      o.error = "HTTP error 400";
      return true;
    }
    file /= std::string(part);
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
  }
  std::error_code ec;
  const auto size = std::filesystem::is_regular_file(file, ec) ? std::filesystem::file_size(file, ec) : 0;
  if (ec || !std::filesystem::is_regular_file(file, ec)) {
    o.status = 404;
    o.error = "HTTP error 404";
    return true;
  }
  if (size > settings.maxResponseBytes) {
    o.error = "response larger than " + std::to_string(settings.maxResponseBytes) + " bytes";
    return true;
  }
  engine::FileText read = engine::Files::ReadAll(file);
  if (!read.Ok()) {
    o.status = 500;
    o.error = "HTTP error 500";
    return true;
  }
  o.status = 200;
  o.body = std::move(read.text);
  return true;
}

// Lets another thread stop a transfer that is waiting on the network.
struct ActiveRegistry {
  std::function<void(httplib::Client*)> add;
  std::function<void(httplib::Client*)> remove;
};

// Blocks the calling thread until the request ends; failures come back in the Outcome. With
// `aborted` and `registry` null, no other thread can stop it.
Outcome Run(std::string_view url, WebRequest::Method method, const std::vector<FormField>& form,
            const RequestDef& def, const WebSettings& settings, const std::atomic<bool>* aborted,
            const ActiveRegistry* registry = nullptr) {
  Outcome o;
  // A local site answers a form post with its file too, as a service whose
  // answer does not depend on the form would.
  if (ServeLocal(url, settings, o)) {
    if (aborted && aborted->load()) o = Outcome{0, {}, "aborted"};
    return o;
  }
  ParsedUrl parsed;
  if (!ParseUrl(url, parsed, o.error)) return o;
  const double timeout = def.timeoutSeconds > 0 ? def.timeoutSeconds : settings.timeoutSeconds;
  const auto deadline =
      std::chrono::steady_clock::now() +
      std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(timeout));
  httplib::Client client(parsed.schemeHostPort);
  if (!client.is_valid()) {
    o.error = "malformed address";
    return o;
  }
  SetTimeouts(client, timeout);
  client.set_follow_location(true);
  client.enable_server_certificate_verification(true);
  httplib::Headers headers{{"User-Agent", settings.userAgent}};
  for (const auto& [k, v] : def.headers) {
    // A line break would start another header line and a colon would end the name early, so one
    // such header fails the whole request.
    if (k.find_first_of("\r\n:") != std::string::npos || v.find_first_of("\r\n") != std::string::npos) {
      o.error = "invalid header";
      return o;
    }
    headers.emplace(k, v);
  }

  // Declared after `client`, so destroyed before it on every return: the client leaves the
  // registry while it still exists, and StopTransfers, holding the same lock, cannot reach a dead
  // one.
  struct Registration {
    const ActiveRegistry* r;
    httplib::Client* c;
    ~Registration() {
      if (r) r->remove(c);
    }
  } registration{registry, &client};
  if (registry) registry->add(&client);
  // Tested after registering: an earlier abort found no client to stop, while a later one finds it
  // in the list.
  if (aborted && aborted->load()) {
    o.error = "aborted";
    return o;
  }

  bool tooLarge = false;
  bool late = false;
  // Returning false makes the library cancel the transfer; `late` keeps the reason, which the
  // library's error would not tell.
  const auto keepGoing = [&] {
    if (aborted && aborted->load()) return false;
    if (std::chrono::steady_clock::now() > deadline) {
      late = true;
      return false;
    }
    return true;
  };
  httplib::Result result{nullptr, httplib::Error::Unknown};
  if (method == WebRequest::Method::Get) {
    result = client.Get(
        parsed.path, headers,
        [&](const char* data, std::size_t n) {
          // Tested before appending: with a limit of 10 and 8 bytes held, 2 more are taken, but 3
          // end the transfer.
          if (o.body.size() + n > settings.maxResponseBytes) {
            tooLarge = true;
            return false;
          }
          o.body.append(data, n);
          return keepGoing();
        },
        [&](std::uint64_t, std::uint64_t) { return keepGoing(); });
  } else {
    std::string body;
    for (const FormField& f : form) {
      if (!body.empty()) body.push_back('&');
      body += UrlEncode(f.name) + "=" + UrlEncode(f.value);
    }
    result = client.Post(parsed.path, headers, body, "application/x-www-form-urlencoded");
    if (result) o.body = result->body;
    if (o.body.size() > settings.maxResponseBytes) tooLarge = true;
  }

  // Causes known here are tested first, because a transfer they cut short also looks like a plain
  // library failure. Any failure once the deadline has passed counts as a timeout.
  if (aborted && aborted->load()) {
    o.error = "aborted";
  } else if (tooLarge) {
    o.error = "response larger than " + std::to_string(settings.maxResponseBytes) + " bytes";
  } else if (late || (!result && (result.error() == httplib::Error::ConnectionTimeout ||
                                  std::chrono::steady_clock::now() >= deadline))) {
    o.error = fmt::format("timed out after {:g} s", timeout);
  } else if (!result) {
    o.error = "request failed: " + httplib::to_string(result.error());
  } else {
    o.status = result->status;
    if (o.status >= 400) o.error = fmt::format("HTTP error {}", o.status);
  }
  // Drops a partial body; an HTTP error such as 404 has a status and keeps its body.
  if (!o.error.empty() && o.status == 0) o.body.clear();
  return o;
}

}  // namespace

WebClient::WebClient() : WebClient(WebSettings::Load(WebSettings::DefaultFile())) {}

WebClient::WebClient(WebSettings settings) : settings_(std::move(settings)) {}

// Open requests are dropped without callbacks. The flags are set before the wake-up, so idle
// workers leave their wait and busy ones see the abort. Stopping the sockets frees workers blocked
// on the network, which join would otherwise wait for.
WebClient::~WebClient() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    for (auto& r : queue_) r->aborted_ = true;
    for (auto& r : inFlight_) r->aborted_ = true;
  }
  wake_.notify_all();
  StopTransfers(true);
  for (auto& t : workers_) t.join();
  if (world_ && hook_) world_->RemovePhaseHook(hook_);
}

WebClient& WebClient::Get() { return engine::World::Get().Service<WebClient>(); }

std::shared_ptr<WebRequest> WebClient::Download(std::string url, RequestDef def, DoneFn onDone) {
  auto r = std::make_shared<WebRequest>();
  r->url_ = std::move(url);
  r->method_ = WebRequest::Method::Get;
  r->def_ = std::move(def);
  r->onDone_ = std::move(onDone);
  return Start(std::move(r));
}

std::shared_ptr<WebRequest> WebClient::PostForm(std::string url, std::vector<FormField> fields,
                                                RequestDef def, DoneFn onDone) {
  auto r = std::make_shared<WebRequest>();
  r->url_ = std::move(url);
  r->method_ = WebRequest::Method::PostForm;
  r->form_ = std::move(fields);
  r->def_ = std::move(def);
  r->onDone_ = std::move(onDone);
  return Start(std::move(r));
}

std::shared_ptr<WebRequest> WebClient::Start(std::shared_ptr<WebRequest> request) {
  engine::World& world = engine::World::Get();
  if (!world_) {
    world_ = &world;
    hook_ = world.AddPhaseHook(engine::Phase::DeliverMessages, [this] { Deliver(); });
  }
  inFlight_.push_back(request);
  // A local site is this device's own files: its answer needs no worker and
  // comes with the next delivery, so the frame it lands on does not depend
  // on how soon a thread gets to it.
  if (LocalSiteOf(request->url_, settings_)) {
    local_.push_back(request);
    return request;
  }
  EnsureWorkers();
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(request);
  }
  wake_.notify_one();
  return request;
}

// Threads start with the first request that needs the network. A setting of 0 still gives one
// worker, or the queue would never drain.
void WebClient::EnsureWorkers() {
  if (!workers_.empty()) return;
  const int n = std::max(1, settings_.workerThreads);
  for (int i = 0; i < n; ++i) workers_.emplace_back([this] { WorkerLoop(); });
}

// Runs on a worker for network requests and on the delivering thread for local ones. It writes
// only the request's pending fields, so the visible result does not change before Deliver.
void WebClient::Perform(WebRequest& r, const WebSettings& settings) {
  const ActiveRegistry registry{[this, &r](httplib::Client* c) {
                                  std::lock_guard lock(activeMutex_);
                                  active_.push_back({&r, c});
                                },
                                [this](httplib::Client* c) {
                                  std::lock_guard lock(activeMutex_);
                                  std::erase_if(active_, [c](const Active& a) { return a.client == c; });
                                }};
  Outcome o = Run(r.url_, r.method_, r.form_, r.def_, settings, &r.aborted_, &registry);
  r.pendingStatus_ = o.status;
  r.pendingError_ = std::move(o.error);
  r.pendingBody_ = std::move(o.body);
}

void WebClient::WorkerLoop() {
  for (;;) {
    std::shared_ptr<WebRequest> r;
    WebSettings settings;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      r = std::move(queue_.front());
      queue_.pop_front();
      // Copied under the lock, so the transfer can run unlocked on settings that stay the same.
      settings = settings_;
    }
    if (!r->aborted_) Perform(*r, settings);
    std::lock_guard lock(mutex_);
    finished_.push_back(std::move(r));
  }
}

void WebClient::StopTransfers(bool all) {
  std::lock_guard lock(activeMutex_);
  for (const Active& a : active_)
    if (all || a.request->aborted_) static_cast<httplib::Client*>(a.client)->stop();
}

void WebClient::Deliver() {
  StopTransfers(false);
  std::vector<std::shared_ptr<WebRequest>> done;
  {
    std::lock_guard lock(mutex_);
    // Taken before the abort scan below, so a request that a worker skipped as aborted is marked
    // done there and its unfilled pending fields are not delivered.
    done.swap(finished_);
  }
  // Those asked for by the callbacks below wait for the next delivery.
  std::vector<std::shared_ptr<WebRequest>> local;
  local.swap(local_);
  for (auto& r : local) {
    if (r->aborted_) continue;
    Perform(*r, settings_);
    done.push_back(std::move(r));
  }
  // Aborted requests complete at once, whether or not a worker has them.
  for (auto& r : inFlight_)
    if (r->aborted_ && !r->done_) {
      // No callback follows. A worker may still be writing the pending fields, so they are left
      // alone; when it hands the request in, done_ makes the loop below skip it.
      r->done_ = true;
      r->error_ = "aborted";
    }
  for (auto& r : done) {
    if (r->done_) continue;  // completed by Abort above
    r->status_ = r->pendingStatus_;
    r->error_ = std::move(r->pendingError_);
    r->body_ = std::move(r->pendingBody_);
    r->done_ = true;
    if (!r->error_.empty()) logging::Debug("web", "{} failed: {}", r->url_, r->error_);
    if (r->onDone_) {
      // Moved out so that what the callback captured, perhaps the request's own handle, is
      // released after the call.
      auto fn = std::move(r->onDone_);
      fn(*r);
    }
  }
  // Done after the callbacks, which may start requests and append them here; those are not done
  // and stay.
  std::erase_if(inFlight_, [](const auto& r) { return r->done_; });
}

// Bypasses the queue and Deliver, so an abort cannot reach it; the timeout and the size limit
// still apply.
WebResponse WebClient::DownloadBlocking(std::string_view url, RequestDef def) {
  Outcome o = Run(url, WebRequest::Method::Get, {}, def, settings_, nullptr);
  return WebResponse{o.status, std::move(o.body), std::move(o.error)};
}

bool WebClient::OpenUrl(std::string_view url) {
  const bool allowed = url.starts_with("http://") || url.starts_with("https://") ||
                       url.starts_with("market://") || url.starts_with("itms-apps://");
  if (!allowed || url.find_first_of("\r\n") != std::string_view::npos) {
    logging::Warn("web", "refusing to open '{}': not a web or store address", url);
    return false;
  }
  logging::Info("web", "open address {}", url);
  openedUrls_.emplace_back(url);
  return true;
}

}  // namespace web
