/*
 * Counts held connections per address under one mutex; each successful Take is paired with one
 * Give, and a count reaching zero drops its entry.
 */
#include "rooms/AddressShares.hpp"

namespace rooms {

bool AddressShares::Take(std::uint32_t address) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::size_t& held = held_[address];
  if (held >= perAddress_) return false;
  ++held;
  return true;
}

void AddressShares::Give(std::uint32_t address) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = held_.find(address);
  if (it == held_.end()) return;
  if (--it->second == 0) held_.erase(it);
}

}  // namespace rooms
