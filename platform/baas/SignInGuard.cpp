/*
 * Limits failed sign-ins by time windows and password hashes by a number of slots. A caller asks
 * MayTry before an attempt and reports a bad one through Failed; Below and Count do the table work
 * under mutex_, which HashSlot shares for its own count.
 */
#include "baas/SignInGuard.hpp"

#include <algorithm>

namespace baas {
namespace {

// Beyond this many keys a table forgets windows that are over, so a flood of
// made-up accounts cannot grow it without end.
constexpr std::size_t kMaxKeys = 100000;

}  // namespace

SignInGuard::SignInGuard(SignInGuardDef def) : def_(def) {}

bool SignInGuard::Below(Table& table, const std::string& key, int limit, std::int64_t now) const {
  if (key.empty()) return true;
  auto it = table.find(key);
  if (it == table.end()) return true;
  if (now - it->second.windowStart >= def_.windowMs) {
    table.erase(it);
    return true;
  }
  // With a limit of 10, nine failures still allow a try and ten do not.
  return it->second.count < limit;
}

void SignInGuard::Count(Table& table, const std::string& key, std::int64_t now) {
  if (key.empty()) return;
  if (table.size() >= kMaxKeys) {
    std::erase_if(table, [&](const auto& entry) { return now - entry.second.windowStart >= def_.windowMs; });
    if (table.size() >= kMaxKeys) table.clear();
  }
  Failures& f = table[key];
  // The window starts with its first failure; later ones do not move it.
  if (f.count == 0 || now - f.windowStart >= def_.windowMs) f = Failures{0, now};
  ++f.count;
}

bool SignInGuard::MayTry(const std::string& account, const std::string& address, std::int64_t now) {
  std::lock_guard lock(mutex_);
  return Below(accounts_, account, def_.maxFailuresPerAccount, now) &&
         Below(addresses_, address, def_.maxFailuresPerAddress, now);
}

void SignInGuard::Failed(const std::string& account, const std::string& address, std::int64_t now) {
  std::lock_guard lock(mutex_);
  Count(accounts_, account, now);
  Count(addresses_, address, now);
}

SignInGuard::HashSlot::HashSlot(SignInGuard& guard) : guard_(guard) {
  std::unique_lock lock(guard_.mutex_);
  // At least one slot, or a setting of zero would wait forever. Waiting releases mutex_, so MayTry
  // and Failed go on meanwhile.
  guard_.slotFreed_.wait(lock, [&] { return guard_.hashing_ < std::max(1, guard_.def_.hashesAtOnce); });
  ++guard_.hashing_;
}

SignInGuard::HashSlot::~HashSlot() {
  {
    std::lock_guard lock(guard_.mutex_);
    --guard_.hashing_;
  }
  guard_.slotFreed_.notify_one();
}

}  // namespace baas
