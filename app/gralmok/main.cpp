// The game client, headless. Runs a world for a number of frames on the
// virtual clock (--frames N) or for a number of seconds on the real clock
// (--seconds N) and prints what it did.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "engine/core/World.hpp"

namespace {

struct Options {
  double seconds = 3.0;
  long frames = -1;  // >= 0 selects the virtual clock
  int frameRate = 60;
};

void Usage() {
  std::puts(
      "usage: gralmok [--seconds N | --frames N] [--fps N]\n"
      "  --seconds N  run N seconds on the real clock (default 3)\n"
      "  --frames N   run N frames on the virtual clock, as fast as possible\n"
      "  --fps N      target frame rate (default 60)");
}

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&](const char* what) -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "gralmok: %s needs a value\n", what);
        return nullptr;
      }
      return argv[++i];
    };
    if (a == "--seconds") {
      const char* v = next("--seconds");
      if (!v) return false;
      o.seconds = std::atof(v);
    } else if (a == "--frames") {
      const char* v = next("--frames");
      if (!v) return false;
      o.frames = std::atol(v);
    } else if (a == "--fps") {
      const char* v = next("--fps");
      if (!v) return false;
      o.frameRate = std::max(1, std::atoi(v));
    } else if (a == "--help" || a == "-h") {
      Usage();
      std::exit(0);
    } else {
      std::fprintf(stderr, "gralmok: unknown option %s\n", a.c_str());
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

  const bool virtualClock = opt.frames >= 0;
  engine::WorldDef def;
  def.name = "client";
  def.clock = virtualClock ? engine::ClockKind::Virtual : engine::ClockKind::Real;
  engine::World world(def);

  const float frameDt = 1.0f / static_cast<float>(opt.frameRate);
  const auto wallStart = std::chrono::steady_clock::now();
  if (virtualClock) {
    for (long f = 0; f < opt.frames; ++f) world.Step(frameDt);
  } else {
    const auto frameLen = std::chrono::duration<double>(frameDt);
    auto nextFrame = wallStart;
    while (std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count() < opt.seconds) {
      world.Step();
      nextFrame += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frameLen);
      std::this_thread::sleep_until(nextFrame);
    }
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

  const engine::Time& t = world.GetTime();
  std::printf("gralmok: %s clock, %llu frames, game time %.3f s, fixed steps to %.3f s, wall %.3f s\n",
              virtualClock ? "virtual" : "real", static_cast<unsigned long long>(t.frameCount), t.time,
              t.fixedTime, wall);
  return 0;
}
