/*
 * Gives each connection a detached thread up to a cap, queues the rest for threads that finish,
 * and keeps count and queue under one mutex.
 */
#include "baas/ConnectionThreads.hpp"

#include <algorithm>
#include <thread>

namespace baas {

// A cap of 0 becomes 1; otherwise every connection would queue with no thread to take it.
ConnectionThreads::ConnectionThreads(std::size_t maxThreads)
    : maxThreads_(std::max<std::size_t>(1, maxThreads)) {}

ConnectionThreads::~ConnectionThreads() { shutdown(); }

void ConnectionThreads::enqueue(std::function<void()> connection) {
  std::lock_guard lock(mutex_);
  if (running_ >= maxThreads_) {
    waiting_.push_back(std::move(connection));
    return;
  }
  ++running_;
  std::thread([this, c = std::move(connection)]() mutable { Serve(std::move(c)); }).detach();
}

void ConnectionThreads::Serve(std::function<void()> connection) {
  for (;;) {
    connection();
    std::lock_guard lock(mutex_);
    if (waiting_.empty()) {
      --running_;
      // Notified under the lock: shutdown may destroy this object as soon as it sees zero.
      finished_.notify_all();
      return;
    }
    // The count stays unchanged because this thread keeps its slot for the next connection.
    connection = std::move(waiting_.front());
    waiting_.pop_front();
  }
}

void ConnectionThreads::shutdown() {
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [this] { return running_ == 0 && waiting_.empty(); });
}

}  // namespace baas
