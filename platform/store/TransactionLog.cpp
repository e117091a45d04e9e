/*
 * Keeps the purchase record as a file of JSON lines with a copy in memory. Load replays the lines
 * in order to rebuild the copy and the id counter, so it has to run before NextId if the numbering
 * is to continue. Approve and MarkDelivered go through AppendLine first and change memory only
 * when that succeeded. Entries are added at the end and not removed singly, which keeps the
 * positions held in index_ valid.
 */
#include "store/TransactionLog.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <system_error>

#include "log/Log.hpp"

namespace store {
namespace {

constexpr std::string_view kIdPrefix = "SIM-";

// Cuts a torn last line (a short write or a power loss leaves one without its
// newline) so that the next line appended is not glued to it and lost.
bool CutTornTail(int fd, const std::string& file) {
  const off_t size = ::lseek(fd, 0, SEEK_END);
  // An empty file has nothing to cut and is fine; a failed seek gives -1 and is reported as false.
  if (size <= 0) return size == 0;
  // keep walks back to just after the last newline. For "aaa", a newline and "bb" (6 bytes) it
  // stops at 4 and 2 bytes go; a file without any newline is cut to nothing.
  off_t keep = size;
  char c = 0;
  while (keep > 0 && ::pread(fd, &c, 1, keep - 1) == 1 && c != '\n') --keep;
  if (keep == size) return true;
  logging::Warn("store", "transaction record '{}' ends in a torn line of {} bytes, cut off", file,
                static_cast<long long>(size - keep));
  return ::ftruncate(fd, keep) == 0;
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    // A write may take only part of the data, so the rest is offered again. An interrupted call is
    // repeated, and a result of 0 counts as failure, since retrying it could loop forever.
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

TransactionLog::TransactionLog(std::filesystem::path file) : file_(std::move(file)) {}

void TransactionLog::Load() {
  transactions_.clear();
  index_.clear();
  lastNumber_ = 0;
  std::ifstream in(file_);
  if (!in) return;  // no purchases yet
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    if (line.empty()) continue;
    const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    if (!j.is_object() || !j.contains("transactionId") || !j["transactionId"].is_string() ||
        !j.contains("state") || !j["state"].is_string()) {
      logging::Error("store", "transaction record '{}' line {} is unreadable, skipped", file_.string(),
                     lineNumber);
      continue;
    }
    const std::string id = j["transactionId"].get<std::string>();
    const std::string state = j["state"].get<std::string>();
    // Parsing stops at the dot, so an id starting "SIM-00000042." gives 42. The highest number
    // seen wins, whatever the order or state of the lines.
    if (std::string_view(id).starts_with(kIdPrefix)) {
      std::uint64_t n = 0;
      const char* first = id.data() + kIdPrefix.size();
      if (std::from_chars(first, id.data() + id.size(), n).ec == std::errc())
        lastNumber_ = std::max(lastNumber_, n);
    }
    if (state == "approved") {
      // A repeated approval is ignored, so it neither adds a second entry nor resets delivered.
      if (Find(id)) continue;
      Transaction t;
      t.id = id;
      if (j.contains("productId") && j["productId"].is_string())
        t.productId = j["productId"].get<std::string>();
      Add(std::move(t));
    } else if (state == "delivered") {
      // A delivery counts only after the approval of the same id; without one it is dropped.
      if (auto it = index_.find(id); it != index_.end()) transactions_[it->second].delivered = true;
    }
  }
}

void TransactionLog::Add(Transaction t) {
  // The size before the push is the position the new entry will take, so these two lines cannot be
  // swapped.
  index_.emplace(t.id, transactions_.size());
  transactions_.push_back(std::move(t));
}

bool TransactionLog::AppendLine(const std::string& line) {
  std::error_code ec;
  // The error is not checked here because a missing folder makes the open below fail, which is
  // reported.
  std::filesystem::create_directories(file_.parent_path(), ec);
  // On disk before the caller goes on: a purchase the game heard of must
  // survive a power loss right after.
  const int fd = ::open(file_.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  // The tail check needs the read access, and O_APPEND puts the line at the end left by the cut.
  // The chain stops at the first failure, so nothing is written behind a tail that could not be
  // cut.
  bool ok = fd >= 0 && CutTornTail(fd, file_.string()) && WriteAll(fd, line + '\n') && ::fsync(fd) == 0;
  if (fd >= 0 && ::close(fd) != 0) ok = false;
  if (!ok) {
    logging::Error("store", "cannot write the transaction record '{}'", file_.string());
    return false;
  }
  return true;
}

bool TransactionLog::Approve(const Transaction& t) {
  nlohmann::json j{{"transactionId", t.id}, {"productId", t.productId}, {"state", "approved"}};
  if (!AppendLine(j.dump())) return false;
  Add(Transaction{t.id, t.productId, false});
  return true;
}

bool TransactionLog::MarkDelivered(std::string_view transactionId) {
  auto it = index_.find(std::string(transactionId));
  if (it == index_.end()) return false;
  Transaction& t = transactions_[it->second];
  // Finishing the same transaction twice succeeds without a second line in the file.
  if (t.delivered) return true;
  nlohmann::json j{{"transactionId", t.id}, {"productId", t.productId}, {"state", "delivered"}};
  if (!AppendLine(j.dump())) return false;
  t.delivered = true;
  return true;
}

// The pointer leads into transactions_, so a later Approve or Load can invalidate it.
const Transaction* TransactionLog::Find(std::string_view transactionId) const {
  auto it = index_.find(std::string(transactionId));
  return it == index_.end() ? nullptr : &transactions_[it->second];
}

const Transaction* TransactionLog::FindUndelivered(std::string_view productId) const {
  for (const Transaction& t : transactions_)
    if (!t.delivered && t.productId == productId) return &t;
  return nullptr;
}

std::string TransactionLog::NextId() {
  char digits[24];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, ++lastNumber_);
  (void)ec;
  std::string id(kIdPrefix);
  const std::size_t n = static_cast<std::size_t>(end - digits);
  // Pads the count to eight digits: 42 becomes 00000042, and a longer count is kept whole.
  if (n < 8) id.append(8 - n, '0');
  id.append(digits, n);
  // The count alone repeats on every device of the account (each starts at
  // 1), and the game matches transactions across devices through the save:
  // the store's order id is unique everywhere, as a random part makes it.
  std::random_device random;
  const std::uint64_t unique = (std::uint64_t{random()} << 32) | random();
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(unique));
  id += '.';
  id += hex;
  return id;
}

}  // namespace store
