#pragma once
#include <string>

namespace store {

struct Product {
  std::string id;  // the store's product id
  std::string title;
  float price = 0.0f;  // in `currency`
  std::string currency = "USD";
  bool consumable = true;  // bought again and again (currency packs)
};

}  // namespace store
