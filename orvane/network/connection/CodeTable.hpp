#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "log/Log.hpp"

namespace orvane::network {

// An ordered list of ids sent as their one-byte index. Every peer builds it
// from the same configuration in the same order; it carries no version.
class CodeTable {
 public:
  static constexpr std::uint8_t kUnknown = 255;

  // `what` names the table in the warning about a list too long for a byte.
  void Set(std::vector<std::string> ids, std::string_view what) {
    if (ids.size() > kUnknown)
      logging::Warn("network", "{}: {} entries, only the first {} get a code", what, ids.size(), kUnknown);
    ids_ = std::move(ids);
  }
  // The first entry equal to the id (case matters), kUnknown when none.
  // Entries from index 255 on share the unknown code and cannot be told apart.
  std::uint8_t CodeOf(std::string_view id) const {
    for (std::size_t i = 0; i < ids_.size() && i < kUnknown; ++i)
      if (ids_[i] == id) return static_cast<std::uint8_t>(i);
    return kUnknown;
  }
  // The entry at the code, or `missing` past the end.
  std::string_view IdOf(std::uint8_t code, std::string_view missing) const {
    return code < ids_.size() ? std::string_view(ids_[code]) : missing;
  }
  std::size_t Size() const { return ids_.size(); }

 private:
  std::vector<std::string> ids_;
};

}  // namespace orvane::network
