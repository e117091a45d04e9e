#pragma once
#include <memory>
#include <string_view>

#include "engine/data/Asset.hpp"

namespace orvane::common {

// Loads a data asset of any class by its resource path; the file names its
// class with "$type". For holders that keep assets of many classes.
class AnyDataAsset {
 public:
  static std::shared_ptr<engine::Asset> Load(std::string_view path);
};

}  // namespace orvane::common
