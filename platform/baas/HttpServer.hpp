#pragma once
// The backend service over HTTP on a loopback address: POST kDispatchPath
// with a packet, answered with the packet's responses (Protocol.hpp).
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "baas/Service.hpp"

namespace baas {

struct HttpServerDef {
  std::string host = "127.0.0.1";
  int port = 0;  // 0 picks a free port
  // Threads that serve requests once they have arrived whole, body and all;
  // waiting connections hold none of them, however many there are.
  int threads = 64;
  // Longest time from the end of a request's head to the end of its body,
  // and longest wait for the client to take a piece of an answer.
  int readTimeoutSeconds = 10;
  // How long an idle kept-alive connection is held; Stop waits for it.
  int keepAliveSeconds = 2;
  // Longest time from a request's first byte to the end of its headers. A
  // request past either deadline is answered 408 and its connection closed.
  int headerTimeoutSeconds = 10;
};

class HttpServer {
 public:
  HttpServer(std::shared_ptr<Service> service, HttpServerDef def = {});
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Binds and starts serving on a thread of its own; false with `error` set
  // when the address cannot be bound.
  bool Start(std::string& error);
  // Serves on the calling thread until Stop (from another thread or a signal
  // watcher). False when it could not bind.
  bool Run(std::string& error);
  void Stop();
  int Port() const { return port_; }
  std::string Url() const;

 private:
  struct Impl;
  bool Bind(std::string& error);
  std::shared_ptr<Service> service_;
  HttpServerDef def_;
  std::unique_ptr<Impl> impl_;
  std::thread thread_;
  int port_ = 0;
  int listenSocket_ = -1;
};

}  // namespace baas
