// The backend's connections as an attacker or a crowd meets them, over raw
// loopback sockets: bodies past the cap with requests hidden in them,
// framing that two readers could take apart differently, clients that
// trickle their heads or bodies, and requests that never end.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <sstream>
#include <thread>
#include <vector>

#include "BackendFixture.hpp"
#include "Wire.hpp"

namespace baas::test {
namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

// A raw connection to the server, for what a well-behaved client never sends.
class Socket {
 public:
  explicit Socket(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    timeval t{5, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &t, sizeof t);
  }
  ~Socket() { ::close(fd_); }
  bool Connected() const { return connected_; }
  int Fd() const { return fd_; }
  void SetSendTimeout(int seconds) {
    timeval t{seconds, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &t, sizeof t);
  }
  bool Send(std::string_view data) {
    while (!data.empty()) {
      const ssize_t n = ::send(fd_, data.data(), data.size(), MSG_NOSIGNAL);
      if (n <= 0) return false;
      data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
  }
  // What arrives until the server closes or is silent for 5 s.
  std::string Receive() {
    std::string out;
    char buf[4096];
    ssize_t n = 0;
    while ((n = ::recv(fd_, buf, sizeof buf, 0)) > 0) out.append(buf, static_cast<std::size_t>(n));
    closed_ = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    return out;
  }
  // The server ended the connection (rather than falling silent) during the last Receive.
  bool Closed() const { return closed_; }

 private:
  int fd_;
  bool connected_ = false;
  bool closed_ = false;
};

// The status of every answer in what a connection received.
std::vector<std::string> Statuses(const std::string& received) {
  std::vector<std::string> out;
  for (std::size_t at = received.find("HTTP/1.1 "); at != std::string::npos;
       at = received.find("HTTP/1.1 ", at + 1))
    out.push_back(received.substr(at + 9, 3));
  return out;
}

std::string Post(const std::string& body, const std::string& extraHeaders = {}) {
  return "POST /dispatch HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n" + extraHeaders +
         "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string TimeRead() {
  return Wire::Body("", 1, json::array({{{"operation", "time.read"}, {"data", json::object()}}}));
}

std::string Hex(std::size_t n) {
  std::ostringstream s;
  s << std::hex << n;
  return s.str();
}

// As many connections as the open-file limit lets this process hold both
// ends of, beside the server's own files, up to `wanted`.
int ConnectionsAllowed(int wanted) {
  rlimit r{};
  ::getrlimit(RLIMIT_NOFILE, &r);
  if (r.rlim_cur < r.rlim_max) {
    r.rlim_cur = r.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &r);
    ::getrlimit(RLIMIT_NOFILE, &r);
  }
  const auto room = r.rlim_cur == RLIM_INFINITY ? static_cast<rlim_t>(2 * wanted) : (r.rlim_cur - 256) / 2;
  return static_cast<int>(std::min<rlim_t>(static_cast<rlim_t>(wanted), room));
}

// Time reads on a new connection each, and on one kept alive, are each
// answered within 2 s (a worker held by a trickling client for its 5 s
// deadline would miss that).
void ExpectOrdinaryRequestsAnswered(const std::string& url, const std::string& beside) {
  for (const bool keptAlive : {false, true}) {
    httplib::Client c(url);
    c.set_keep_alive(keptAlive);
    c.set_connection_timeout(2, 0);
    c.set_read_timeout(2, 0);
    for (int i = 0; i < 3; ++i) {
      const auto res = c.Post(std::string(kDispatchPath), TimeRead(), "application/json");
      ASSERT_TRUE(res) << "no answer beside " << beside;
      EXPECT_EQ(res->status, 200);
    }
  }
}

class Connections : public ::testing::Test {
 protected:
  TempDir dir_;
  std::unique_ptr<Backend> backend_ = std::make_unique<Backend>(Mode::Http, dir_.File("backend.sqlite"));
};

TEST_F(Connections, RefusedBodyIsAnsweredOnceAndNothingInItRunsAsRequests) {
  struct Case {
    const char* name;
    bool chunked;
    std::size_t body;
    std::size_t hiddenAt;  // where in the body the requests hide
  };
  constexpr std::size_t kMiB = 1024 * 1024;
  const Case cases[] = {
      {"chunked 3 MiB", true, 3 * kMiB, 2 * kMiB + 64 * 1024},
      {"chunked 16 MiB", true, 16 * kMiB, 5 * kMiB},
      {"stated length 8 MiB", false, 8 * kMiB, 5 * kMiB},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Wire w{backend_};
    ASSERT_EQ(w.Anonymous("smuggler-" + std::to_string(&c - cases)).value("status", 0), 200);
    // Fifty complete statistics increments, as a reader that went on after
    // the refusal would take them.
    std::string hidden;
    for (int i = 0; i < 50; ++i)
      hidden += Post(Wire::Body(
          w.session, 1000 + static_cast<std::uint64_t>(i),
          json::array({{{"operation", "statistics.update"}, {"data", {{"statistics", {{"hidden", 1}}}}}}})));
    std::string data(c.hiddenAt, ' ');
    data += hidden;
    data.resize(c.body, ' ');
    std::string request = "POST /dispatch HTTP/1.1\r\nHost: x\r\n";
    if (c.chunked) {
      // Chunks of 64 KiB up to the hidden requests, which lie whole in the last chunk.
      request += "Transfer-Encoding: chunked\r\n\r\n";
      constexpr std::size_t kChunk = 64 * 1024;
      std::size_t at = 0;
      for (; at + kChunk <= c.hiddenAt; at += kChunk)
        request += Hex(kChunk) + "\r\n" + data.substr(at, kChunk) + "\r\n";
      request += Hex(data.size() - at) + "\r\n" + data.substr(at) + "\r\n0\r\n\r\n";
    } else {
      request += "Content-Length: " + std::to_string(data.size()) + "\r\n\r\n" + data;
    }
    Socket s(backend_->Port());
    ASSERT_TRUE(s.Connected());
    s.SetSendTimeout(5);
    std::thread sender([&] { s.Send(request); });
    const std::string answer = s.Receive();
    sender.join();
    EXPECT_EQ(Statuses(answer), std::vector<std::string>{"413"}) << answer.substr(0, 400);
    EXPECT_TRUE(s.Closed()) << "the connection stayed open after the refusal";
    EXPECT_EQ(w.Statistic("hidden"), 0);
  }
}

TEST_F(Connections, ChunkedBodyIsRefusedAsSoonAsItPassesTheCapAndReadNoFurther) {
  constexpr std::size_t kPiece = 1 << 20;
  constexpr std::size_t kBody = 800 * kPiece;
  // 800 MiB as one chunk, and as chunks of 1 MiB, sent on while the answer is awaited.
  for (const bool oneChunk : {true, false}) {
    SCOPED_TRACE(oneChunk ? "one chunk" : "chunks of 1 MiB");
    Socket s(backend_->Port());
    ASSERT_TRUE(s.Connected());
    s.SetSendTimeout(5);
    const std::string head = "POST /dispatch HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n";
    const std::string piece =
        oneChunk ? std::string(kPiece, 'a') : Hex(kPiece) + "\r\n" + std::string(kPiece, 'a') + "\r\n";
    ASSERT_TRUE(s.Send(oneChunk ? head + Hex(kBody) + "\r\n" : head));
    std::atomic<std::size_t> sent{0};
    std::thread sender([&] {
      while (sent < kBody && s.Send(piece)) sent += kPiece;
    });
    const std::string answer = s.Receive();
    sender.join();
    EXPECT_EQ(Statuses(answer), std::vector<std::string>{"413"}) << answer.substr(0, 200);
    EXPECT_TRUE(s.Closed());
    // The cap and the sockets' buffers: not the whole body.
    EXPECT_LT(sent.load(), 64 * kPiece) << "the server read on after refusing the body";
  }
}

TEST_F(Connections, FramingTwoReadersCouldTakeApartIsRefusedAndTheConnectionClosed) {
  const std::string body = TimeRead();
  const std::string length = "Content-Length: " + std::to_string(body.size()) + "\r\n";
  struct Case {
    const char* name;
    std::string request;
    const char* status;  // of every answer
    std::size_t answers;
    bool closed;  // at once, rather than after the kept-alive connection's idle time
  };
  const Case cases[] = {
      {"a length and chunked framing",
       "POST /dispatch HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n" + length + "\r\n" + body, "400",
       1, true},
      {"two lengths", "POST /dispatch HTTP/1.1\r\nHost: x\r\n" + length + length + "\r\n" + body, "400", 1,
       true},
      {"a coding other than chunked",
       "POST /dispatch HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n", "400", 1,
       true},
      {"a bare line feed hiding a length",
       "POST /dispatch HTTP/1.1\r\nHost: x\r\nX-A: b\n" + length + "\r\n" + body, "400", 1, true},
      {"a signed chunk size",
       "POST /dispatch HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n+4\r\nabcd\r\n0\r\n\r\n",
       "400", 1, true},
      {"trailers after the last chunk",
       "POST /dispatch HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n0\r\nX-T: 1\r\n\r\n", "400",
       1, true},
      {"a head past the longest head",
       "POST /dispatch HTTP/1.1\r\nHost: x\r\nX-Pad: " + std::string(20000, 'p'), "431", 1, true},
      // What is sound stays open, requests sent together are answered in turn.
      {"three requests in one send, one of them chunked",
       Post(body) + "POST /dispatch HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n" + Hex(10) +
           ";x=1\r\n" + body.substr(0, 10) + "\r\n" + Hex(body.size() - 10) + "\r\n" + body.substr(10) +
           "\r\n0\r\n\r\n" + Post(body),
       "200", 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Socket s(backend_->Port());
    ASSERT_TRUE(s.Connected());
    ASSERT_TRUE(s.Send(c.request));
    const auto start = Clock::now();
    const std::string answer = s.Receive();
    EXPECT_EQ(Statuses(answer), std::vector<std::string>(c.answers, c.status)) << answer.substr(0, 200);
    EXPECT_TRUE(s.Closed());
    EXPECT_EQ(Clock::now() - start < std::chrono::milliseconds(500), c.closed);
  }
}

TEST_F(Connections, ClientWaitingToSendItsBodyHearsContinueAtOnce) {
  Socket s(backend_->Port());
  ASSERT_TRUE(s.Connected());
  const std::string body = TimeRead();
  ASSERT_TRUE(s.Send("POST /dispatch HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nContent-Length: " +
                     std::to_string(body.size()) + "\r\n\r\n"));
  char buf[64] = {};
  const auto start = Clock::now();
  const ssize_t n = ::recv(s.Fd(), buf, sizeof buf - 1, 0);
  ASSERT_GT(n, 0);
  EXPECT_EQ(std::string(buf, static_cast<std::size_t>(n)).rfind("HTTP/1.1 100 Continue\r\n\r\n", 0), 0u);
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));
  ASSERT_TRUE(s.Send(body));
  const std::vector<std::string> statuses = Statuses(s.Receive());
  ASSERT_FALSE(statuses.empty());
  EXPECT_EQ(statuses.back(), "200");
}

