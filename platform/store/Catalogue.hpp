#pragma once
// The products the simulated store sells, from data/Store/Catalogue.json.
#include <filesystem>
#include <string_view>
#include <vector>

#include "store/Product.hpp"

namespace store {

class Catalogue {
 public:
  Catalogue() = default;
  explicit Catalogue(std::vector<Product> products) : products_(std::move(products)) {}

  // A malformed file or entry logs and is skipped; duplicates keep the first.
  static Catalogue Load(const std::filesystem::path& file);
  static std::filesystem::path DefaultFile();

  const Product* Find(std::string_view id) const;
  const std::vector<Product>& Products() const { return products_; }

 private:
  std::vector<Product> products_;
};

}  // namespace store
