#pragma once
#include <cstdint>
#include <iterator>
#include <string_view>

namespace orvane::cloud {

// The operation a cloud failure belongs to; it also decides how the error
// handler retries.
enum class CloudErrorSource : std::int32_t {
  Start = 0,    // connecting when the application starts
  Resume = 1,   // reconnecting after a pause, or a retry that must go the resume way
  Save = 2,     // saving the player data
  Login = 3,    // logging in with an e-mail account
  Reset = 4,    // requesting a password reset
  Logout = 5,   // logging out of the e-mail account
  Create = 6,   // creating an e-mail account
  IAPSave = 7,  // the forced save right after a purchase
};

// The value's name as logged; "Unknown" for a value beyond the enumeration.
constexpr std::string_view CloudErrorSourceName(CloudErrorSource source) {
  constexpr std::string_view kNames[] = {"Start", "Resume", "Save",   "Login",
                                         "Reset", "Logout", "Create", "IAPSave"};
  const auto index = static_cast<std::uint32_t>(source);
  return index < std::size(kNames) ? kNames[index] : std::string_view("Unknown");
}

}  // namespace orvane::cloud