TEST_F(Connections, TricklingClientsHoldNoThreadAnOrdinaryRequestNeeds) {
  // More connections than any thread count a server would run: a third
  // idle, the others a request head that never ends, a byte now and then.
  std::vector<std::unique_ptr<Socket>> hogs;
  for (int i = 0; i < 2100; ++i) {
    hogs.push_back(std::make_unique<Socket>(backend_->Port()));
    ASSERT_TRUE(hogs.back()->Connected()) << i;
    if (i % 3) hogs.back()->Send(i % 2 ? "POST /dispatch HTTP/1.1\r\nHost: x\r\n" : "P");
  }
  for (std::size_t i = 0; i < hogs.size(); ++i)
    if (i % 3) hogs[i]->Send("X");
  ExpectOrdinaryRequestsAnswered(backend_->Def().serviceUrl, "the trickling connections");
}

TEST_F(Connections, TricklingBodiesHoldNoWorkerAnOrdinaryRequestNeeds) {
  // Many times the default 64 workers: each a whole head and then a body
  // that comes a chunk at a time, as slowly as its deadline allows.
  const int count = ConnectionsAllowed(2000);
  ASSERT_GE(count, 256) << "too few files allowed to open";
  std::vector<std::unique_ptr<Socket>> hogs;
  for (int i = 0; i < count; ++i) {
    hogs.push_back(std::make_unique<Socket>(backend_->Port()));
    ASSERT_TRUE(hogs.back()->Connected()) << i;
    hogs.back()->Send("POST /dispatch HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n1\r\n{\r\n");
  }
  for (auto& hog : hogs) hog->Send("1\r\n\"\r\n");
  ExpectOrdinaryRequestsAnswered(backend_->Def().serviceUrl, std::to_string(count) + " trickling bodies");
}

