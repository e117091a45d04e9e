#include "rooms/RoomHostThread.hpp"

#include <pthread.h>

#include <chrono>

#include "rooms/EnetServerTransport.hpp"

namespace rooms {

std::unique_ptr<RoomHostThread> RoomHostThread::Start(const RoomHostDef& def) {
  auto transport = std::make_unique<EnetServerTransport>(def.port, def.server.maxPeers, def.bind,
                                                         def.maxPerAddress, def.addressShares);
  if (!transport->Ok()) return nullptr;
  std::unique_ptr<RoomHostThread> host(new RoomHostThread());
  host->socket_ = transport.get();
  host->port_ = transport->Port();
  host->server_ = std::make_unique<RoomServer>(def.server, std::move(transport));
  host->thread_ = std::thread([h = host.get()] { h->Run(); });
  return host;
}

RoomHostThread::~RoomHostThread() { Stop(); }

void RoomHostThread::Stop() {
  if (!thread_.joinable()) return;
  stop_ = true;
  socket_->Wake();
  thread_.join();
  server_->Shutdown();
}

void RoomHostThread::Run() {
  // Named so that an operator (top -H) or a profile tells the hosts apart
  // from the process's other threads.
  pthread_setname_np(pthread_self(), "rooms-host");
  while (!stop_) {
    const auto turn = std::chrono::steady_clock::now();
    server_->Update();
    if (callsWaiting_) RunCalls();
    // It sleeps on its socket until traffic, a timer, a call or Stop wakes it.
    socket_->EndTurn(turn, server_->WaitMilliseconds());
  }
  RunCalls();
}

void RoomHostThread::RunCalls() {
  std::lock_guard<std::mutex> lock(mutex_);
  for (const auto* fn : calls_) (*fn)(*server_);
  callsRun_ += calls_.size();
  calls_.clear();
  callsWaiting_ = false;
  done_.notify_all();
}

void RoomHostThread::Call(const std::function<void(RoomServer&)>& fn) {
  if (!thread_.joinable() || stop_) {
    fn(*server_);
    return;
  }
  std::unique_lock<std::mutex> lock(mutex_);
  calls_.push_back(&fn);
  const std::uint64_t ticket = callsRun_ + calls_.size();
  callsWaiting_ = true;
  socket_->Wake();
  done_.wait(lock, [&] { return callsRun_ >= ticket; });
}

}  // namespace rooms
