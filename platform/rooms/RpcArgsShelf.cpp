/*
 * Finds a method's slot, adding new names until kOwnArrays are held; after that, kOwnArrays itself
 * stands for the shared array.
 */
#include "rooms/RpcArgsShelf.hpp"

namespace rooms {

std::size_t RpcArgsShelf::SlotOf(std::string_view method) {
  if (last_ < kept_.size() && kept_[last_].method == method) return last_;
  for (std::size_t i = 0; i < kept_.size(); ++i)
    if (kept_[i].method == method) return last_ = i;
  if (kept_.size() == kOwnArrays) return kOwnArrays;
  kept_.push_back(Kept{std::string(method), {}});
  return last_ = kept_.size() - 1;
}

}  // namespace rooms
