#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace web {

// How the device reaches the internet, as the platform reports it.
enum class Reachability : std::uint8_t {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork,
};

std::string_view ToString(Reachability r);
std::optional<Reachability> ParseReachability(std::string_view text);

}  // namespace web
