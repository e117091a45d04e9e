#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rooms/Value.hpp"

namespace rooms {

// The arrays remote calls' arguments are decoded into, one per method name.
// A method's calls carry the same kinds in the same places, so a string
// argument is read into the room its last call's string left; with one array
// for every method, a number of another method's call takes that place in
// between and the string's room is freed. Method names come off the wire, so
// only the first kOwnArrays names get an array of their own; the rest share one.
class RpcArgsShelf {
 public:
  static constexpr std::size_t kOwnArrays = 32;

  // A method's array, lent out for one call, and where it goes back.
  struct Lent {
    Value::Array args;
    std::size_t slot = kOwnArrays;
  };
  // A handler may take a call of the same method in turn, which then decodes
  // into a fresh array.
  Lent Take(std::string_view method) {
    const std::size_t slot = SlotOf(method);
    return {std::move(At(slot)), slot};
  }
  // Back after the call, for the next one of the method.
  void GiveBack(Lent& lent) { At(lent.slot).swap(lent.args); }

  std::size_t OwnArrays() const { return kept_.size(); }

 private:
  struct Kept {
    std::string method;
    Value::Array args;
  };
  std::size_t SlotOf(std::string_view method);
  Value::Array& At(std::size_t slot) { return slot < kept_.size() ? kept_[slot].args : shared_; }

  std::vector<Kept> kept_;
  Value::Array shared_;
  std::size_t last_ = 0;  // calls of one method often come in a row
};

}  // namespace rooms
