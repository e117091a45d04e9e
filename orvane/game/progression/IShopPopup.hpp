#pragma once
#include <string>

#include "engine/core/Callbacks.hpp"

namespace orvane::gralmok {

// What the shop's components read of the shop popup beside them (the
// interface's popup implements it).
class IShopPopup {
 public:
  virtual ~IShopPopup() = default;
  // The source of the last refresh that named one.
  virtual const std::string& CurrentSource() const = 0;
  // Fired by a refresh with a non-empty source, after storing it.
  engine::Callbacks<> ShopOpened;
};

}  // namespace orvane::gralmok
