// The room server as a process: one server per region, each on its own UDP
// port, until SIGINT or SIGTERM.
//   gralmok-rooms --port 5055                 one region ("eu") on 5055
//   gralmok-rooms --port 5055 --regions eu,us one region per port from 5055 up
//   gralmok-rooms --region eu=5055 --region us=6000
//   gralmok-rooms --port 5055 --hosts 4      region eu on 5055 to 5058, on up to 4 cores
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/cli/CommandLine.hpp"
#include "log/Log.hpp"
#include "orvane/network/connection/NetworkCustomTypeForms.hpp"
#include "rooms/EnetServerTransport.hpp"
#include "rooms/RoomHosts.hpp"
#include "rooms/RoomServer.hpp"

namespace {

// `port` is where the region's first host listens; further hosts take the ports after it. With 3
// hosts, 5055 stands for 5055 to 5057.
struct RegionPort {
  std::string name;
  long port = 0;
};

struct Options {
  long port = 5055;
  std::vector<std::string> regionList;
  // The final list, and the one main reads. Parse fills it from --region directly, or else from
  // `regionList` and `port`.
  std::vector<RegionPort> regions;
  std::string bind;
  long maxPeers = 4000;
  long maxRooms = 10000;
  long hosts = 1;
  long maxPerAddress = static_cast<long>(rooms::EnetServerTransport::kDefaultPerAddress);
};

void Usage() {
  std::puts(
      "usage: gralmok-rooms [--port N] [--regions a,b,...] [--region NAME=PORT ...]\n"
      "                     [--bind HOST] [--max-peers N] [--max-rooms N] [--hosts N]\n"
      "                     [--max-per-address N]\n"
      "  --port N        first UDP port (default 5055)\n"
      "  --regions LIST  region names, one port each counting up from --port (default eu)\n"
      "  --region N=P    a region on a port of its own (repeatable)\n"
      "  --bind HOST     address to listen on (default all)\n"
      "  --hosts N       serve each region with N hosts, each on a port of its own counting up\n"
      "                  from the region's port, on up to N cores; a room lives on one host (default 1)\n"
      "  --max-per-address N\n"
      "                  connections one address may hold, over all hosts (default 64; raise it for a\n"
      "                  load test from one machine)");
}

bool Parse(int argc, char** argv, Options& o) {
  cli::CommandLine args("gralmok-rooms", argc, argv);
  while (args.Next()) {
    if (args.IsHelp()) {
      Usage();
      std::exit(0);
    }
    const char* v = args.Value();
    if (!v) return false;
    const std::string_view a = args.Option();
    if (a == "--port") {
      // Port 0 is refused here, unlike in the backend: the ports of further regions and hosts are
      // counted up from this number, so it has to be a real one.
      if (!cli::ParsePort(v, 1, o.port)) {
        args.Complain(std::string("bad port ") + v);
        return false;
      }
    } else if (a == "--regions") {
      std::string list = v;
      std::size_t start = 0;
      // `<=` lets a trailing comma through: for "eu," the second turn starts at 3, the size of the
      // list, where substr still gives an empty name, which is dropped. "eu,,us" likewise yields
      // just eu and us.
      while (start <= list.size()) {
        const std::size_t comma = list.find(',', start);
        const std::string name =
            list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!name.empty()) o.regionList.push_back(name);
        if (comma == std::string::npos) break;
        start = comma + 1;
      }
    } else if (a == "--region") {
      const char* eq = std::strchr(v, '=');
      RegionPort rp;
      // `eq == v` refuses an empty name, as in "=5055". The split is at the first '=', so "a=b=1"
      // fails because "b=1" is not a number.
      if (!eq || eq == v || !cli::ParsePort(eq + 1, 1, rp.port)) {
        args.Complain(std::string("--region wants NAME=PORT, got ") + v);
        return false;
      }
      rp.name.assign(v, eq);
      o.regions.push_back(rp);
    } else if (a == "--bind") {
      o.bind = v;
    } else if (a == "--max-peers") {
      o.maxPeers = std::max(1L, std::atol(v));
    } else if (a == "--max-rooms") {
      o.maxRooms = std::max(1L, std::atol(v));
    } else if (a == "--hosts") {
      // An out-of-range count may already be stored in `o.hosts` when this refuses it, which does
      // no harm because main exits on false.
      if (!cli::ParseNumber(v, o.hosts) || o.hosts < 1 || o.hosts > 64) {
        args.Complain(std::string("--hosts wants 1 to 64, got ") + v);
        return false;
      }
    } else if (a == "--max-per-address") {
      if (!cli::ParseNumber(v, o.maxPerAddress) || o.maxPerAddress < 1) {
        args.Complain(std::string("--max-per-address wants a positive count, got ") + v);
        return false;
      }
    } else {
      args.ComplainUnknown();
      Usage();
      return false;
    }
  }
  // A single --region turns this block off, and then --regions and --port have no effect.
  if (o.regions.empty()) {
    if (o.regionList.empty()) o.regionList.push_back("eu");
    long port = o.port;
    for (const auto& name : o.regionList) {
      if (port > 65535) {
        args.Complain("too many regions for the port range");
        return false;
      }
      o.regions.push_back({name, port});
      // Each region leaves room for all its hosts: with --port 5055, --hosts 4 and regions eu,us,
      // eu starts at 5055 and us at 5059.
      port += o.hosts;
    }
  }
  // Checks the last port of each region, whichever way the list was made. Port 65533 with 4 hosts
  // would end at 65536 and is refused.
  for (const auto& r : o.regions)
    if (r.port + o.hosts - 1 > 65535) {
      args.Complain("the hosts of region " + r.name + " do not fit the port range");
      return false;
    }
  return true;
}

