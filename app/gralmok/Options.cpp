#include "Options.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>

namespace gralmok {
namespace {

template <class T>
bool ParseNumber(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

void PrintUsage() {
  std::puts(
      "usage: gralmok [options]\n"
      "  --seconds N        run N seconds on the real clock (default 3)\n"
      "  --frames N         run N frames on the virtual clock, as fast as possible\n"
      "  --fps N            target frame rate (default 60)\n"
      "  --profile NAME     stored settings profile (default \"default\")\n"
      "  --memory-settings  keep stored settings in memory only\n"
      "  --data DIR         content folder (default: the project's data/)\n"
      "  --scene NAME       first scene (default \"Empty\")\n"
      "  --backend URL      backend server (http://host:port); embedded when absent\n"
      "  --backend-db FILE  storage of the embedded backend\n"
      "  --rooms HOST:PORT  room server; embedded when absent");
}

std::optional<Options> ParseOptions(int argc, char** argv, bool& exitNow) {
  exitNow = false;
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    const char* value = nullptr;
    auto needValue = [&]() -> bool {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "gralmok: %.*s needs a value\n", static_cast<int>(a.size()), a.data());
        return false;
      }
      value = argv[++i];
      return true;
    };
    auto bad = [&]() {
      std::fprintf(stderr, "gralmok: bad value for %.*s: %s\n", static_cast<int>(a.size()), a.data(), value);
      return std::nullopt;
    };
    if (a == "--help" || a == "-h") {
      PrintUsage();
      exitNow = true;
      return std::nullopt;
    } else if (a == "--memory-settings") {
      o.inMemorySettings = true;
    } else if (a == "--seconds") {
      if (!needValue()) return std::nullopt;
      if (!ParseNumber(std::string_view(value), o.seconds) || o.seconds < 0) return bad();
    } else if (a == "--frames") {
      if (!needValue()) return std::nullopt;
      if (!ParseNumber(std::string_view(value), o.frames) || o.frames < 0) return bad();
    } else if (a == "--fps") {
      if (!needValue()) return std::nullopt;
      if (!ParseNumber(std::string_view(value), o.frameRate) || o.frameRate < 1) return bad();
    } else if (a == "--profile") {
      if (!needValue()) return std::nullopt;
      o.profile = value;
    } else if (a == "--data") {
      if (!needValue()) return std::nullopt;
      o.dataRoot = value;
    } else if (a == "--scene") {
      if (!needValue()) return std::nullopt;
      o.scene = value;
    } else if (a == "--backend") {
      if (!needValue()) return std::nullopt;
      o.backendUrl = value;
    } else if (a == "--backend-db") {
      if (!needValue()) return std::nullopt;
      o.backendDb = value;
    } else if (a == "--rooms") {
      if (!needValue()) return std::nullopt;
      o.roomsAddress = value;
    } else {
      std::fprintf(stderr, "gralmok: unknown option %.*s\n", static_cast<int>(a.size()), a.data());
      PrintUsage();
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace gralmok
