#pragma once
// Where the simulated analytics services put what they receive: one JSON line
// per event, kept in memory for inspection and appended to a file per service
// in the user's data folder. The main thread only queues lines; a writer
// thread takes each frame's batch at the end of the frame, so a frame never
// waits on the disk.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/World.hpp"

namespace analytics {

enum class Stream : std::uint8_t { Web, Events, Game, Count };

struct AnalyticsLogDef {
  std::filesystem::path folder;  // empty: <persistent data folder>/analytics
  bool writeFiles = true;
  std::size_t keptLines = 10000;  // per stream, the most recent ones
};

class AnalyticsLog {
 public:
  AnalyticsLog();
  explicit AnalyticsLog(AnalyticsLogDef def);
  ~AnalyticsLog();  // writes whatever is still queued
  AnalyticsLog(const AnalyticsLog&) = delete;
  AnalyticsLog& operator=(const AnalyticsLog&) = delete;

  static AnalyticsLog& Get();  // the current world's log

  void Append(Stream stream, std::string line);
  // Adds the service name, frame number and real time since start-up of the
  // current world, then appends the object as one line.
  void Append(Stream stream, std::string_view type, nlohmann::ordered_json fields);

  // The lines received so far (the most recent keptLines), oldest first.
  const std::deque<std::string>& Lines(Stream stream) const { return kept_[Index(stream)]; }
  std::filesystem::path FilePath(Stream stream) const;

  // Hands the queued lines to the writer and waits until they are on disk.
  // For tests and shutdown; the frame loop never calls it.
  void Flush();

 private:
  static std::size_t Index(Stream s) { return static_cast<std::size_t>(s); }
  void HandOver();  // end of frame: queue -> writer
  void WriterLoop();

  AnalyticsLogDef def_;
  engine::World* world_ = nullptr;
  engine::World::HookId hook_ = 0;
  std::deque<std::string> kept_[static_cast<std::size_t>(Stream::Count)];
  std::vector<std::pair<Stream, std::string>> queued_;  // main thread

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable written_;
  std::vector<std::pair<Stream, std::string>> toWrite_;
  std::uint64_t handedOver_ = 0;  // batches
  std::uint64_t writtenBatches_ = 0;
  bool stopping_ = false;
  std::thread writer_;
};

}  // namespace analytics
