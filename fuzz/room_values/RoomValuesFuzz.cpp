// Wire values as they arrive from a peer: read within the limits or refused,
// and a value read writes back to bytes that read again.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "rooms/ByteReader.hpp"
#include "rooms/ByteWriter.hpp"
#include "rooms/ValueCodec.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const rooms::DecodeLimits limits;
  rooms::ByteReader r(data, size);
  rooms::Value v;
  if (!rooms::ValueCodec::Read(r, v, nullptr, limits)) return 0;
  rooms::ByteReader skip(data, size);
  if (!rooms::ValueCodec::Skip(skip, limits)) std::abort();  // Skip takes what Read takes
  std::vector<std::uint8_t> bytes;
  rooms::ByteWriter w(bytes);
  if (!rooms::ValueCodec::Write(w, v, nullptr)) return 0;
  rooms::ByteReader again(bytes.data(), bytes.size());
  rooms::Value back;
  if (!rooms::ValueCodec::Read(again, back, nullptr, limits)) std::abort();
  return 0;
}
