#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Asset.hpp"
#include "orvane/common/core/DocumentReadResult.hpp"
#include "orvane/common/core/DocumentReader.hpp"
#include "orvane/common/core/ScriptableData.hpp"
#include "text/Json.hpp"

namespace orvane::gralmok {

// A cloud document of keyed parts: one member per data asset, named by the
// asset's key and holding the fields its class declared under that key.
// Members are taken in the order of `keys`; others are ignored, and a key
// whose asset `find` does not give is skipped without a line.
class DocumentParts {
 public:
  using Finder = engine::Asset* (*)(std::string_view key);

  // The document's tree; none, with "Invalid json: " and the text logged and
  // `failure` saying so, when the text is no JSON.
  static std::optional<text::Json> Parse(std::string_view document, common::DocumentReadResult& failure);
  // The asset of the first entry with that key (exact), or null.
  static engine::Asset* FindByKey(const std::vector<common::ScriptableData>& entries, std::string_view key);

  // `current` names the asset being read or written while it is.
  static void Read(const text::Json& document, std::span<const std::string_view> keys, Finder find,
                   engine::Asset*& current, common::DocumentReader& reader);
  static std::string Write(std::span<const std::string_view> keys, Finder find, engine::Asset*& current);
};

}  // namespace orvane::gralmok
