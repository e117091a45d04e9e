#pragma once
// The filtered logger. The namespace is `logging` because `log` is taken by
// the C maths function at global scope.
//
// Every line has a level and a tag naming the area it comes from ("cloud",
// "rooms", ...). An empty tag is the engine's own log, which no tag switch
// silences. Lines go to the current Logger (see Logger.hpp): the one a
// Logger::Scope installed on this thread, else the process logger.
#include <fmt/format.h>

#include <string_view>
#include <utility>

namespace logging {

enum class Level : int { Trace = 0, Debug, Info, Warn, Error, Critical, Off };

// True in development builds. Trace lines exist only there: release builds
// compile Trace() to nothing, so traces cost nothing in production.
#ifdef ORV_DEVELOPMENT
inline constexpr bool kTraceBuild = true;
#else
inline constexpr bool kTraceBuild = false;
#endif

// True when a line of this level and tag would be written.
bool Enabled(Level level, std::string_view tag);
void Write(Level level, std::string_view tag, std::string_view text);
// Formats the line in a buffer on the stack (the heap only for a line of
// over 500 characters) and writes it: a log line costs no allocation.
void WriteFormatted(Level level, std::string_view tag, fmt::string_view format, fmt::format_args args);

// Shorthands for the current logger's switches.
void SetLevel(Level level);
Level GetLevel();
void SetTagEnabled(std::string_view tag, bool enabled);
bool TagEnabled(std::string_view tag);

std::string_view LevelName(Level level);
// Reads "trace", "debug", "info", "warn"/"warning", "error", "critical", "off"
// in any case; anything else gives `fallback`.
Level ParseLevel(std::string_view name, Level fallback);

template <class... Args>
void Log(Level level, std::string_view tag, fmt::format_string<Args...> f, Args&&... args) {
  if (Enabled(level, tag)) WriteFormatted(level, tag, f, fmt::make_format_args(args...));
}
// Non-production trace: dropped entirely from release builds.
template <class... Args>
void Trace(std::string_view tag, fmt::format_string<Args...> f, Args&&... args) {
  if constexpr (kTraceBuild) Log(Level::Trace, tag, f, std::forward<Args>(args)...);
}
template <class... Args>
void Debug(std::string_view tag, fmt::format_string<Args...> f, Args&&... args) {
  Log(Level::Debug, tag, f, std::forward<Args>(args)...);
}
template <class... Args>
void Info(std::string_view tag, fmt::format_string<Args...> f, Args&&... args) {
  Log(Level::Info, tag, f, std::forward<Args>(args)...);
}
template <class... Args>
void Warn(std::string_view tag, fmt::format_string<Args...> f, Args&&... args) {
  Log(Level::Warn, tag, f, std::forward<Args>(args)...);
}
template <class... Args>
void Error(std::string_view tag, fmt::format_string<Args...> f, Args&&... args) {
  Log(Level::Error, tag, f, std::forward<Args>(args)...);
}
template <class... Args>
void Critical(std::string_view tag, fmt::format_string<Args...> f, Args&&... args) {
  Log(Level::Critical, tag, f, std::forward<Args>(args)...);
}

}  // namespace logging
