/*
 * Keeps log lines in memory so that tests can search them. Capture adds a CaptureSink to a logger
 * and removes it by id when it goes out of scope; in between, the logger's writes end in sink_it_.
 * The public readers take the sink's mutex, as lines may arrive from other threads.
 */
#include "log/CaptureSink.hpp"

namespace logging {
namespace {

Level FromSpd(spdlog::level::level_enum level) {
  switch (level) {
    case spdlog::level::trace:
      return Level::Trace;
    case spdlog::level::debug:
      return Level::Debug;
    case spdlog::level::info:
      return Level::Info;
    case spdlog::level::warn:
      return Level::Warn;
    case spdlog::level::err:
      return Level::Error;
    case spdlog::level::critical:
      return Level::Critical;
    default:
      break;
  }
  return Level::Off;
}

}  // namespace

std::vector<CapturedLine> CaptureSink::Lines() {
  std::lock_guard lock(mutex_);
  return lines_;
}

// Counts lines, not occurrences, and case matters. An empty fragment matches every line.
std::size_t CaptureSink::Count(std::string_view fragment) {
  std::lock_guard lock(mutex_);
  std::size_t n = 0;
  for (const CapturedLine& line : lines_)
    if (line.text.find(fragment) != std::string::npos) ++n;
  return n;
}

std::size_t CaptureSink::Count(Level level, std::string_view fragment) {
  std::lock_guard lock(mutex_);
  std::size_t n = 0;
  for (const CapturedLine& line : lines_)
    if (line.level == level && line.text.find(fragment) != std::string::npos) ++n;
  return n;
}

void CaptureSink::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

// base_sink calls this with mutex_ already held, so locking it here would deadlock. The message
// holds only views, hence the string copies.
void CaptureSink::sink_it_(const spdlog::details::log_msg& msg) {
  lines_.push_back({FromSpd(msg.level), std::string(msg.logger_name.data(), msg.logger_name.size()),
                    std::string(msg.payload.data(), msg.payload.size())});
}

// id_ comes last because its initialiser needs sink_. The logger is held by reference and must
// outlive the capture.
Capture::Capture(Logger& logger)
    : logger_(logger), sink_(std::make_shared<CaptureSink>()), id_(logger.AddSink(sink_)) {}

Capture::~Capture() { logger_.RemoveSink(id_); }

}  // namespace logging
