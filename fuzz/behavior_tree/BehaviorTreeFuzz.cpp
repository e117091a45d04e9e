// Behaviour tree documents: a tree within its depth and node limits, or an
// error that names the fault.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "bt/TreeAsset.hpp"
#include "log/Log.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    logging::SetLevel(logging::Level::Off);
    return true;
  }();
  (void)quiet;
  const auto result = bt::TreeAsset::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!result.asset && result.error.empty()) std::abort();  // a refusal always says why
  return 0;
}
