#pragma once
#include <cstdint>

namespace rooms {

// The form a custom wire type's bytes take, for a peer that carries them
// without reading them (the server): the code it travels under and the exact
// number of bytes one object encodes to.
struct CustomTypeForm {
  std::uint8_t code = 0;
  std::uint16_t size = 0;
};

}  // namespace rooms
