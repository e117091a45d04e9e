/*
 * Turns connection states into their names and back; parsing compares with the names ToString
 * gives, case included, so both directions agree.
 */
#include "web/Reachability.hpp"

namespace web {

std::string_view ToString(Reachability r) {
  switch (r) {
    case Reachability::NotReachable:
      return "NotReachable";
    case Reachability::ReachableViaCarrierDataNetwork:
      return "ReachableViaCarrierDataNetwork";
    case Reachability::ReachableViaLocalAreaNetwork:
      return "ReachableViaLocalAreaNetwork";
  }
  // Reached only by a value outside the enumerators, such as a cast 7.
  return "NotReachable";
}

std::optional<Reachability> ParseReachability(std::string_view text) {
  for (Reachability r : {Reachability::NotReachable, Reachability::ReachableViaCarrierDataNetwork,
                         Reachability::ReachableViaLocalAreaNetwork})
    if (text == ToString(r)) return r;
  return std::nullopt;
}

}  // namespace web
