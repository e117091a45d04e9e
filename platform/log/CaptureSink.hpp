#pragma once
#include <spdlog/sinks/base_sink.h>

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "log/Log.hpp"
#include "log/Logger.hpp"

namespace logging {

// One written line, as a capture keeps it.
struct CapturedLine {
  Level level;
  std::string tag;
  std::string text;
};

// A sink that keeps every line it receives, for tests to read.
class CaptureSink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  std::vector<CapturedLine> Lines();
  // Lines whose text contains `fragment` (at `level` or any level).
  std::size_t Count(std::string_view fragment);
  std::size_t Count(Level level, std::string_view fragment);
  bool Contains(std::string_view fragment) { return Count(fragment) > 0; }
  bool Contains(Level level, std::string_view fragment) { return Count(level, fragment) > 0; }
  void Clear();

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override;
  void flush_() override {}

 private:
  std::vector<CapturedLine> lines_;
};

// Attaches a CaptureSink to a logger (the current one by default) for its
// lifetime:  logging::Capture capture;  ...  EXPECT_TRUE(capture.Contains("x"));
class Capture {
 public:
  explicit Capture(Logger& logger = Logger::Current());
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  std::vector<CapturedLine> Lines() { return sink_->Lines(); }
  std::size_t Count(std::string_view fragment) { return sink_->Count(fragment); }
  std::size_t Count(Level level, std::string_view fragment) { return sink_->Count(level, fragment); }
  bool Contains(std::string_view fragment) { return sink_->Contains(fragment); }
  bool Contains(Level level, std::string_view fragment) { return sink_->Contains(level, fragment); }
  void Clear() { sink_->Clear(); }

 private:
  Logger& logger_;
  std::shared_ptr<CaptureSink> sink_;
  Logger::SinkId id_;
};

}  // namespace logging
