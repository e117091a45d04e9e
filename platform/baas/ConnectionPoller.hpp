#pragma once
// The HTTP server's connections: one thread watches every open connection
// (epoll) and reads each request's head, and a Content-Length body, as its
// bytes arrive, within a deadline; only a request that has arrived is handed
// to one of a few worker threads. A client trickling its headers, or idle
// between requests, so costs a socket, never a thread another player needs.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace baas {

struct ConnectionPollerDef {
  std::size_t workers = 64;
  // From a connection's first byte of a request (or its opening) to the end
  // of the request's head, and its Content-Length body.
  std::chrono::milliseconds headerDeadline{10000};
  // How long a kept-alive connection may sit idle between requests.
  std::chrono::milliseconds keepAlive{2000};
  // A worker's longest wait for one piece of a body it reads itself (a
  // chunked one), or for the client to take a piece of the answer.
  std::chrono::milliseconds readTimeout{10000};
  // A head longer than this is handed over as it is, for the parser to refuse.
  std::size_t maxHeadBytes = 16 * 1024;
  // A Content-Length body up to this size is read before the hand-over; the
  // worker reads no more than this past the head of any request.
  std::size_t maxBodyBytes = 2 * 1024 * 1024;
  // Written to a connection whose request did not arrive in time, before it is closed.
  std::string timeoutAnswer;
};

// One client connection, as the poller and then one worker hold it.
struct PolledConnection {
  int socket = -1;
  std::string pending;  // bytes read but not yet taken by the parser
  std::size_t taken = 0;
  bool started = false;  // a byte of the next request has arrived
  std::chrono::steady_clock::time_point deadline;
};

// The parser's view of a connection during one request: the bytes the
// poller read first, then the socket, with at most `budget` bytes past them.
class PolledStream final : public httplib::Stream {
 public:
  PolledStream(PolledConnection& c, std::chrono::milliseconds timeout, std::size_t budget)
      : c_(c), timeout_(timeout), budget_(budget) {}
  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* ptr, std::size_t size) override;
  ssize_t write(const char* ptr, std::size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  socket_t socket() const override { return c_.socket; }

 private:
  PolledConnection& c_;
  std::chrono::milliseconds timeout_;
  std::size_t budget_;
};

class ConnectionPoller {
 public:
  // Serves one request of the connection; true when the connection stays open for another.
  using Serve = std::function<bool(PolledConnection&)>;
  ConnectionPoller(ConnectionPollerDef def, Serve serve);
  ~ConnectionPoller();
  ConnectionPoller(const ConnectionPoller&) = delete;
  ConnectionPoller& operator=(const ConnectionPoller&) = delete;

  // Takes a newly accepted socket; it is closed when its connection ends.
  void Add(int socket);
  // Closes every connection and waits for the requests being served.
  void Stop();
  std::size_t Open() const;

 private:
  // Watches the connection for its next request, or hands it over when
  // that has arrived already.
  void Watch(PolledConnection* c);
  void PollLoop();
  void WorkLoop();
  // Reads what arrived.
  enum class Read { Open, PeerClosed, Failed };
  Read ReadArrived(PolledConnection& c);
  // The request in `pending` has arrived as far as the poller reads it.
  bool Arrived(const PolledConnection& c) const;
  void HandOver(PolledConnection* c);
  void CloseExpired();
  void Close(PolledConnection* c);

  ConnectionPollerDef def_;
  Serve serve_;
  int epoll_ = -1;
  int wake_ = -1;  // an eventfd that stops the poll loop
  bool stopping_ = false;
  mutable std::mutex mutex_;
  std::condition_variable work_;
  std::deque<PolledConnection*> ready_;
  std::unordered_map<PolledConnection*, bool> all_;  // every open connection: true while a worker has it
  std::thread poller_;
  std::vector<std::thread> workers_;
};

}  // namespace baas
