#include "rooms/RpcArgsShelf.hpp"

#include <utility>

namespace rooms {

std::size_t RpcArgsShelf::SlotOf(std::string_view method) {
  if (last_ < kept_.size() && kept_[last_].method == method) return last_;
  for (std::size_t i = 0; i < kept_.size(); ++i)
    if (kept_[i].method == method) return last_ = i;
  if (kept_.size() == kOwnArrays) return kOwnArrays;
  kept_.push_back(Kept{std::string(method), {}});
  return last_ = kept_.size() - 1;
}

RpcArgsShelf::Lent RpcArgsShelf::Take(std::string_view method) {
  const std::size_t slot = SlotOf(method);
  return {std::move(At(slot)), slot};
}

void RpcArgsShelf::GiveBack(Lent lent) { At(lent.slot) = std::move(lent.args); }

}  // namespace rooms
