/*
 * Filters log lines by level and tag and hands them to a set of sinks. Current picks the logger:
 * the thread's scoped one, else the process-wide default. Enabled and Write are separate steps,
 * and Write does not repeat the filter. Level and tag default are atomics read without a lock; the
 * tag switches and the sink list share one mutex, held shared to read them and exclusively to
 * change them.
 */
#include "log/Logger.hpp"

#include <spdlog/details/log_msg.h>
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace logging {
namespace {

// Not owned: a Scope points it at a logger that must outlive the scope.
thread_local Logger* tCurrent = nullptr;

// Changes ASCII letters only, whatever the locale; other bytes pass unchanged.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The first argument must already be lower case. Only the second is folded, character by
// character, so a lookup allocates no string.
bool EqualsLower(std::string_view lowered, std::string_view tag) {
  if (lowered.size() != tag.size()) return false;
  for (std::size_t i = 0; i < tag.size(); ++i)
    if (lowered[i] != Lower(tag[i])) return false;
  return true;
}

spdlog::level::level_enum ToSpd(Level level) {
  switch (level) {
    case Level::Trace:
      return spdlog::level::trace;
    case Level::Debug:
      return spdlog::level::debug;
    case Level::Info:
      return spdlog::level::info;
    case Level::Warn:
      return spdlog::level::warn;
    case Level::Error:
      return spdlog::level::err;
    case Level::Critical:
      return spdlog::level::critical;
    case Level::Off:
      break;
  }
  return spdlog::level::off;
}

// "[tag] " for a tagged line, nothing for the engine's own lines.
class TagFlag final : public spdlog::custom_flag_formatter {
 public:
  void format(const spdlog::details::log_msg& msg, const std::tm&, spdlog::memory_buf_t& dest) override {
    // The brackets and the space after them are written here, not in the pattern, so an untagged
    // line has no gap before its text.
    if (msg.logger_name.size() == 0) return;
    dest.push_back('[');
    dest.append(msg.logger_name.data(), msg.logger_name.data() + msg.logger_name.size());
    dest.push_back(']');
    dest.push_back(' ');
  }
  std::unique_ptr<custom_flag_formatter> clone() const override { return std::make_unique<TagFlag>(); }
};

}  // namespace

// With console off the logger starts without sinks, and lines go nowhere until AddSink is called.
Logger::Logger(LoggerDef def) : level_(static_cast<int>(def.level)), tagsOnByDefault_(def.tagsOnByDefault) {
  if (def.console) {
    auto console = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    // The tag travels as spdlog's logger name.
    auto formatter = std::make_unique<spdlog::pattern_formatter>();
    // The flag must be added before the pattern is set, since set_pattern looks up custom flags as
    // it compiles. An Info line tagged "cloud" reads like [12:30:05.123] [info] [cloud] text.
    formatter->add_flag<TagFlag>('*').set_pattern("[%H:%M:%S.%e] [%l] %*%v");
    console->set_formatter(std::move(formatter));
    AddSink(std::move(console));
  }
}

Logger::~Logger() = default;

Logger& Logger::Default() {
  // The one process-wide logger: standard error is process-wide too. Worlds
  // and tests that need their own switches or sinks use a Scope.
  // Never destroyed, so code running during static destruction can still log.
  static Logger* const logger = new Logger([] {
    LoggerDef def;
    // Read once, when the default logger is first used. An unset variable or an unknown name
    // leaves the level of LoggerDef.
    if (const char* env = std::getenv("ORV_LOG_LEVEL")) def.level = ParseLevel(env, def.level);
    return def;
  }());
  return *logger;
}

Logger& Logger::Current() { return tCurrent ? *tCurrent : Default(); }

// Scopes nest by remembering the logger before them, so they must end in reverse order and on the
// thread that made them.
Logger::Scope::Scope(Logger& logger) : previous_(tCurrent) { tCurrent = &logger; }
Logger::Scope::~Scope() { tCurrent = previous_; }

void Logger::SetTagEnabled(std::string_view tag, bool enabled) {
  std::string lowered;
  lowered.reserve(tag.size());
  for (char c : tag) lowered.push_back(Lower(c));
  // Taken after the lower-case copy is made, which keeps the exclusive section short.
  std::unique_lock lock(mutex_);
  auto it =
      std::find_if(switches_.begin(), switches_.end(), [&](const TagSwitch& s) { return s.tag == lowered; });
  if (it != switches_.end())
    it->enabled = enabled;
  else
    switches_.push_back({std::move(lowered), enabled});
  // Set after the list is filled, so a reader that sees the flag goes on to take the lock and
  // finds the switch.
  hasSwitches_.store(true, std::memory_order_release);
}

bool Logger::TagEnabled(std::string_view tag) const {
  if (tag.empty()) return true;
  const bool byDefault = tagsOnByDefault_.load(std::memory_order_relaxed);
  // While no tag has been switched, the answer comes without touching the mutex.
  if (!hasSwitches_.load(std::memory_order_acquire)) return byDefault;
  std::shared_lock lock(mutex_);
  for (const TagSwitch& s : switches_)
    if (EqualsLower(s.tag, tag)) return s.enabled;
  return byDefault;
}

void Logger::SetTagsOnByDefault(bool on) { tagsOnByDefault_.store(on, std::memory_order_relaxed); }

void Logger::ResetTags() {
  std::unique_lock lock(mutex_);
  switches_.clear();
  hasSwitches_.store(false, std::memory_order_release);
}

bool Logger::Enabled(Level level, std::string_view tag) const {
  // Off is a threshold, not a level for lines. With the threshold at Info (2), Debug (1) is
  // refused and Warn (3) passes; with it at Off (6), even Critical (5) is refused.
  if (level == Level::Off || static_cast<int>(level) < level_.load(std::memory_order_relaxed)) return false;
  return TagEnabled(tag);
}

void Logger::Write(Level level, std::string_view tag, std::string_view text) {
  const spdlog::details::log_msg msg(spdlog::string_view_t(tag.data(), tag.size()), ToSpd(level),
                                     spdlog::string_view_t(text.data(), text.size()));
  // A shared lock lets several threads write at once, so a sink must do its own locking. It must
  // not add or remove sinks from inside log(), which would wait for the lock this thread holds.
  std::shared_lock lock(mutex_);
  for (auto& [id, sink] : sinks_) {
    if (sink->should_log(msg.level)) sink->log(msg);
  }
  // Errors are flushed at once, so they are not left in a buffer if the process dies soon after.
  if (level >= Level::Error)
    for (auto& [id, sink] : sinks_) sink->flush();
}

void Logger::Flush() {
  std::shared_lock lock(mutex_);
  for (auto& [id, sink] : sinks_) sink->flush();
}

Logger::SinkId Logger::AddSink(std::shared_ptr<spdlog::sinks::sink> sink) {
  std::unique_lock lock(mutex_);
  // The counter only goes up, so the id of a removed sink is not handed out again.
  const SinkId id = nextSinkId_++;
  sinks_.emplace_back(id, std::move(sink));
  return id;
}

// An id that is not in the list removes nothing. The exclusive lock waits for writes in progress,
// so once this returns the logger no longer calls the sink.
void Logger::RemoveSink(SinkId id) {
  std::unique_lock lock(mutex_);
  std::erase_if(sinks_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace logging
