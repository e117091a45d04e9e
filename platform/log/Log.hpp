#pragma once
// The filtered logger. The namespace is `logging` because `log` is taken by
// the C maths function at global scope.
#include <fmt/format.h>

#include <string_view>

namespace logging {

enum class Level : int { Trace = 0, Debug, Info, Warn, Error, Critical, Off };

// True when a line of this level and tag would be written.
bool Enabled(Level level, std::string_view tag);
void Write(Level level, std::string_view tag, std::string_view text);

template <class... Args>
void Log(Level level, std::string_view tag, fmt::format_string<Args...> f, Args&&... args) {
  if (Enabled(level, tag)) Write(level, tag, fmt::format(f, std::forward<Args>(args)...));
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

}  // namespace logging
