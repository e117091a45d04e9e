#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "log/Log.hpp"

namespace spdlog::sinks {
class sink;
}

namespace logging {

struct LoggerDef {
  Level level = Level::Info;
  // Tags never switched on or off explicitly follow this.
  bool tagsOnByDefault = true;
  // Writes lines to standard error.
  bool console = true;
};

// A level threshold, tag switches and a set of spdlog sinks. Safe to use from
// any thread. Tags compare without regard to ASCII case, so "cloud" and
// "Cloud" are one area.
class Logger {
 public:
  explicit Logger(LoggerDef def = {});
  ~Logger();
  Logger(const Logger&) = delete;
  Logger& operator=(const Logger&) = delete;

  // The process logger, writing to standard error. Its level starts from the
  // environment variable ORV_LOG_LEVEL when that names a level.
  static Logger& Default();
  // The logger a Scope installed on this thread, else Default().
  static Logger& Current();

  // Makes a logger current on this thread for the scope's lifetime.
  class Scope {
   public:
    explicit Scope(Logger& logger);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    Logger* previous_;
  };

  void SetLevel(Level level) { level_.store(static_cast<int>(level), std::memory_order_relaxed); }
  Level GetLevel() const { return static_cast<Level>(level_.load(std::memory_order_relaxed)); }

  void SetTagEnabled(std::string_view tag, bool enabled);
  bool TagEnabled(std::string_view tag) const;
  void SetTagsOnByDefault(bool on);
  // Forgets every explicit tag switch.
  void ResetTags();

  bool Enabled(Level level, std::string_view tag) const;
  // Writes without checking Enabled (the caller has).
  void Write(Level level, std::string_view tag, std::string_view text);
  void Flush();

  using SinkId = std::uint64_t;
  // The sink must be thread-safe (an spdlog *_mt sink or CaptureSink).
  SinkId AddSink(std::shared_ptr<spdlog::sinks::sink> sink);
  void RemoveSink(SinkId id);

 private:
  struct TagSwitch {
    std::string tag;  // lower case
    bool enabled;
  };
  std::atomic<int> level_;
  std::atomic<bool> tagsOnByDefault_;
  std::atomic<bool> hasSwitches_{false};
  mutable std::shared_mutex mutex_;
  std::vector<TagSwitch> switches_;
  std::vector<std::pair<SinkId, std::shared_ptr<spdlog::sinks::sink>>> sinks_;
  SinkId nextSinkId_ = 1;
};

}  // namespace logging
