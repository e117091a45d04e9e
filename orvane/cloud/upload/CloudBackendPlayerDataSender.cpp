/*
 * Uploads a player save under version control. SendPlayerSave makes sure there is a connection,
 * then Send looks up the version stored for the current profile: a known one goes straight to
 * Write, an unknown one first through a read of the account. Write stores the version each
 * successful answer brings, which the next save builds on. A version conflict is either reported
 * as a refusal or, when an earlier write timed out, checked by CheckUnansweredWrite, which may
 * start Send again. Callbacks reach the component through a Ref, since it can be gone when an
 * answer comes.
 */
#include "orvane/cloud/upload/CloudBackendPlayerDataSender.hpp"

#include <memory>
#include <tuple>
#include <utility>

#include "baas/Protocol.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/Ref.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/accounts/CloudBackendConnect.hpp"
#include "orvane/cloud/accounts/CurrentCloudConfig.hpp"
#include "orvane/cloud/backend/BackendClient.hpp"
#include "orvane/cloud/backend/CloudConfig.hpp"
#include "orvane/cloud/backend/InnerCloudStatus.hpp"
#include "orvane/cloud/backend/PlayerSaveVersion.hpp"

namespace orvane::cloud {
namespace {
// The backend client, or null after telling `onError` there is none.
baas::Client* InstalledClient(const CloudBackendPlayerDataSender::ErrorCallback& onError) {
  baas::Client* client = BackendClient::Current();
  // The error is delivered here, so a caller that gets null just returns; reporting again would
  // answer the request twice.
  if (!client && onError)
    onError(CloudResult(CloudResult::CloudResultType::Orvane, "no backend client is installed", 0));
  return client;
}
}  // namespace

void CloudBackendPlayerDataSender::SendPlayerSave(std::string saveText, SentCallback onSent,
                                                  ErrorCallback onSendError, bool reconnect) {
  // Copied before the text is moved on, so SaveText() gives the latest request even when that
  // request is refused below.
  saveText_ = saveText;
  if (InnerCloudStatus::Instance()->GetIsConnected())
    return Send(std::move(saveText), std::move(onSent), std::move(onSendError));
  // Offline and not allowed to connect: the request is answered during this call, with the
  // expired-save code rather than a connection error.
  if (!reconnect) {
    if (onSendError)
      onSendError(CloudResult(std::string(ExpiredLocalSaveMessage), CloudResult::ExpiredLocalSaveCode));
    return;
  }
  CloudBackendConnect* connect = GetComponent<CloudBackendConnect>();
  if (!connect) {
    if (onSendError)
      onSendError(CloudResult(CloudResult::CloudResultType::Orvane, "CloudBackendConnect not found !", 0));
    return;
  }
  engine::Ref<CloudBackendPlayerDataSender> self(this);
  // Shared so that whichever answer of the connection comes reaches this
  // request's callbacks once.
  auto request = std::make_shared<std::tuple<std::string, SentCallback, ErrorCallback>>(
      std::move(saveText), std::move(onSent), std::move(onSendError));
  connect->Connect(
      [self, request] {
        // References into the shared tuple, so the moves below take the save text and callbacks
        // out of it without copying them.
        auto& [text, sent, error] = *request;
        if (CloudBackendPlayerDataSender* s = self.Get())
          s->Send(std::move(text), std::move(sent), std::move(error));
      },
      [request](const CloudResult& result) {
        // An empty std::function throws when called, so each callback is tested before use.
        if (ErrorCallback& error = std::get<2>(*request)) error(result);
      });
}

void CloudBackendPlayerDataSender::Send(std::string text, SentCallback onSent, ErrorCallback onSendError) {
  baas::Client* client = InstalledClient(onSendError);
  if (!client) return;
  // Written only over the version this device's save grew from: a save that
  // another device made since is not thrown away.
  // The entity as configured when the save was asked for.
  const CloudConfig& config = CurrentCloudConfig();
  Entity entity{config.playerDataEntityName, config.playerDataEntityACL};
  const std::int64_t version = PlayerSaveVersion::Stored(client->ProfileId());
  // Without a version there is nothing for the backend to compare, so the account is read before
  // anything is written.
  if (version == PlayerSaveVersion::kUnknown)
    return WriteOverWhatTheAccountHas(std::move(entity), std::move(text), std::move(onSent),
                                      std::move(onSendError));
  Write(entity, std::move(text), version, std::move(onSent), std::move(onSendError));
}

// Reads the account's entity and writes only if the answer says there is no save. A held save ends
// in a MultipleLogins refusal with the version-conflict code, the same form Write gives a stale
// save. A failed read passes on its own code and text.
void CloudBackendPlayerDataSender::WriteOverWhatTheAccountHas(Entity entity, std::string text,
                                                              SentCallback onSent,
                                                              ErrorCallback onSendError) {
  // Not tested for null: Send, the caller, has just found a client.
  baas::Client* client = BackendClient::Current();
  engine::Ref<CloudBackendPlayerDataSender> self(this);
  const std::string profile = client->ProfileId();
  // A copy of its own, because entity is moved into the callback within the same call that passes
  // the type.
  const std::string type = entity.type;
  client->ReadPlayerEntity(
      type,
      [self, entity = std::move(entity), text = std::move(text), sent = onSent, error = onSendError,
       profile](const std::string& response) {
        const text::JsonParseResult account = text::Json::Parse(response);
        // An answer that does not parse counts as kUnknown, not as kNoSave, so it leads to the
        // refusal and never to a write.
        const std::int64_t held =
            account ? PlayerSaveVersion::FromAnswer(account.value) : PlayerSaveVersion::kUnknown;
        CloudBackendPlayerDataSender* s = self.Get();
        if (!s) return;
        if (held == PlayerSaveVersion::kNoSave) {
          PlayerSaveVersion::Store(profile, held);
          return s->Write(entity, text, held, sent, error);
        }
        // This save did not grow from the account's: the account's is
        // loaded (the refusal's error flow takes it) before anything is
        // written over it.
        logging::Warn("cloud",
                      "CloudBackendPlayerDataSender: this device knows no version of the account's player "
                      "save, and the account holds one (version {}); this device's save is refused",
                      held);
        if (error)
          error(CloudResult(CloudResult::CloudResultType::MultipleLogins,
                            "the account holds a player save this device has not loaded",
                            baas::reason::kVersionConflict));
      },
      [error = onSendError](int, int reasonCode, const std::string& errorText) {
        if (error) error(CloudResult(errorText, reasonCode));
      });
}

void CloudBackendPlayerDataSender::Write(const Entity& entity, std::string text, std::int64_t version,
                                         SentCallback onSent, ErrorCallback onSendError) {
  baas::Client* client = InstalledClient(onSendError);
  if (!client) return;
  // Taken now, so the version in the answer is stored under the profile that made the write, even
  // if the client's profile has changed by then.
  const std::string profile = client->ProfileId();
  engine::Ref<CloudBackendPlayerDataSender> self(this);
  client->UpdatePlayerEntity(
      entity.type, text, entity.acl, version,
      [self, sent = onSent, profile](const std::string& response) {
        const text::JsonParseResult parsed = text::Json::Parse(response);
        // If the answer cannot be parsed, kUnknown replaces the old version, which this write has
        // made out of date.
        PlayerSaveVersion::Store(
            profile, parsed ? PlayerSaveVersion::FromAnswer(parsed.value) : PlayerSaveVersion::kUnknown);
        // An answered write settles the matter: an older write without an answer no longer needs
        // checking.
        if (CloudBackendPlayerDataSender* s = self.Get()) s->unanswered_.clear();
        if (sent) sent();
      },
      [self, text, sent = onSent, error = onSendError, version](int /*status*/, int reasonCode,
                                                                const std::string& errorText) {
        CloudBackendPlayerDataSender* s = self.Get();
        if (reasonCode == baas::reason::kVersionConflict) {
          // The account was played on another device: what this one holds is
          // older than what the account has, as when the other device holds
          // the only session.
          CloudResult refusal(CloudResult::CloudResultType::MultipleLogins, errorText, reasonCode);
          // Example: a write over version 7 lands as version 8 but times out here. The next save
          // still names 7 and gets a conflict, although the account holds this device's own
          // document, so that is checked before refusing.
          if (s && !s->unanswered_.empty()) return s->CheckUnansweredWrite(text, sent, error, refusal);
          logging::Warn("cloud",
                        "CloudBackendPlayerDataSender: the account's player save has been written since "
                        "version {}, on another device; this device's save is refused",
                        version);
          if (error) error(refusal);
          return;
        }
        // Only a timeout leaves open whether the write landed, so only then is its text kept for
        // comparison with the account's save.
        if (s && reasonCode == baas::reason::kNetworkTimeout) s->unanswered_ = text;
        if (error) error(CloudResult(errorText, reasonCode));
      });
}

void CloudBackendPlayerDataSender::CheckUnansweredWrite(std::string text, SentCallback onSent,
                                                        ErrorCallback onSendError, CloudResult refusal) {
  // Taken and cleared in one step: if the save sent again meets another conflict, there is nothing
  // left to check and it is refused, so the two methods cannot call each other endlessly.
  const std::string unanswered = std::exchange(unanswered_, {});
  baas::Client* client = BackendClient::Current();
  if (!client) {
    if (onSendError) onSendError(refusal);
    return;
  }
  engine::Ref<CloudBackendPlayerDataSender> self(this);
  const std::string profile = client->ProfileId();
  client->ReadPlayerEntity(
      CurrentCloudConfig().playerDataEntityName,
      [self, unanswered, text = std::move(text), sent = onSent, error = onSendError, refusal,
       profile](const std::string& response) {
        const text::JsonParseResult account = text::Json::Parse(response);
        const text::JsonParseResult mine = text::Json::Parse(unanswered);
        const text::Json* entity = account ? account.value.Find("data") : nullptr;
        // The save document lies two levels deep, in the "data" of the answer's "data" entity; if
        // either level is missing the pointer stays null and the refusal stands.
        const text::Json* document = entity && entity->IsObject() ? entity->Find("data") : nullptr;
        CloudBackendPlayerDataSender* s = self.Get();
        // Parsed values are compared, not texts, so a difference in spacing between the sent and
        // the returned document does not matter.
        if (s && document && mine && *document == mine.value) {
          const std::int64_t version = PlayerSaveVersion::FromAnswer(account.value);
          logging::Info("cloud",
                        "CloudBackendPlayerDataSender: the write that got no answer had landed (version "
                        "{}); the save goes on over it",
                        version);
          // Must come before Send, which looks the version up again; with the old one the save
          // would meet the same conflict.
          PlayerSaveVersion::Store(profile, version);
          return s->Send(text, sent, error);
        }
        logging::Warn("cloud",
                      "CloudBackendPlayerDataSender: the account's player save was written on another "
                      "device; this device's save is refused");
        if (error) error(refusal);
      },
      [error = onSendError, refusal](int, int, const std::string&) {
        // The failed read proves nothing about the earlier write, so the caller gets the original
        // conflict and not the read's error.
        if (error) error(refusal);
      });
}

ENGINE_COMPONENT(CloudBackendPlayerDataSender);

}  // namespace orvane::cloud
