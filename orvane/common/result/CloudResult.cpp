/*
 * Turns a backend code into a kind of failure and a failure into log text. The constructor without
 * a type asks TypeFromCode for one, and ToString later turns that type into its name through
 * TypeName.
 */
#include "orvane/common/result/CloudResult.hpp"

#include <iterator>

namespace orvane::cloud {

namespace {
using Type = CloudResult::CloudResultType;

struct CodeType {
  std::int32_t code;
  Type type;
};

// Several codes may share one type, as 40206 and 40209 do. The first match wins, so a code listed
// twice would keep its earlier type.
constexpr CodeType kCodeTypes[] = {
    {40206, Type::UserNotExist},
    {40207, Type::SwitchingProfiles},
    {40209, Type::UserNotExist},
    {40212, Type::UsernameTaken},
    {40301, Type::InvalidSignature},
    {40303, Type::SessionExpired},
    {40307, Type::WrongPassword},
    {40316, Type::InvalidGameId},
    {40322, Type::AppVersionUnsupported},
    {40330, Type::ServerMaintenance},
    {40346, Type::PermissionDenied},
    {40356, Type::MultipleLogins},
    {CloudResult::NetworkTimeoutCode, Type::InternetConnection},
    {CloudResult::InvalidDataResponseCode, Type::Orvane},
    {CloudResult::OwnCode6600011, Type::CloudBackendInternal},
    {CloudResult::OwnCode6600030, Type::Orvane},
    {CloudResult::ExpiredLocalSaveCode, Type::ExpiredLocalSave},
};

// Indexed by the enumeration's value; the names are stored and logged as they are.
constexpr std::string_view kTypeNames[] = {
    "InternetConnection",   "CloudBackendInternal",  "Orvane",
    "BackupService",        "UsernameTaken",         "UserNotExist",
    "WrongPassword",        "MultipleLogins",        "CloudBackendFatal",
    "PermissionDenied",     "AppVersionUnsupported", "InalidCredentialsFormat",
    "PlayerDataLoadFailed", "ServerMaintenance",     "SessionExpired",
    "ExpiredLocalSave",     "SwitchingProfiles",     "InvalidGameId",
    "InvalidSignature",
};
// Stops the build when names and enumeration differ in length (18 + 1 = 19 names now). It cannot
// notice two names in the wrong order.
static_assert(std::size(kTypeNames) == static_cast<std::size_t>(Type::InvalidSignature) + 1);
}  // namespace

CloudResult::CloudResultType CloudResult::TypeFromCode(std::int32_t code) {
  for (const CodeType& entry : kCodeTypes)
    if (entry.code == code) return entry.type;
  return Type::CloudBackendInternal;
}

std::string_view CloudResult::TypeName(CloudResultType type) {
  // A negative value becomes a huge index here, so the one range check covers both ends.
  const auto index = static_cast<std::size_t>(type);
  return index < std::size(kTypeNames) ? kTypeNames[index] : std::string_view("Unknown");
}

// Code 40307 with the message "x" gives "Type: WrongPassword,code:40307,Message:x".
std::string CloudResult::ToString() const {
  std::string text = "Type: ";
  text += TypeName(type);
  text += ",code:";
  text += std::to_string(code);
  text += ",Message:";
  text += message;
  return text;
}

}  // namespace orvane::cloud
