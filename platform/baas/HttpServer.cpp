#include "baas/HttpServer.hpp"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdlib>
#include <string_view>

#include "baas/ConnectionPoller.hpp"
#include "log/Log.hpp"

namespace baas {

namespace {

// The listening thread hands each accepted socket straight to the poller.
struct RunAtOnce final : httplib::TaskQueue {
  void enqueue(std::function<void()> task) override { task(); }
  void shutdown() override {}
};

// A whole answer, in the service's form, after which the connection is closed.
std::string ClosingAnswer(int status, std::string_view statusText, int reasonCode, std::string_view message) {
  const std::string body = FailureText(status, reasonCode, message);
  return "HTTP/1.1 " + std::to_string(status) + " " + std::string(statusText) +
         "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace

struct HttpServer::Impl {
  // The library parses and answers; the poller decides when a request has
  // arrived and which thread serves it.
  struct PolledServer final : httplib::Server {
    ConnectionPoller* poller = nullptr;
    bool process_and_close_socket(socket_t sock) override {
      poller->Add(sock);
      return true;
    }
    bool ServeOne(PolledStream& stream) {
      bool closed = false;
      return process_request(stream, false, closed, nullptr) && !closed;
    }
  };
  PolledServer server;
  std::unique_ptr<ConnectionPoller> poller;
};

HttpServer::HttpServer(std::shared_ptr<Service> service, HttpServerDef def)
    : service_(std::move(service)), def_(std::move(def)), impl_(std::make_unique<Impl>()) {
  Impl::PolledServer& s = impl_->server;
  ConnectionPollerDef polling;
  polling.workers = static_cast<std::size_t>(std::max(1, def_.threads));
  polling.headDeadline = std::chrono::seconds(std::max(1, def_.headerTimeoutSeconds));
  polling.bodyDeadline = std::chrono::seconds(std::max(1, def_.readTimeoutSeconds));
  polling.keepAlive = std::chrono::seconds(std::max(1, def_.keepAliveSeconds));
  polling.writeTimeout = std::chrono::seconds(std::max(1, def_.readTimeoutSeconds));
  polling.maxBodyBytes = limit::kMaxRequestBytes;
  polling.refusals.late =
      ClosingAnswer(408, "Request Timeout", reason::kBadRequest, "request not received in time");
  polling.refusals.tooLarge =
      ClosingAnswer(413, "Payload Too Large", reason::kRequestTooLarge, "request too large");
  polling.refusals.malformed =
      ClosingAnswer(400, "Bad Request", reason::kBadRequest, "request framing not understood");
  polling.refusals.headTooLong =
      ClosingAnswer(431, "Request Header Fields Too Large", reason::kBadRequest, "request head too long");
  impl_->poller =
      std::make_unique<ConnectionPoller>(polling, [&s](PolledStream& stream) { return s.ServeOne(stream); });
  s.poller = impl_->poller.get();
  s.new_task_queue = [] { return new RunAtOnce; };
  s.set_payload_max_length(limit::kMaxRequestBytes);
  s.set_read_timeout(def_.readTimeoutSeconds, 0);
  s.set_write_timeout(def_.readTimeoutSeconds, 0);
  s.set_keep_alive_max_count(100000);
  s.set_keep_alive_timeout(std::max(1, def_.keepAliveSeconds));
  s.set_tcp_nodelay(true);
  s.set_socket_options([this](socket_t sock) {
    int yes = 1;
    ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (listenSocket_ < 0) listenSocket_ = sock;  // the first socket made is the listening one
  });
  Service* svc = service_.get();
  s.Post(std::string(kDispatchPath),
         [svc](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& read) {
           // The body has arrived whole and within the cap by the time the request
           // is served (the poller refuses it otherwise); the cap is kept here too.
           std::string body;
           body.reserve(1024);  // a packet without a document fits, in one allocation
           bool tooLarge = false;
           const bool whole = read([&](const char* data, std::size_t size) {
             tooLarge = body.size() + size > limit::kMaxRequestBytes;
             if (!tooLarge) body.append(data, size);
             return !tooLarge;
           });
           if (!whole) {
             // The connection is closed after this: the rest of the body is never read as requests.
             const int status = tooLarge ? 413 : 400;
             res.status = status;
             res.set_header("Connection", "close");
             res.set_content(FailureText(status, tooLarge ? reason::kRequestTooLarge : reason::kBadRequest,
                                         tooLarge ? "request too large" : "request body not understood"),
                             "application/json");
             return;
           }
           int httpStatus = 200;
           // Moved in rather than set_content's copy: answers carry 20 KB saves.
           res.body = svc->HandleBody(body, req.remote_addr, httpStatus);
           res.set_header("Content-Type", "application/json");
           res.status = httpStatus;
         });
  s.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    if (!res.body.empty()) return;  // the service's own failure answer
    // Oversized bodies and unknown paths still get an answer in the service's form.
    const int reasonCode = res.status == 413 ? reason::kRequestTooLarge : reason::kBadRequest;
    res.set_content(
        FailureText(res.status, reasonCode, res.status == 413 ? "request too large" : "no such resource"),
        "application/json");
  });
}

HttpServer::~HttpServer() { Stop(); }

bool HttpServer::Bind(std::string& error) {
  httplib::Server& s = impl_->server;
  if (def_.host != "127.0.0.1" && def_.host != "localhost" && def_.host != "::1") {
    // Plain HTTP carries session tokens and passwords; beyond this machine it
    // belongs behind a TLS-terminating proxy.
    logging::Warn("baas", "listening on {} without TLS: keep it behind a TLS proxy", def_.host);
  }
  if (def_.port == 0) {
    port_ = s.bind_to_any_port(def_.host);
  } else {
    port_ = s.bind_to_port(def_.host, def_.port) ? def_.port : -1;
  }
  if (port_ <= 0) {
    error = "cannot listen on " + def_.host + ":" + std::to_string(def_.port);
    port_ = 0;
    return false;
  }
  // The library listens with a queue of five: a crowd connecting at once
  // would have its attempts dropped and retried a second or more later.
  if (listenSocket_ >= 0) ::listen(listenSocket_, SOMAXCONN);
  return true;
}

bool HttpServer::Start(std::string& error) {
  if (!Bind(error)) return false;
  thread_ = std::thread([this] { impl_->server.listen_after_bind(); });
  // Stop only takes effect on a running server, so wait until it runs.
  while (!impl_->server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  logging::Info("baas", "backend serving on {}", Url());
  return true;
}

bool HttpServer::Run(std::string& error) {
  if (!Bind(error)) return false;
  logging::Info("baas", "backend serving on {}", Url());
  return impl_->server.listen_after_bind();
}

void HttpServer::Stop() {
  impl_->server.stop();
  if (thread_.joinable()) thread_.join();
  impl_->poller->Stop();
}

std::string HttpServer::Url() const { return "http://" + def_.host + ":" + std::to_string(port_); }

}  // namespace baas