// Set by SIGUSR1: print the counters on the next turn.
volatile std::sig_atomic_t statsAsked = 0;

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!Parse(argc, argv, opt)) return 2;

  // Every region's hosts, served by a thread for each host.
  std::vector<std::string> regionOf;
  // `regionOf` grows in step with `defs`, so one index names a host's definition and its region;
  // the messages below rely on that.
  std::vector<rooms::RoomHostDef> defs;
  // One rule for the whole process, whatever host a connection comes in
  // on: a user id is connected once, an address holds its share.
  auto users = std::make_shared<rooms::ConnectedUsers>();
  auto addresses = std::make_shared<rooms::AddressShares>(static_cast<std::size_t>(opt.maxPerAddress));
  for (const auto& r : opt.regions) {
    for (long k = 0; k < opt.hosts; ++k) {
      rooms::RoomHostDef def;
      def.server.region = r.name;
      def.server.maxPeers = static_cast<std::size_t>(opt.maxPeers);
      def.server.maxRooms = static_cast<std::size_t>(opt.maxRooms);
      def.server.customTypes = orvane::network::NetworkCustomTypeForms::All();
      def.server.connectedUsers = users;
      def.addressShares = addresses;
      // Parse has kept the sum between 1 and 65535, so the cast loses nothing.
      def.port = static_cast<std::uint16_t>(r.port + k);
      def.bind = opt.bind;
      def.maxPerAddress = static_cast<std::size_t>(opt.maxPerAddress);
      defs.push_back(def);
      regionOf.push_back(r.name);
    }
  }
  std::size_t failed = 0;
  // On failure the result is null and `failed` is used as the index of the definition that could
  // not listen.
  auto hosts = rooms::RoomHosts::Start(defs, &failed);
  if (!hosts) {
    std::fprintf(stderr, "gralmok-rooms: cannot listen on port %u for region %s\n", defs[failed].port,
                 regionOf[failed].c_str());
    return 1;
  }
  for (std::size_t k = 0; k < hosts->Count(); ++k)
    std::printf("gralmok-rooms: region %s on UDP port %u\n", regionOf[k].c_str(), hosts->Port(k));
  std::fflush(stdout);

  // The handlers go in only once the hosts are up; a signal before this has its default action and
  // ends the process.
  const std::atomic<bool>& stop = cli::StopOnSignals();
  // SIGUSR1 asks for the counters while running.
  std::signal(SIGUSR1, [](int) { statsAsked = 1; });
  // Prints one line per host, reaching each server through Call. It uses `hosts`, so it must not
  // run after the reset at the end.
  auto printStats = [&] {
    for (std::size_t k = 0; k < hosts->Count(); ++k)
      hosts->Call(k, [](rooms::RoomServer& server) {
        std::printf("gralmok-rooms: %s\n", server.StatsLine().c_str());
      });
    std::fflush(stdout);
  };
  while (!stop) {
    if (statsAsked) {
      // Cleared before printing, so a SIGUSR1 that arrives during the printing gets another turn.
      // Clearing it afterwards would lose that request.
      statsAsked = 0;
      printStats();
    }
    // Both flags are polled, so a request can wait about 50 ms before it is noticed.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  std::printf("gralmok-rooms: stopping\n");
  hosts->Stop();
  // The closing counters are taken after the stop but before the reset, while the hosts still
  // exist to be asked.
  printStats();
  hosts.reset();
  return 0;
}
