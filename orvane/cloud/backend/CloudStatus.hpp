#pragma once
#include <string>

#include "orvane/common/values/SerializedDateTime.hpp"

namespace orvane::cloud {

// The cloud connection's state for the rest of the game (interface,
// analytics, purchases, save controllers): each call asks the world's
// InnerCloudStatus and answers unchanged.
class CloudStatus {
 public:
  static bool GetIsConnected();
  static bool IsCloudSaveEnabled();
  static bool IsEmailAuthenticated();
  static bool WasLastLoggedInAsEmail();
  static std::string GetUsername();
  static std::string GetPassword();
  static std::string GetProfileID(bool markStored);
  static std::string GetAnnonymousID();
  static common::SerializedDateTime GetCurrentDateTime();
  static std::string GetServerABTestString();
  static bool HasConnectedOnStart();
  static void SetHasConnectedOnStart(bool value);
};

}  // namespace orvane::cloud
