#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace orvane::cloud {

// The outcome of a failed backend call, handed to error callbacks (and to
// "cloudEvent_savePlayerDataError"). Consumers decide what to show or retry
// by `type`; `message` keeps the backend's raw error text when there is one.
class CloudResult {
 public:
  enum class CloudResultType : std::int32_t {
    InternetConnection = 0,
    CloudBackendInternal = 1,
    Orvane = 2,
    BackupService = 3,
    UsernameTaken = 4,
    UserNotExist = 5,
    WrongPassword = 6,
    MultipleLogins = 7,
    CloudBackendFatal = 8,
    PermissionDenied = 9,
    AppVersionUnsupported = 10,
    InalidCredentialsFormat = 11,
    PlayerDataLoadFailed = 12,
    ServerMaintenance = 13,
    SessionExpired = 14,
    ExpiredLocalSave = 15,
    SwitchingProfiles = 16,
    InvalidGameId = 17,
    InvalidSignature = 18,
  };

  static constexpr std::string_view InvalidDataResponseMessage = "Invalid data response: ";
  static constexpr std::string_view DataProcessErrorMessage = "DATA PROCESS ERROR";
  static constexpr std::int32_t InvalidDataResponseCode = 6600001;
  static constexpr std::int32_t OwnCode6600011 = 6600011;
  static constexpr std::int32_t OwnCode6600030 = 6600030;
  static constexpr std::int32_t NetworkTimeoutCode = 90001;
  static constexpr std::int32_t ExpiredLocalSaveCode = 6600040;

  // A failure the cloud layer detected itself and names.
  CloudResult(CloudResultType type, std::string message, std::int32_t code)
      : type(type), code(code), message(std::move(message)) {}
  // A backend error: the kind follows from the backend's reason code.
  CloudResult(std::string message, std::int32_t code)
      : type(TypeFromCode(code)), code(code), message(std::move(message)) {}

  // Exact matches only; every unlisted code is `CloudBackendInternal`.
  static CloudResultType TypeFromCode(std::int32_t code);
  static std::string_view TypeName(CloudResultType type);

  // "Type: <name>,code:<code>,Message:<message>", the form every failure log uses.
  std::string ToString() const;

  CloudResultType type;
  std::int32_t code;
  std::string message;
};

}  // namespace orvane::cloud
