#include "log/Log.hpp"

#include <cstdio>
#include <mutex>

namespace logging {
namespace {
std::mutex gWriteMutex;
const char* LevelName(Level l) {
  switch (l) {
    case Level::Trace: return "trace";
    case Level::Debug: return "debug";
    case Level::Info: return "info";
    case Level::Warn: return "warn";
    case Level::Error: return "error";
    case Level::Critical: return "critical";
    case Level::Off: break;
  }
  return "off";
}
}  // namespace

bool Enabled(Level level, std::string_view) { return level >= Level::Info; }

void Write(Level level, std::string_view tag, std::string_view text) {
  std::lock_guard lock(gWriteMutex);
  std::fprintf(stderr, "[%s] [%.*s] %.*s\n", LevelName(level), static_cast<int>(tag.size()), tag.data(),
               static_cast<int>(text.size()), text.data());
}

}  // namespace logging
