#include "store/TransactionLog.hpp"

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "log/Log.hpp"

namespace store {
namespace {

constexpr std::string_view kIdPrefix = "SIM-";

}  // namespace

TransactionLog::TransactionLog(std::filesystem::path file) : file_(std::move(file)) {}

void TransactionLog::Load() {
  transactions_.clear();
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
    if (std::string_view(id).starts_with(kIdPrefix)) {
      std::uint64_t n = 0;
      const char* first = id.data() + kIdPrefix.size();
      if (std::from_chars(first, id.data() + id.size(), n).ec == std::errc())
        lastNumber_ = std::max(lastNumber_, n);
    }
    if (state == "approved") {
      if (Find(id)) continue;
      Transaction t;
      t.id = id;
      if (j.contains("productId") && j["productId"].is_string())
        t.productId = j["productId"].get<std::string>();
      transactions_.push_back(std::move(t));
    } else if (state == "delivered") {
      for (Transaction& t : transactions_)
        if (t.id == id) t.delivered = true;
    }
  }
}

bool TransactionLog::AppendLine(const std::string& line) {
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  std::ofstream out(file_, std::ios::app | std::ios::binary);
  out << line << '\n';
  out.flush();
  if (!out) {
    logging::Error("store", "cannot write the transaction record '{}'", file_.string());
    return false;
  }
  return true;
}

bool TransactionLog::Approve(const Transaction& t) {
  nlohmann::json j{{"transactionId", t.id}, {"productId", t.productId}, {"state", "approved"}};
  if (!AppendLine(j.dump())) return false;
  transactions_.push_back(Transaction{t.id, t.productId, false});
  return true;
}

bool TransactionLog::MarkDelivered(std::string_view transactionId) {
  for (Transaction& t : transactions_) {
    if (t.id != transactionId) continue;
    if (t.delivered) return true;
    nlohmann::json j{{"transactionId", t.id}, {"productId", t.productId}, {"state", "delivered"}};
    if (!AppendLine(j.dump())) return false;
    t.delivered = true;
    return true;
  }
  return false;
}

const Transaction* TransactionLog::Find(std::string_view transactionId) const {
  for (const Transaction& t : transactions_)
    if (t.id == transactionId) return &t;
  return nullptr;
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
  if (n < 8) id.append(8 - n, '0');
  id.append(digits, n);
  return id;
}

}  // namespace store
