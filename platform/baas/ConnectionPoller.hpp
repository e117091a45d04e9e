#pragma once
// The HTTP server's connections: a few worker threads share one epoll set of
// every open connection. A worker reads what has arrived on a connection,
// without waiting for more, until a whole request (head and body, of stated
// length or chunked) is in; only then does it serve the request, on the same
// thread, and hand the connection back to the set. A client trickling its
// head or its body, or idle between requests, so costs a socket and a buffer,
// never a thread another player needs. Each request must arrive within its
// deadlines; one refused before it is read whole is answered, and its
// connection closed without reading any more of it.
#include <httplib.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "baas/RequestFraming.hpp"

namespace baas {

// What a connection hears before it is closed for a request it did not
// send in full, in time or within the limits: whole HTTP answers.
struct ConnectionRefusals {
  std::string late;         // the request did not arrive by its deadline
  std::string tooLarge;     // its body runs past the cap
  std::string malformed;    // its framing cannot be read
  std::string headTooLong;  // its head runs past the longest head
};

struct ConnectionPollerDef {
  std::size_t workers = 64;
  // From a request's first byte to the end of its head.
  std::chrono::milliseconds headDeadline{10000};
  // From the end of a request's head to the end of its body.
  std::chrono::milliseconds bodyDeadline{10000};
  // How long a kept-alive connection may sit idle between requests.
  std::chrono::milliseconds keepAlive{2000};
  // How long the worker that answered a request waits for the same
  // connection's next one before giving the connection back to the set.
  std::chrono::microseconds followUp{1000};
  // After a refusal, how long what the client still sends is taken and
  // dropped (never read as a request) before the connection is closed.
  std::chrono::milliseconds linger{2000};
  // A worker's longest wait for the client to take a piece of an answer.
  std::chrono::milliseconds writeTimeout{10000};
  std::size_t maxHeadBytes = 16 * 1024;
  std::size_t maxBodyBytes = 2 * 1024 * 1024;
  ConnectionRefusals refusals;
};

// One client connection.
struct PolledConnection {
  PolledConnection(int s, std::size_t maxHead, std::size_t maxBody) : socket(s), framing(maxHead, maxBody) {}
  int socket;
  std::string buffer;  // received bytes live in [0, filled), from the first byte of the current request
  std::size_t filled = 0;
  std::size_t taken = 0;  // how far the parser has read
  std::size_t end = 0;    // where the request being served ends
  bool overran = false;   // the parser asked for more than the request
  std::string out;        // an answer being written, sent whole at the end of the request
  RequestFraming framing;
  bool inBody = false;
  std::size_t dropping = 0;       // after a refusal: the most bytes still taken and dropped
  std::atomic<bool> held{false};  // a worker has it
  std::atomic<std::chrono::steady_clock::rep> deadline{0};
  // The addresses, looked up once for the connection rather than per request.
  std::string remoteIp, localIp;
  int remotePort = -1, localPort = -1;
};

// The parser's view of one request of a connection: the bytes of that request
// only, which have all arrived; its answer is gathered and sent in one piece.
class PolledStream final : public httplib::Stream {
 public:
  PolledStream(PolledConnection& c, std::chrono::milliseconds timeout) : c_(c), timeout_(timeout) {}
  bool is_readable() const override { return c_.taken < c_.end; }
  bool is_writable() const override { return true; }
  ssize_t read(char* ptr, std::size_t size) override;
  ssize_t write(const char* ptr, std::size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  socket_t socket() const override { return c_.socket; }
  // Sends what was written; false when the client did not take it in time.
  bool Flush();

 private:
  // An address of the connection, looked up on the first request that asks.
  void CachedAddress(int (*lookUp)(int, sockaddr*, socklen_t*), std::string& cachedIp, int& cachedPort,
                     std::string& ip, int& port) const;
  PolledConnection& c_;
  std::chrono::milliseconds timeout_;
};

class ConnectionPoller {
 public:
  // Serves the request of `stream`; true when the connection may carry another.
  using Serve = std::function<bool(PolledStream&)>;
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
  enum class Read { Open, PeerClosed, Failed };
  void WorkLoop();
  // Everything a worker does with a connection whose socket became readable.
  void Handle(PolledConnection* c);
  Read ReadArrived(PolledConnection& c);
  // Serves the complete request at the front of the buffer; false when the
  // connection is to be closed.
  bool ServeRequest(PolledConnection& c);
  void Refuse(PolledConnection* c, const std::string& answer);
  // Takes and drops what a refused client is still sending, until it stops,
  // a request's worth has come, or the moment has passed.
  void Drop(PolledConnection* c);
  void SetDeadline(PolledConnection& c, std::chrono::milliseconds from_now);
  // Gives the connection back to the epoll set.
  void Rearm(PolledConnection* c);
  void Close(PolledConnection* c);
  void SweepLoop();

  ConnectionPollerDef def_;
  Serve serve_;
  int epoll_ = -1;
  int wake_ = -1;  // an eventfd that, once written, stops every worker
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::condition_variable sweep_;
  std::unordered_set<PolledConnection*> all_;  // every open connection
  std::thread sweeper_;
  std::vector<std::thread> workers_;
};

}  // namespace baas
