#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Files.hpp"
#include "orvane/common/core/ObjectSetter.hpp"

namespace orvane::tools {

// The structure trees of the cloud documents: the tree of the declarations
// linked into this program, and the trees kept per released version as
// "<folder>/<version>.json".
class StructureTree {
 public:
  // One node per registered document config, in key order.
  static std::vector<common::ObjectSetter> Current();

  static std::string ToJson(const std::vector<common::ObjectSetter>& tree);
  // Null, with `error` set, when the text is not a structure tree.
  static std::optional<std::vector<common::ObjectSetter>> FromJson(std::string_view text, std::string& error);

  static engine::FileStatus Save(const std::filesystem::path& file,
                                 const std::vector<common::ObjectSetter>& tree);
  static std::optional<std::vector<common::ObjectSetter>> Load(const std::filesystem::path& file,
                                                               std::string& error);
  // The highest version kept in the folder, or null when it keeps none.
  static std::optional<int> LatestVersion(const std::filesystem::path& folder);
};

}  // namespace orvane::tools