TEST_F(Connections, RequestNotInByItsDeadlinesIsAnswered408AndClosed) {
  HttpServerDef def;
  def.headerTimeoutSeconds = 1;
  def.readTimeoutSeconds = 1;
  HttpServer server(backend_->SharedService(), def);
  std::string error;
  ASSERT_TRUE(server.Start(error)) << error;
  Socket idle(server.Port());
  Socket slowHead(server.Port());
  Socket slowBody(server.Port());
  ASSERT_TRUE(slowHead.Connected() && slowBody.Connected() && idle.Connected());
  const auto start = Clock::now();
  // A byte every 200 ms keeps every read short, but neither the head nor
  // the body ends in time.
  const std::string head = "POST /dispatch HTTP/1.1\r\nHost: x\r\nX-Pad: ";
  const std::string chunk = "1\r\na\r\n";
  ASSERT_TRUE(slowBody.Send("POST /dispatch HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n"));
  bool open = true;
  for (int i = 0; open && i < 25; ++i) {
    open = slowHead.Send(std::string_view(&head[i % head.size()], 1)) &&
           slowBody.Send(std::string_view(&chunk[i % chunk.size()], 1));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  for (Socket* s : {&slowHead, &slowBody}) {
    const std::string answer = s->Receive();
    EXPECT_EQ(Statuses(answer), std::vector<std::string>{"408"}) << answer;
    EXPECT_TRUE(s->Closed());
  }
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(4));
  // One that sent nothing is closed without a word, and held no longer either.
  EXPECT_EQ(idle.Receive(), "");
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
}  // namespace baas::test
