#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "orvane/cloud/backend/AuthenticationState.hpp"
#include "orvane/cloud/backend/CloudFeaturesConfig.hpp"
#include "orvane/cloud/backend/ServerDividingABTest.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/common/result/CloudResult.hpp"
#include "orvane/common/values/SerializedDateTime.hpp"

namespace orvane::cloud {

// The state of the cloud connection as the backend layer sees it: the login,
// the feature switches, the last successful cloud save, the split tests the
// server assigned, and the connection check. The rest of the game reads it
// through CloudStatus.
class InnerCloudStatus : public common::SingletonBehaviour<InnerCloudStatus> {
 public:
  bool IsCloudConnectEnabled();
  bool IsCloudGlobalConfigEnabled();
  bool IsCloudABTestConfigEnabled();
  bool IsCloudSaveEnabled();

  // Offline play counts as connected; otherwise an authenticated backend
  // client whose progress has not expired and whose login was not dropped.
  bool GetIsConnected();
  // Whether the time since the last successful cloud save (or since start)
  // passed the dynamic configuration's limit. Progress can only expire while
  // cloud save is on: with it off no cloud save ever succeeds, and the game
  // would count as disconnected for good.
  bool HasSaveExpired(bool forPurchase);
  void SuccessfulSaveMade();
  // Raises onConnectionConfirmed or onConnectionCheckFailed, later or at once.
  void CheckIfConnectedToCloudBackend();

  void SetUnathenticated();
  void SetAnonymousAuthenticated();
  void SetEmailAuthenticated();
  bool IsEmailAuthenticated() const { return state_ == AuthenticationState::Email; }
  AuthenticationState State() const { return state_; }
  void SetState(AuthenticationState state) { state_ = state; }

  bool GetIsInited();
  std::string GetUsername();
  std::string GetPassword();
  bool WasLastLoggedInAsEmail();
  std::string GetProfileID(bool markStored);
  std::string GetStoredProfileID();
  std::string GetStoredAnnonymousID();
  common::SerializedDateTime GetCurrentDateTime();

  // Absent until the split-test manager sets it.
  std::optional<std::vector<ServerDividingABTest>>& ServerDividingTests() { return serverDividingTests_; }
  void SetServerDividingTests(std::optional<std::vector<ServerDividingABTest>> tests) {
    serverDividingTests_ = std::move(tests);
  }
  // "empty", or each test's id and variant in order of id (sorting the list).
  std::string GetServerABTestString();

  bool HasConnectedOnStart() const { return hasConnectedOnStart_; }
  void SetHasConnectedOnStart(bool value) { hasConnectedOnStart_ = value; }
  double RealTimeLastSuccessfullSave() const { return realTimeLastSuccessfullSave_; }

  // Extra log lines of the cloud client; one switch per world, off.
  static bool DebugMode();
  static void SetDebugMode(bool on);

  // The data holder's switches, taken on first use and kept; null without a holder entry.
  CloudFeaturesConfig* FeaturesConfig();

  engine::Callbacks<> onConnectionConfirmed;
  engine::Callbacks<const CloudResult&> onConnectionCheckFailed;

 private:
  static void RestorePacketTimeouts();

  AuthenticationState state_ = AuthenticationState::Unauthenticated;
  bool forcedUnathenticated_ = false;
  CloudFeaturesConfig* featuresConfig_ = nullptr;
  std::optional<std::vector<ServerDividingABTest>> serverDividingTests_;
  bool hasConnectedOnStart_ = false;
  double realTimeLastSuccessfullSave_ = 0.0;
};

}  // namespace orvane::cloud
