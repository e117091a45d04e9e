/*
 * Forwards the free logging functions to the current logger and converts levels to and from their
 * names. The logger is looked up on every call, so a Logger::Scope takes effect at once on its
 * thread. The templates in the header ask Enabled first and format only when it agrees;
 * WriteFormatted then builds the text and passes it to Write.
 */
#include "log/Log.hpp"

#include <array>
#include <cctype>
#include <iterator>

#include "log/Logger.hpp"

namespace logging {

bool Enabled(Level level, std::string_view tag) { return Logger::Current().Enabled(level, tag); }
// Does not filter: a direct caller that wants the switches respected asks Enabled first.
void Write(Level level, std::string_view tag, std::string_view text) {
  Logger::Current().Write(level, tag, text);
}
void WriteFormatted(Level level, std::string_view tag, fmt::string_view format, fmt::format_args args) {
  fmt::memory_buffer line;
  fmt::vformat_to(std::back_inserter(line), format, args);
  // The view points into `line` and has no terminating null; it is valid only during this call, so
  // a sink that keeps the text must copy it.
  Write(level, tag, std::string_view(line.data(), line.size()));
}

void SetLevel(Level level) { Logger::Current().SetLevel(level); }
Level GetLevel() { return Logger::Current().GetLevel(); }
void SetTagEnabled(std::string_view tag, bool enabled) { Logger::Current().SetTagEnabled(tag, enabled); }
bool TagEnabled(std::string_view tag) { return Logger::Current().TagEnabled(tag); }

// These names read back through ParseLevel to the same level.
std::string_view LevelName(Level level) {
  switch (level) {
    case Level::Trace:
      return "trace";
    case Level::Debug:
      return "debug";
    case Level::Info:
      return "info";
    case Level::Warn:
      return "warn";
    case Level::Error:
      return "error";
    case Level::Critical:
      return "critical";
    case Level::Off:
      break;
  }
  return "off";
}

// Matches the whole name without trimming: "WARNING" gives Warn, while " warn" with a leading
// space gives the fallback.
Level ParseLevel(std::string_view name, Level fallback) {
  std::string lower;
  // std::tolower is undefined for negative values other than EOF, which a plain char may hold;
  // hence the cast to unsigned char.
  for (char c : name) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  struct Entry {
    std::string_view name;
    Level level;
  };
  static constexpr std::array<Entry, 8> kNames{{{"trace", Level::Trace},
                                                {"debug", Level::Debug},
                                                {"info", Level::Info},
                                                {"warn", Level::Warn},
                                                {"warning", Level::Warn},
                                                {"error", Level::Error},
                                                {"critical", Level::Critical},
                                                {"off", Level::Off}}};
  for (const Entry& e : kNames)
    if (e.name == lower) return e.level;
  return fallback;
}

}  // namespace logging
