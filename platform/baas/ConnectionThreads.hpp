#pragma once
// The HTTP server's workers: each connection gets a thread of its own, so an
// idle or slow connection only ever holds itself, never a worker another
// player needs. Beyond `maxThreads` connections wait for a thread to finish.
#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace baas {

class ConnectionThreads final : public httplib::TaskQueue {
 public:
  explicit ConnectionThreads(std::size_t maxThreads);
  ~ConnectionThreads() override;

  void enqueue(std::function<void()> connection) override;
  // Waits until every connection has been served.
  void shutdown() override;

 private:
  void Serve(std::function<void()> connection);

  const std::size_t maxThreads_;
  std::mutex mutex_;
  std::condition_variable finished_;
  std::deque<std::function<void()>> waiting_;
  std::size_t running_ = 0;
};

}  // namespace baas
