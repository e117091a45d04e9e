#pragma once
// The store's record of transactions, one JSON line per change in a file of
// the user's data folder. A transaction is "approved" when the player is
// charged and "delivered" once the game has finished it (stored what it
// grants); a restart finds undelivered ones and hands them over instead of
// charging again.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace store {

struct Transaction {
  std::string id;
  std::string productId;
  bool delivered = false;
};

class TransactionLog {
 public:
  TransactionLog() = default;
  explicit TransactionLog(std::filesystem::path file);

  // Reads the file; unreadable lines are logged and skipped (the rest is kept).
  void Load();
  // Appends one line and syncs it to disk before returning. False when the disk
  // refused it (logged): the caller must not treat the purchase as recorded.
  bool Approve(const Transaction& t);
  bool MarkDelivered(std::string_view transactionId);

  const Transaction* Find(std::string_view transactionId) const;
  const Transaction* FindUndelivered(std::string_view productId) const;
  const std::vector<Transaction>& All() const { return transactions_; }
  // An id not used by any recorded transaction, also across restarts, and
  // unique across devices: "SIM-<count>.<random>".
  std::string NextId();
  const std::filesystem::path& File() const { return file_; }

 private:
  bool AppendLine(const std::string& line);
  void Add(Transaction t);

  std::filesystem::path file_;
  std::vector<Transaction> transactions_;
  std::unordered_map<std::string, std::size_t> index_;  // id to its place in transactions_
  std::uint64_t lastNumber_ = 0;
};

}  // namespace store
