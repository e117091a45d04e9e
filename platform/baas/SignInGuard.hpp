#pragma once
// Keeps password guessing and password hashing from taking the service over:
// failed attempts are counted per account and per address within a window,
// and only a few password hashes (each costs a lot of memory) run at once.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace baas {

struct SignInGuardDef {
  int maxFailuresPerAccount = 10;
  int maxFailuresPerAddress = 50;
  std::int64_t windowMs = 15 * 60 * 1000;
  int hashesAtOnce = 2;
};

class SignInGuard {
 public:
  explicit SignInGuard(SignInGuardDef def = {});

  // False while the account or the address has used up its failed attempts.
  bool MayTry(const std::string& account, const std::string& address, std::int64_t now);
  void Failed(const std::string& account, const std::string& address, std::int64_t now);

  // Held while one password is hashed or checked; waits for a free slot.
  class HashSlot {
   public:
    explicit HashSlot(SignInGuard& guard);
    ~HashSlot();
    HashSlot(const HashSlot&) = delete;
    HashSlot& operator=(const HashSlot&) = delete;

   private:
    SignInGuard& guard_;
  };

 private:
  struct Failures {
    int count = 0;
    std::int64_t windowStart = 0;
  };
  using Table = std::unordered_map<std::string, Failures>;
  bool Below(Table& table, const std::string& key, int limit, std::int64_t now) const;
  void Count(Table& table, const std::string& key, std::int64_t now);

  const SignInGuardDef def_;
  std::mutex mutex_;
  Table accounts_;
  Table addresses_;
  std::condition_variable slotFreed_;
  int hashing_ = 0;
};

}  // namespace baas
