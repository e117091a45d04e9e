// Player-entity write and read of a 20 KB document: through the HTTP server
// on loopback with 8 clients in parallel (goal: 5,000 requests per second),
// and through the client and the in-process service (goal: under 100 us per
// request). Then one operation at a time over HTTP with 8 connections, and
// the latency of a request while 1,000 idle, 200 slow-sending heads or
// 2,000 slow-sending bodies are open (goal: within 10 ms, and as without them). The session-checked
// time read is measured beside a bare server of the same HTTP library,
// threads and reply bytes (goal: at least 0.8 of its requests per second,
// a cost ratio of at most 1.25), and the service's own work for it without
// HTTP, on one thread and on eight.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "baas/Client.hpp"
#include "baas/HttpServer.hpp"
#include "baas/HttpTransport.hpp"
#include "baas/Service.hpp"
#include "baas/SqliteStorage.hpp"
#include "bench/support/BaselineReport.hpp"
#include "log/Log.hpp"

namespace {

using nlohmann::json;

struct Backend {
  std::filesystem::path dir;
  std::shared_ptr<baas::Service> service;
  std::unique_ptr<baas::HttpServer> server;
};

Backend& Shared() {
  static Backend b = [] {
    Backend s;
    s.dir = std::filesystem::temp_directory_path() / ("baas-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(s.dir);
    std::string error;
    auto storage =
        baas::SqliteStorage::Open(baas::SqliteStorageDef{(s.dir / "bench.sqlite").string(), {}}, error);
    baas::ServiceDef def;
    def.hashCost = baas::HashCost::Minimum;
    s.service = baas::Service::Create(def, std::move(storage), error);
    s.server = std::make_unique<baas::HttpServer>(s.service, baas::HttpServerDef{"127.0.0.1", 0, 16, 10, 2});
    if (!s.server->Start(error)) std::fprintf(stderr, "bench: %s\n", error.c_str());
    return s;
  }();
  return b;
}

// A save-like document of about 20 KB.
json Document() {
  json d = json::object();
  std::size_t size = 2;
  for (int i = 0; size < 20 * 1024; ++i) {
    json item = {{"StatName", "counter_" + std::to_string(i)}, {"StatValue", std::to_string(i * 7919)}};
    const std::string key = "stat_" + std::to_string(i);
    size += key.size() + item.dump().size() + 4;
    d[key] = std::move(item);
  }
  return d;
}

std::string Authenticate(baas::Transport& t, const std::string& device) {
  baas::Packet p;
  p.packetId = 1;
  p.messages.push_back(baas::Message{std::string(baas::op::kAuthenticateAnonymous),
                                     {{"appId", "gralmok"}, {"anonymousId", device}}});
  auto r = t.Exchange(p, std::chrono::seconds(10));
  if (!r.delivered) return {};
  return json::parse(r.responses[0])["data"].value("sessionId", "");
}

void BM_HttpPlayerEntityWriteRead(benchmark::State& state) {
  Backend& b = Shared();
  baas::HttpTransport transport(b.server->Url());
  const std::string session = Authenticate(transport, "bench-http-" + std::to_string(state.thread_index()));
  if (session.empty()) {
    state.SkipWithError("cannot authenticate");
    return;
  }
  // The write as the client sends it: the document as its text.
  baas::Packet write;
  write.sessionId = session;
  write.messages.push_back(baas::Message{std::string(baas::op::kUpdateSingletonEntity),
                                         {{"entityType", "playerSave"}, {"version", -1}},
                                         {{"acl", R"({"other":1})"}, {"data", Document().dump()}}});
  baas::Packet read;
  read.sessionId = session;
  read.messages.push_back(
      baas::Message{std::string(baas::op::kReadSingletonEntity), {{"entityType", "playerSave"}}});
  std::uint64_t packetId = 2;
  std::int64_t failures = 0;
  for (auto _ : state) {
    write.packetId = packetId++;
    auto w = transport.Exchange(write, std::chrono::seconds(10));
    read.packetId = packetId++;
    auto r = transport.Exchange(read, std::chrono::seconds(10));
    if (!w.delivered || !r.delivered || w.responses[0].find("\"version\"") == std::string::npos ||
        r.responses[0].size() < 20 * 1024) {
      ++failures;
    }
    benchmark::DoNotOptimize(r);
  }
  state.counters["requests_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations() * 2), benchmark::Counter::kIsRate);
  state.counters["failures"] = static_cast<double>(failures);
}
BENCHMARK(BM_HttpPlayerEntityWriteRead)->Threads(8)->UseRealTime()->MinTime(3.0);

// The same traffic through the game's client over HTTP: queue, worker
// thread, callbacks delivered by Poll on the calling thread.
void BM_HttpClientPlayerEntityWriteRead(benchmark::State& state) {
  Backend& b = Shared();
  baas::ClientDef def;
  def.serviceUrl = b.server->Url();
  auto stored = std::make_shared<baas::MemoryKeyValueStore>();
  stored->Set("baas.anonymousId", "bench-client-" + std::to_string(state.thread_index()));
  baas::Client client(nullptr, def, nullptr, stored);
  client.Initialize();
  int done = 0;
  std::int64_t failures = 0;
  auto ok = [&](const std::string&) { ++done; };
  auto fail = [&](int, int, const std::string&) {
    ++done;
    ++failures;
  };
  auto waitFor = [&](int n) {
    while (done < n) {
      client.Poll();
      if (done < n) std::this_thread::yield();
    }
  };
  client.AuthenticateAnonymous(true, ok, fail);
  waitFor(1);
  if (failures) {
    state.SkipWithError("cannot authenticate");
    return;
  }
  const std::string doc = Document().dump();
  for (auto _ : state) {
    done = 0;
    client.UpdatePlayerEntity("playerSave", doc, R"({"other":1})", -1, ok, fail);
    client.SendQueued();
    waitFor(1);
    client.ReadPlayerEntity("playerSave", ok, fail);
    client.SendQueued();
    waitFor(2);
  }
  state.counters["requests_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations() * 2), benchmark::Counter::kIsRate);
  state.counters["failures"] = static_cast<double>(failures);
}
BENCHMARK(BM_HttpClientPlayerEntityWriteRead)->Threads(8)->UseRealTime()->MinTime(3.0);

// The full client path: queue, send in-process, deliver the callback in Poll.
void BM_InProcessClientPlayerEntityWriteRead(benchmark::State& state) {
  Backend& b = Shared();
  baas::ClientDef def;
  baas::Client client(nullptr, def, b.service, nullptr);
  client.Initialize();
  bool authed = false;
  client.AuthenticateAnonymous(
      true, [&](const std::string&) { authed = true; }, [](int, int, const std::string&) {});
  client.Poll();
  if (!authed) {
    state.SkipWithError("cannot authenticate");
    return;
  }
  const std::string doc = Document().dump();
  int done = 0;
  std::int64_t failures = 0;
  auto ok = [&](const std::string&) { ++done; };
  auto fail = [&](int, int, const std::string&) {
    ++done;
    ++failures;
  };
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    done = 0;
    client.UpdatePlayerEntity("playerSave", doc, R"({"other":1})", -1, ok, fail);
    client.Poll();
    client.ReadPlayerEntity("playerSave", ok, fail);
    client.Poll();
    if (done != 2) ++failures;
  }
  const double us =
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  state.SetItemsProcessed(state.iterations() * 2);
  state.counters["us_per_request"] =
      us / static_cast<double>(std::max<std::int64_t>(1, state.iterations() * 2));
  state.counters["failures"] = static_cast<double>(failures);
}
BENCHMARK(BM_InProcessClientPlayerEntityWriteRead)->UseRealTime()->MinTime(2.0);

// One operation over HTTP, each of 8 threads on its own kept-alive connection.
enum class Operation { TimeRead, EntityRead, EntityUpdate, StatisticIncrement, AnonymousSignIn };

// About 18 KB, as a typical save.
std::string SaveText() {
  std::string doc = Document().dump();
  json d = json::parse(doc);
  while (d.dump().size() > 18 * 1024) d.erase(d.begin());
  return d.dump();
}

// One packet exchanged per iteration, counting answers that are not a success.
void ExchangeLoop(benchmark::State& state, baas::HttpTransport& transport, baas::Packet& p) {
  std::uint64_t packetId = 3;
  std::int64_t failures = 0;
  for (auto _ : state) {
    p.packetId = packetId++;
    auto r = transport.Exchange(p, std::chrono::seconds(10));
    if (!r.delivered || r.responses.empty() || r.responses[0].find("\"status\":200") == std::string::npos)
      ++failures;
    benchmark::DoNotOptimize(r);
  }
  state.counters["requests_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["failures"] = static_cast<double>(failures);
}

void BM_HttpOperation(benchmark::State& state, Operation operation) {
  Backend& b = Shared();
  baas::HttpTransport transport(b.server->Url());
  const std::string device = "bench-op-" + std::to_string(state.thread_index());
  const std::string session = Authenticate(transport, device);
  if (session.empty()) {
    state.SkipWithError("cannot authenticate");
    return;
  }
  const std::string save = SaveText();
  baas::Packet p;
  p.sessionId = session;
  switch (operation) {
    case Operation::TimeRead:
      p.messages.push_back(baas::Message{std::string(baas::op::kReadServerTime), json::object()});
      break;
    case Operation::EntityRead:
    case Operation::EntityUpdate:
      p.messages.push_back(baas::Message{std::string(baas::op::kUpdateSingletonEntity),
                                         {{"entityType", "playerSave"}, {"version", -1}},
                                         {{"acl", R"({"other":1})"}, {"data", save}}});
      if (operation == Operation::EntityRead) {
        p.packetId = 2;
        transport.Exchange(p, std::chrono::seconds(10));
        p.messages = {
            baas::Message{std::string(baas::op::kReadSingletonEntity), {{"entityType", "playerSave"}}}};
      }
      break;
    case Operation::StatisticIncrement:
      p.messages.push_back(
          baas::Message{std::string(baas::op::kUpdateStatistics), {{"statistics", {{"wins", 1}}}}});
      break;
    case Operation::AnonymousSignIn:
      p.sessionId.clear();
      p.messages.push_back(baas::Message{std::string(baas::op::kAuthenticateAnonymous),
                                         {{"appId", "gralmok"}, {"anonymousId", device}}});
      break;
  }
  ExchangeLoop(state, transport, p);
}
BENCHMARK_CAPTURE(BM_HttpOperation, time_read, Operation::TimeRead)->Threads(8)->UseRealTime()->MinTime(2.0);

// The service's own work for a session-checked time read, without HTTP:
// reading the body, the session, the packet window and the answer's bytes.
void BM_ServiceTimeReadBody(benchmark::State& state) {
  Backend& b = Shared();
  baas::HttpTransport transport(b.server->Url());
  baas::Packet p;
  p.sessionId = Authenticate(transport, "bench-service-" + std::to_string(state.thread_index()));
  p.messages.push_back(baas::Message{std::string(baas::op::kReadServerTime), json::object()});
  // Packet ids of one width, written into the same body in place.
  std::uint64_t packetId = 1000000000000;
  p.packetId = packetId;
  std::string body = baas::EncodePacket(p);
  const std::size_t at = body.find(std::to_string(packetId));
  std::int64_t failures = 0;
  for (auto _ : state) {
    std::to_chars(body.data() + at, body.data() + at + 13, ++packetId);
    int status = 0;
    const std::string reply = b.service->HandleBody(body, "127.0.0.1", status);
    if (status != 200 || reply.find("\"status\":200") == std::string::npos) ++failures;
    benchmark::DoNotOptimize(reply);
  }
  state.counters["failures"] = static_cast<double>(failures);
}
BENCHMARK(BM_ServiceTimeReadBody)->Threads(1)->Threads(8)->UseRealTime()->MinTime(1.0);

// The same HTTP library and settings as the backend's server, on the
// library's own thread pool, answering every request with the bytes of a session-checked time read:
// the floor under any request the service answers.
struct BareServer {
  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::string reply;
};

BareServer& Bare() {
  static BareServer* bare = [] {
    auto* b = new BareServer;
    baas::HttpTransport transport(Shared().server->Url());
    baas::Packet p;
    p.packetId = 7;
    p.sessionId = Authenticate(transport, "bench-bare");
    p.messages.push_back(baas::Message{std::string(baas::op::kReadServerTime), json::object()});
    int status = 0;
    b->reply = Shared().service->HandleBody(baas::EncodePacket(p), "127.0.0.1", status);
    httplib::Server& s = b->server;
    s.new_task_queue = [] { return new httplib::ThreadPool(16); };
    s.set_read_timeout(10, 0);
    s.set_write_timeout(10, 0);
    s.set_keep_alive_max_count(100000);
    s.set_keep_alive_timeout(2);
    s.set_tcp_nodelay(true);
    s.Post(std::string(baas::kDispatchPath),
           [b](const httplib::Request&, httplib::Response& res, const httplib::ContentReader& read) {
             std::string body;
             read([&](const char* data, std::size_t size) {
               body.append(data, size);
               return true;
             });
             res.set_content(b->reply, "application/json");
           });
    b->port = s.bind_to_any_port("127.0.0.1");
    b->thread = std::thread([b] { b->server.listen_after_bind(); });
    while (!s.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return b;
  }();
  return *bare;
}

void BM_BareHttpTimeRead(benchmark::State& state) {
  BareServer& bare = Bare();
  baas::HttpTransport transport("http://127.0.0.1:" + std::to_string(bare.port));
  baas::Packet p;
  p.sessionId = "bare";
  p.messages.push_back(baas::Message{std::string(baas::op::kReadServerTime), json::object()});
  ExchangeLoop(state, transport, p);
}
BENCHMARK(BM_BareHttpTimeRead)->Threads(8)->UseRealTime()->MinTime(2.0);
BENCHMARK_CAPTURE(BM_HttpOperation, entity_read_18k, Operation::EntityRead)
    ->Threads(8)
    ->UseRealTime()
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BM_HttpOperation, entity_update_18k, Operation::EntityUpdate)
    ->Threads(8)
    ->UseRealTime()
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BM_HttpOperation, statistic_increment, Operation::StatisticIncrement)
    ->Threads(8)
    ->UseRealTime()
    ->MinTime(2.0);
BENCHMARK_CAPTURE(BM_HttpOperation, anonymous_sign_in, Operation::AnonymousSignIn)
    ->Threads(8)
    ->UseRealTime()
    ->MinTime(2.0);

// A connection that the benchmark holds open: idle after one request, or
// trickling a request head, or a chunked body, in a byte at a time.
int OpenConnection(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<std::uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Latency of a time read while `idle` kept-alive, `slow` slow-sending head
// and `bodies` slow-sending body connections are open, on a server of the
// default 64 workers that keeps idle connections a minute.
void BM_HttpLatencyWithOpenConnections(benchmark::State& state) {
  const int idle = static_cast<int>(state.range(0));
  const int slow = static_cast<int>(state.range(1));
  const int bodies = static_cast<int>(state.range(2));
  static Backend* server = [] {
    auto* s = new Backend;
    std::string error;
    s->dir = Shared().dir;
    s->service = Shared().service;
    s->server =
        std::make_unique<baas::HttpServer>(s->service, baas::HttpServerDef{"127.0.0.1", 0, 64, 30, 60});
    if (!s->server->Start(error)) std::fprintf(stderr, "bench: %s\n", error.c_str());
    return s;
  }();
  const int port = server->server->Port();
  std::vector<int> open;
  const std::string request = "POST /dispatch HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\n{}";
  for (int i = 0; i < idle; ++i) {
    const int fd = OpenConnection(port);
    if (fd < 0) continue;
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    char buf[512];
    ::recv(fd, buf, sizeof buf, 0);  // answered; now idle on a kept-alive connection
    open.push_back(fd);
  }
  std::vector<int> trickling;
  for (int i = 0; i < slow; ++i) {
    const int fd = OpenConnection(port);
    if (fd >= 0) trickling.push_back(fd);
  }
  std::vector<int> trickledBodies;
  const std::string bodyHead = "POST /dispatch HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n";
  for (int i = 0; i < bodies; ++i) {
    const int fd = OpenConnection(port);
    if (fd < 0) continue;
    ::send(fd, bodyHead.data(), bodyHead.size(), MSG_NOSIGNAL);
    trickledBodies.push_back(fd);
  }
  std::atomic<bool> stop{false};
  std::thread trickle([&] {
    const std::string slowRequest = "POST /dispatch HTTP/1.1\r\nHost: x\r\nX-Pad: " + std::string(4096, 'p');
    const std::string chunk = "1\r\na\r\n";
    for (std::size_t at = 0; !stop && at < slowRequest.size(); ++at) {
      for (int fd : trickling) ::send(fd, slowRequest.data() + at, 1, MSG_NOSIGNAL);
      for (int fd : trickledBodies) ::send(fd, chunk.data() + at % chunk.size(), 1, MSG_NOSIGNAL);
      for (int i = 0; i < 10 && !stop; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  });
  baas::HttpTransport transport(server->server->Url());
  baas::Packet p;
  p.messages.push_back(baas::Message{std::string(baas::op::kReadServerTime), json::object()});
  std::uint64_t packetId = 1;
  double worstMs = 0;
  std::int64_t failures = 0;
  for (auto _ : state) {
    p.packetId = packetId++;
    const auto start = std::chrono::steady_clock::now();
    auto r = transport.Exchange(p, std::chrono::seconds(30));
    worstMs = std::max(
        worstMs, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (!r.delivered) ++failures;
  }
  stop = true;
  trickle.join();
  for (int fd : open) ::close(fd);
  for (int fd : trickling) ::close(fd);
  for (int fd : trickledBodies) ::close(fd);
  state.counters["open_idle"] = static_cast<double>(open.size());
  state.counters["open_slow"] = static_cast<double>(trickling.size());
  state.counters["open_slow_bodies"] = static_cast<double>(trickledBodies.size());
  state.counters["worst_ms"] = worstMs;
  state.counters["failures"] = static_cast<double>(failures);
}
BENCHMARK(BM_HttpLatencyWithOpenConnections)
    ->Args({0, 0, 0})
    ->Args({1000, 0, 0})
    ->Args({0, 200, 0})
    ->Args({0, 0, 2000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  Shared();
  const int rc = benchsupport::RunWithBaselines(
      argc, argv, {{"BM_HttpOperation/time_read", "BM_BareHttpTimeRead", "requests_per_second"}});
  Shared().server->Stop();
  std::error_code ec;
  std::filesystem::remove_all(Shared().dir, ec);
  return rc;
}
