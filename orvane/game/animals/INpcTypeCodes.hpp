#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "orvane/game/fighting/WorldSeam.hpp"

namespace orvane::gralmok {

// The one-byte codes animal types travel as. The networking layer's code
// table installs itself at start-up.
class INpcTypeCodes : public WorldSeam<INpcTypeCodes> {
 public:
  static constexpr std::uint8_t kUnknownCode = 255;
  static constexpr std::string_view kUnknownType = "null";

  virtual ~INpcTypeCodes() = default;
  // kUnknownCode for a type the table lacks.
  virtual std::uint8_t GetNpcTypeCode(std::string_view type) const = 0;
  // kUnknownType for a code past the table.
  virtual std::string GetNpcType(std::uint8_t code) const = 0;
};

}  // namespace orvane::gralmok
