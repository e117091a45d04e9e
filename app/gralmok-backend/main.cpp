// The backend service over HTTP on a loopback port:
//   gralmok-backend --port 8080 --db FILE [--settings FILE] [--host 127.0.0.1]
// Stops cleanly (open requests answered, storage closed) on SIGINT or SIGTERM.
#include <pthread.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/cli/CommandLine.hpp"
#include "baas/HttpServer.hpp"
#include "baas/MailDrop.hpp"
#include "baas/SeedEntities.hpp"
#include "baas/ServiceSettings.hpp"
#include "baas/SqliteStorage.hpp"
#include "engine/data/Resources.hpp"

namespace {

struct Options {
  int port = 8080;
  std::string db = "gralmok-backend.sqlite";
  std::string settings;
  std::string host = "127.0.0.1";
  int threads = 64;
  std::string mailDir;
  // The global entities to create where their indexed id is free.
  std::string seed = (engine::Resources::DefaultDataRoot() / "cloud" / "entities.json").string();
  // Tells a seed file named on the command line from the default one. The default is skipped when
  // it does not exist, while a named file goes to the reader regardless.
  bool seedGiven = false;
};

void Usage() {
  std::puts(
      "usage: gralmok-backend [--port N] [--db FILE] [--settings FILE] [--host ADDRESS] [--threads N]\n"
      "                       [--mail-dir DIR]\n"
      "  --port N         port to listen on (default 8080; 0 picks a free one)\n"
      "  --db FILE        SQLite file of the storage (default gralmok-backend.sqlite)\n"
      "  --settings FILE  JSON settings: appId, minimumAppVersion, upgradeAppId, adminEmail,\n"
      "                   adminPassword, sessionLifetimeSeconds, products, maintenance,\n"
      "                   maintenanceMessage, singleSessionPerProfile\n"
      "  --host ADDRESS   address to listen on (default 127.0.0.1)\n"
      "  --threads N      threads serving requests that have arrived (default 64)\n"
      "  --mail-dir DIR   drop folder of the mail relay for password reset mails\n"
      "                   (without it password resets are refused)\n"
      "  --seed FILE      list of global entities created at start where their indexed id\n"
      "                   is free (default: the game's data/cloud/entities.json, if present)\n"
      "  environment: GRALMOK_BACKEND_ADMIN_EMAIL, GRALMOK_BACKEND_ADMIN_PASSWORD");
}

// Fills `o` over its defaults; a repeated option overwrites the earlier one. False means the
// complaint is already on stderr, so main only has to return its exit code. Help ends the process
// here with code 0.
bool Parse(int argc, char** argv, Options& o) {
  cli::CommandLine args("gralmok-backend", argc, argv);
  while (args.Next()) {
    if (args.IsHelp()) {
      Usage();
      std::exit(0);
    }
    // Help is the one option without a value, so the value is taken before the name is looked at.
    // An unknown option in last place is therefore reported as needing a value, not as unknown.
    const char* v = args.Value();
    if (!v) return false;
    const std::string_view a = args.Option();
    if (a == "--port") {
      long p = 0;
      if (!cli::ParsePort(v, 0, p)) {
        args.Complain(std::string("bad port ") + v);
        return false;
      }
      o.port = static_cast<int>(p);
    } else if (a == "--db") {
      o.db = v;
    } else if (a == "--settings") {
      o.settings = v;
    } else if (a == "--host") {
      o.host = v;
    } else if (a == "--mail-dir") {
      o.mailDir = v;
    } else if (a == "--seed") {
      o.seed = v;
      o.seedGiven = true;
    } else if (a == "--threads") {
      // atoi gives 0 for text that does not start with a number, and max raises that and negative
      // counts to 1: "abc" and "-5" both mean one thread, "8x" means eight.
      o.threads = std::max(1, std::atoi(v));
    } else {
      args.ComplainUnknown();
      Usage();
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!Parse(argc, argv, opt)) return 2;

  // Signals are taken by sigwait below, on this thread only; every thread
  // started afterwards inherits the block.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // sigwait needs these signals blocked. One that arrives during start-up stays pending until
  // sigwait takes it, instead of ending the process by its default action.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  std::string error;
  baas::ServiceDef def;
  if (!baas::ReadServiceSettings(opt.settings, def, error)) {
    std::fprintf(stderr, "gralmok-backend: %s\n", error.c_str());
    return 1;
  }
  if (!opt.mailDir.empty()) def.sendMail = baas::MailDrop(opt.mailDir);
  // The order of the tests matters: the file is read only if it was named or exists, and only a
  // failed read stops the start.
  if ((opt.seedGiven || std::filesystem::exists(opt.seed)) &&
      !baas::ReadSeedEntities(opt.seed, def.seedEntities, error)) {
    std::fprintf(stderr, "gralmok-backend: %s\n", error.c_str());
    return 1;
  }
  auto storage = baas::SqliteStorage::Open(baas::SqliteStorageDef{opt.db, {}}, error);
  if (!storage) {
    std::fprintf(stderr, "gralmok-backend: %s\n", error.c_str());
    return 1;
  }
  // Both `def` and `storage` are handed over here, so nothing below may use them; the listening
  // line takes the file name from `opt` instead.
  auto service = baas::Service::Create(std::move(def), std::move(storage), error);
  if (!service) {
    std::fprintf(stderr, "gralmok-backend: %s\n", error.c_str());
    return 1;
  }
  baas::HttpServer server(service, baas::HttpServerDef{opt.host, opt.port, opt.threads, 10, 2});
  if (!server.Start(error)) {
    std::fprintf(stderr, "gralmok-backend: %s\n", error.c_str());
    return 1;
  }
  // The address is asked of the started server, since `opt.port` is still 0 when the system was
  // left to pick the port.
  std::printf("gralmok-backend: listening on %s, storage %s\n", server.Url().c_str(), opt.db.c_str());
  // Output to a pipe or file is buffered, and the thread is about to block; without the flush a
  // supervising script might not see this line until the end.
  std::fflush(stdout);

  int received = 0;
  // Blocks until one of the two signals is pending and takes it off the queue. No handler runs, so
  // the code below is ordinary code that may print and lock.
  sigwait(&signals, &received);
  std::printf("gralmok-backend: signal %d, stopping\n", received);
  server.Stop();
  std::printf("gralmok-backend: stopped\n");
  return 0;
}
