#pragma once
// The wire contract of the backend service, shared by the client and the
// server so that neither can drift from the other.
//
// A request is a packet: a session token (empty before authentication), a
// packet id that grows by one per packet of a session, and an ordered list of
// messages, each an operation name and a JSON object of arguments. The
// service runs the messages in order and answers every one of them, in the
// same order. A message that authenticates makes its new session the one the
// rest of the packet runs under.
//
// Over HTTP a packet is POSTed to kDispatchPath as
//   {"sessionId": "...", "packetId": 7, "messages": [{"operation": "...", "data": {...}}, ...]}
// and answered (HTTP 200) with
//   {"packetId": 7, "responses": [<response>, ...]}
// A request the server cannot read at all (not JSON, too large, wrong shape)
// is answered with HTTP 400/413 and one failure response as the body.
//
// Every response is one JSON object:
//   success: {"status": 200, "data": {...}}          (data may be null, e.g. no entity yet)
//   failure: {"status": 4xx|5xx, "reason_code": N, "status_message": "text"}
//     maintenance (40330) adds "disabledReason": {"message": "text"} ("message"
//     left out when the service has none); an unsupported version (40322)
//     adds "upgradeAppId" when the service names the version to get.
// The client hands a success callback the whole success text, and a failure
// callback the status, the reason code and the whole failure text.
//
// Response data by operation (times are milliseconds since 1970 UTC):
//   authenticate.*, identity.mergeEmail:
//     {"profileId","id","sessionId","newUser","playerName","emailAddress","loginCount",
//      "createdAt","lastLogin","previousLogin","server_time","timeZoneOffset",
//      "experienceLevel","experiencePoints","abTestingId","languageCode","countryCode",
//      "amountSpent","authenticationType"}
//   identity.attachEmail, identity.resetEmailPassword*, player.logout: {}
//   player.updateName: {"playerName"}
//   time.read: {"server_time"}
//   globalEntity.listByIndexedId: {"entityList": [<entity>...], "entityListCount"}
//   entity.read, entity.readSingleton: <entity>  (readSingleton: null when the player has none)
//   globalEntity.create, globalEntity.update, entity.update, entity.updateSingleton:
//     <entity> without "data" (the writer has the document already)
//   statistics.update, statistics.read: {"statistics": {"name": value, ...}}
//   store.products: {"productInventory": [...]}
//   <entity> = {"entityId","entityType","entityIndexedId","version","data","acl",
//               "timeToLive","createdAt","updatedAt","ownerId"}
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace baas {

// Operation names.
namespace op {
inline constexpr std::string_view kAuthenticateAnonymous = "authenticate.anonymous";
inline constexpr std::string_view kAuthenticateEmail = "authenticate.email";
inline constexpr std::string_view kMergeEmailIdentity = "identity.mergeEmail";
inline constexpr std::string_view kAttachEmailIdentity = "identity.attachEmail";
inline constexpr std::string_view kResetEmailPassword = "identity.resetEmailPassword";
inline constexpr std::string_view kResetEmailPasswordWithToken = "identity.resetEmailPasswordWithToken";
inline constexpr std::string_view kUpdatePlayerName = "player.updateName";
inline constexpr std::string_view kLogout = "player.logout";
inline constexpr std::string_view kReadServerTime = "time.read";
inline constexpr std::string_view kListGlobalEntitiesByIndexedId = "globalEntity.listByIndexedId";
inline constexpr std::string_view kCreateGlobalEntity = "globalEntity.create";
inline constexpr std::string_view kUpdateGlobalEntity = "globalEntity.update";
inline constexpr std::string_view kReadSingletonEntity = "entity.readSingleton";
inline constexpr std::string_view kUpdateSingletonEntity = "entity.updateSingleton";
inline constexpr std::string_view kReadEntity = "entity.read";
inline constexpr std::string_view kUpdateEntity = "entity.update";
inline constexpr std::string_view kUpdateStatistics = "statistics.update";
inline constexpr std::string_view kReadStatistics = "statistics.read";
inline constexpr std::string_view kReadProducts = "store.products";
}  // namespace op

inline constexpr std::string_view kDispatchPath = "/dispatch";

// HTTP-like statuses carried in every response.
namespace status {
inline constexpr int kOk = 200;
inline constexpr int kRetryWithReset = 202;  // the stored identity does not fit: reset it and retry
inline constexpr int kBadRequest = 400;
inline constexpr int kForbidden = 403;
inline constexpr int kNotFound = 404;
inline constexpr int kConflict = 409;
inline constexpr int kTooLarge = 413;
inline constexpr int kTooManyRequests = 429;
inline constexpr int kServerError = 500;
inline constexpr int kUnavailable = 503;  // maintenance
// Made by the client, never sent by the service: the exchange itself failed.
inline constexpr int kClientNetworkError = 900;
}  // namespace status

// Reason codes. The game maps the first group to its own failure kinds.
namespace reason {
inline constexpr int kUnknownAccount = 40206;     // no account has this identity
inline constexpr int kSwitchingProfiles = 40207;  // stored profile and anonymous id disagree
inline constexpr int kMissingIdentity = 40209;    // the profile has no such identity
inline constexpr int kDuplicateIdentity = 40212;  // the identity belongs to an account already
inline constexpr int kInvalidSignature = 40301;
inline constexpr int kSessionExpired = 40303;  // no session, or it has expired
inline constexpr int kWrongPassword = 40307;
inline constexpr int kInvalidAppId = 40316;
inline constexpr int kAppVersionUnsupported = 40322;
inline constexpr int kServerMaintenance = 40330;  // the service is closed for maintenance
inline constexpr int kForbidden = 40346;          // not allowed for this account
inline constexpr int kMultipleLogins = 40356;     // the account has logged in on another device since
// Codes of this service that the game treats as internal failures.
inline constexpr int kBadRequest = 40001;       // malformed request or argument
inline constexpr int kFieldTooLong = 40002;     // a field is longer than allowed
inline constexpr int kRequestTooLarge = 40003;  // the whole request is too large
inline constexpr int kUnknownOperation = 40004;
inline constexpr int kWeakPassword = 40005;          // password breaks the rules
inline constexpr int kEmailAlreadyAttached = 40213;  // this profile has an e-mail identity already
inline constexpr int kInvalidResetToken = 40214;
inline constexpr int kNotFound = 40404;         // no such entity
inline constexpr int kVersionConflict = 40409;  // the entity changed since that version
inline constexpr int kDuplicateEntity = 40410;  // an entity with that indexed id exists
inline constexpr int kTooManyAttempts = 42901;  // too many failed sign-ins; try later
inline constexpr int kServerError = 50000;
// Made by the client: the service could not be reached or did not answer in time.
inline constexpr int kNetworkTimeout = 90001;
inline constexpr int kClientShutDown = 90002;
}  // namespace reason

// Bounds on what the service accepts. Both sides use them: the client refuses
// early what the service would refuse anyway.
namespace limit {
inline constexpr std::size_t kMaxRequestBytes = 2u * 1024u * 1024u;
inline constexpr std::size_t kMaxMessagesPerPacket = 50;
inline constexpr std::size_t kMaxEntityDataBytes = 512u * 1024u;
inline constexpr std::size_t kMaxAclBytes = 1024;
inline constexpr std::size_t kMaxEmail = 254;
inline constexpr std::size_t kMinPassword = 6;
inline constexpr std::size_t kMaxPassword = 128;
inline constexpr std::size_t kMaxPlayerName = 64;
inline constexpr std::size_t kMaxAnonymousId = 64;
inline constexpr std::size_t kMaxProfileId = 64;
inline constexpr std::size_t kMaxSessionId = 128;
inline constexpr std::size_t kMaxEntityType = 64;
inline constexpr std::size_t kMaxIndexedId = 128;
inline constexpr std::size_t kMaxEntityId = 64;
inline constexpr std::size_t kMaxStatisticName = 64;
inline constexpr std::size_t kMaxStatisticsPerUpdate = 256;
inline constexpr std::size_t kMaxListResults = 100;
inline constexpr std::size_t kMaxShortText = 32;  // language, country, app version
inline constexpr std::size_t kMaxAppId = 64;
}  // namespace limit

struct Message {
  std::string operation;
  nlohmann::json data = nlohmann::json::object();
  // Arguments of `data` that are already JSON object texts (entity data and
  // access rules), checked by the sender and carried as they are, so a large
  // document is not parsed into a tree and printed again on its way. On the
  // wire they are members of "data" like any other.
  std::vector<std::pair<std::string, std::string>> rawObjects;
  // Set only by code that has just checked every raw object (the client
  // before it sends, the packet reader as it reads): the service then does
  // not walk a large document a second time. Never carried on the wire.
  bool rawObjectsChecked = false;
};

// True when `text` is one JSON object (checked without building a tree).
bool IsJsonObjectText(std::string_view text);

struct Packet {
  std::string sessionId;
  std::uint64_t packetId = 0;
  std::vector<Message> messages;
};

// Response texts.
std::string SuccessText(const nlohmann::json& data);
// Splices an already serialised data text in, so large stored documents are
// not parsed again just to be answered.
std::string SuccessTextRaw(std::string_view dataText);
std::string FailureText(int status, int reasonCode, std::string_view message);
// With more members beside the three (an object's members, added as they are).
std::string FailureText(int status, int reasonCode, std::string_view message, const nlohmann::json& extra);

// A response read back into its parts.
struct ResponseParts {
  int status = status::kServerError;
  int reasonCode = 0;
  std::string message;
};
// Reads status, reason code and message; a text that is not a response reads
// as a server error with the text as its message.
ResponseParts ReadResponseParts(std::string_view text);

// HTTP body forms.
std::string EncodePacket(const Packet& packet);
struct DecodedPacket {
  bool ok = false;
  int status = status::kBadRequest;
  int reasonCode = reason::kBadRequest;
  std::string error;
  Packet packet;
};
DecodedPacket DecodePacket(std::string_view body);
std::string EncodePacketResponse(std::uint64_t packetId, const std::vector<std::string>& responses);
// False when the body is not a packet response with the expected number of responses.
bool DecodePacketResponse(std::string_view body, std::size_t expected, std::vector<std::string>& responses,
                          std::string& error);

}  // namespace baas
