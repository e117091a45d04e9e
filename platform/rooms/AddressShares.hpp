#pragma once
// Connections per address over all the hosts of one server: an address
// holds at most its share whichever of the hosts it connects to.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <unordered_map>

namespace rooms {

class AddressShares {
 public:
  explicit AddressShares(std::size_t perAddress) : perAddress_(perAddress) {}
  // False when the address holds its share already.
  bool Take(std::uint32_t address);
  void Give(std::uint32_t address);
  std::size_t PerAddress() const { return perAddress_; }

 private:
  std::mutex mutex_;
  std::size_t perAddress_;
  std::unordered_map<std::uint32_t, std::size_t> held_;
};

}  // namespace rooms
