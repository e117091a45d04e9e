/*
 * Keeps analytics lines in memory and passes them in batches to one writer thread, which appends
 * them to a file per stream. Append fills kept_ and queued_ on the main thread without a lock;
 * HandOver moves queued_ into toWrite_ under mutex_ and wakes WriterLoop, which swaps the batch
 * out and does the file work with the lock released. Batch counters under the same mutex let Flush
 * wait for its own lines.
 */
#include "analytics/AnalyticsLog.hpp"

#include <fstream>
#include <system_error>

#include "log/Log.hpp"
#include "web/DataFolder.hpp"

namespace analytics {
namespace {

const char* FileName(Stream s) {
  switch (s) {
    case Stream::Web:
      return "web_analytics.jsonl";
    case Stream::Events:
      return "event_analytics.jsonl";
    case Stream::Game:
      return "game_analytics.jsonl";
    case Stream::Count:
      break;
  }
  return "analytics.jsonl";
}

// A frame with more lines than this hands them over early.
constexpr std::size_t kBatchLines = 512;

}  // namespace

AnalyticsLog::AnalyticsLog() : AnalyticsLog(AnalyticsLogDef{}) {}

AnalyticsLog::AnalyticsLog(AnalyticsLogDef def) : def_(std::move(def)) {
  if (def_.folder.empty()) def_.folder = web::PersistentDataFolder() / "analytics";
  if (def_.writeFiles) {
    std::error_code ec;
    std::filesystem::create_directories(def_.folder, ec);
    if (ec) {
      logging::Error("analytics", "cannot create '{}': {}; events are kept in memory only",
                     def_.folder.string(), ec.message());
      // Cleared before the writer would start: no thread runs, Append stops queueing and Flush
      // returns without waiting.
      def_.writeFiles = false;
    }
  }
  if (def_.writeFiles) writer_ = std::thread([this] { WriterLoop(); });
  world_ = engine::World::Current();
  // Without a world there is no end-of-frame hook, and lines reach the writer only on a full
  // batch, a Flush or destruction.
  if (world_) hook_ = world_->AddPhaseHook(engine::Phase::EndOfFrame, [this] { HandOver(); });
}

AnalyticsLog::~AnalyticsLog() {
  if (world_ && hook_) world_->RemovePhaseHook(hook_);
  // Must come before stopping_ is set: the writer leaves only when toWrite_ is empty, so this last
  // batch is still processed before join returns.
  HandOver();
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (writer_.joinable()) writer_.join();
}

AnalyticsLog& AnalyticsLog::Get() { return engine::World::Get().Service<AnalyticsLog>(); }

std::filesystem::path AnalyticsLog::FilePath(Stream stream) const { return def_.folder / FileName(stream); }

void AnalyticsLog::Append(Stream stream, std::string line) {
  auto& kept = kept_[Index(stream)];
  kept.push_back(line);
  while (kept.size() > def_.keptLines) kept.pop_front();
  if (!def_.writeFiles) return;
  queued_.emplace_back(stream, std::move(line));
  if (queued_.size() >= kBatchLines) HandOver();
}

void AnalyticsLog::Append(Stream stream, std::string_view type, nlohmann::ordered_json fields) {
  static const char* kService[] = {"web", "events", "game"};
  nlohmann::ordered_json line;
  line["service"] = kService[Index(stream)];
  line["type"] = type;
  if (engine::World* w = engine::World::Current()) {
    line["frame"] = w->GetTime().frameCount;
    line["time"] = w->GetTime().realtimeSinceStartup;
  }
  // Caller fields are set last, so one named like a field above, such as "type", replaces its
  // value.
  for (auto& [k, v] : fields.items()) line[k] = std::move(v);
  // The replace handler substitutes invalid UTF-8 instead of throwing, and the indent of -1 keeps
  // the object on a single line, which the file format relies on.
  Append(stream, line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void AnalyticsLog::HandOver() {
  if (queued_.empty() || !def_.writeFiles) return;
  {
    std::lock_guard lock(mutex_);
    // If the writer has caught up, a swap hands over the whole vector; otherwise the lines join
    // the end, so their order is kept.
    if (toWrite_.empty()) {
      toWrite_.swap(queued_);
    } else {
      for (auto& l : queued_) toWrite_.push_back(std::move(l));
      queued_.clear();
    }
    ++handedOver_;
  }
  wake_.notify_one();
}

void AnalyticsLog::Flush() {
  HandOver();
  if (!def_.writeFiles) return;
  std::unique_lock lock(mutex_);
  // Covers everything queued so far. With 7 batches handed over and 5 written, the wait ends when
  // the counter reaches 7, possibly in one step if the writer took both together.
  const std::uint64_t target = handedOver_;
  written_.wait(lock, [&] { return writtenBatches_ >= target; });
}

void AnalyticsLog::WriterLoop() {
  std::ofstream files[static_cast<std::size_t>(Stream::Count)];
  bool failed[static_cast<std::size_t>(Stream::Count)] = {};
  std::vector<std::pair<Stream, std::string>> batch;
  for (;;) {
    std::uint64_t batchId = 0;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || !toWrite_.empty(); });
      if (toWrite_.empty() && stopping_) return;
      batch.swap(toWrite_);
      // Read under the same lock as the swap, so the number covers the hand-overs in this batch
      // and none that come later.
      batchId = handedOver_;
    }
    for (auto& [stream, line] : batch) {
      const std::size_t i = Index(stream);
      // A file opens at its stream's first line, and a failure is remembered so that it is logged
      // once and not for every line.
      if (!files[i].is_open() && !failed[i]) {
        files[i].open(FilePath(stream), std::ios::app | std::ios::binary);
        if (!files[i]) {
          failed[i] = true;
          logging::Error("analytics", "cannot open '{}'; its events are kept in memory only",
                         FilePath(stream).string());
        }
      }
      if (files[i].is_open()) files[i] << line << '\n';
    }
    // Must precede the counter update below, since Flush returns on the strength of that counter.
    for (auto& f : files)
      if (f.is_open()) f.flush();
    batch.clear();
    {
      std::lock_guard lock(mutex_);
      // Advances even if a file could not be opened; otherwise Flush would wait for ever.
      writtenBatches_ = batchId;
    }
    written_.notify_all();
  }
}

}  // namespace analytics
