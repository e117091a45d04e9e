#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/common/values/DateTimeHelper.hpp"
#include "orvane/common/values/SerializedDateTime.hpp"
#include "text/Json.hpp"

namespace orvane::cloud {

// The player state the backend answers each successful authentication with,
// and the current time corrected by the server's clock. Kept in memory only.
class CloudBackendPlayerState : public common::SingletonBehaviour<CloudBackendPlayerState> {
 public:
  // An authentication response: its "data" member, when there is one, is applied.
  void FillPlayerStateWithRawResponseData(std::string_view response);
  void FillPlayerState(const text::Json& data);
  // The instant `key` holds in milliseconds since 1970 (0 when missing or
  // unreadable), in UTC; whether the count is not 0.
  static bool getServerTimeFromKey(const text::Json& data, std::string_view key, common::DateTime& out);

  // The server's local date and time now, or the device's before a response
  // and while the cloud connection is off. Changes nothing.
  common::DateTime getCurrentDateTime() const;
  // The same as milliseconds since 1970 and the server's time zone; the
  // device's UTC time and offset before a response or while offline.
  common::SerializedDateTime getCurrentSerializedDateTime() const;

  bool isFilled = false;
  // When serverTime was received (seconds since start). The time now is this
  // anchor plus the real time since, in double precision: advancing the
  // anchor by whole rounded milliseconds on every call made per-frame callers
  // drift by several percent.
  double lastSyncRealtime = 0.0;
  std::int32_t experiencePoints = 0;
  common::SerializedDateTime serverTime;
  std::int32_t experienceLevel = 0;
  std::int32_t abTestingId = 0;
  std::string id;
  common::SerializedDateTime createdAt = serverTime;
  std::string profileId;
  bool newUser = false;
  float timeZoneOffset = 0.0f;
  std::string playerName;
  std::string countryCode;
  std::int32_t loginCount = 0;
  std::string emailAddress;
  common::SerializedDateTime lastLogin = serverTime;
  common::SerializedDateTime previousLogin = serverTime;
  std::string languageCode;
  std::string sessionId;
  float amountSpent = 0.0f;

 private:
  bool ServerClockInUse() const;
  double SecondsSinceServerTime() const;
};

}  // namespace orvane::cloud
