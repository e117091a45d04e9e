/*
 * Writes a configuration document to the backend in two round trips: a listing by indexed id, then
 * a create or an update chosen from what the listing holds. The request's values stay in members
 * between the trips, so one send should reach its outcome before the next begins. Every path ends
 * in Succeed or Fail, which run the caller's callbacks.
 */
#include "orvane/cloud/upload/ConfigEntitySender.hpp"

#include "engine/core/Ref.hpp"
#include "orvane/cloud/accounts/CurrentCloudConfig.hpp"
#include "orvane/cloud/backend/BackendClient.hpp"
#include "orvane/cloud/backend/CloudConfig.hpp"
#include "orvane/cloud/backend/EntityListResponse.hpp"
#include "orvane/common/core/JsonHelper.hpp"
#include "text/Json.hpp"

namespace orvane::cloud {
namespace {}  // namespace

void ConfigEntitySender::SendGlobalConfig(std::string document, SentCallback onSent,
                                          ErrorCallback onSendError, std::string platform) {
  document_ = std::move(document);
  onSent_ = std::move(onSent);
  onSendError_ = std::move(onSendError);
  platform_ = std::move(platform);
  Send();
}

void ConfigEntitySender::Send() {
  baas::Client* client = BackendClient::Current();
  if (!client)
    return Fail(CloudResult(CloudResult::CloudResultType::Orvane, "no backend client is installed", 0));
  // The answer may come after this component is destroyed; the Ref then gives null and the answer
  // is dropped without a callback.
  engine::Ref<ConfigEntitySender> self(this);
  client->ListGlobalEntitiesByIndexedId(
      IndexedId(CurrentCloudConfig(), platform_), 1,
      [self](const std::string& response) {
        if (ConfigEntitySender* s = self.Get()) s->OnListed(response);
      },
      [self](int /*status*/, int reasonCode, const std::string& errorText) {
        if (ConfigEntitySender* s = self.Get()) s->Fail(CloudResult(errorText, reasonCode));
      });
}

void ConfigEntitySender::OnListed(const std::string& response) {
  const std::optional<text::Json> entityList = ReadEntityList(response, InvalidListLogPrefix());
  if (!entityList) return FailInvalidData();
  const text::Json& list = *entityList;
  // Looked up again because the client may have gone while the listing was under way.
  baas::Client* client = BackendClient::Current();
  if (!client)
    return Fail(CloudResult(CloudResult::CloudResultType::Orvane, "no backend client is installed", 0));
  engine::Ref<ConfigEntitySender> self(this);
  auto ok = [self](const std::string&) {
    if (ConfigEntitySender* s = self.Get()) s->Succeed();
  };
  auto fail = [self](int /*status*/, int reasonCode, const std::string& errorText) {
    if (ConfigEntitySender* s = self.Get()) s->Fail(CloudResult(errorText, reasonCode));
  };
  // An empty list means no entity has this id yet, so one is created.
  if (list.IsArray() && list.Count() == 0) {
    const CloudConfig& config = CurrentCloudConfig();
    client->CreateGlobalEntityWithIndexedId(EntityType(config), IndexedId(config, platform_), 0,
                                            EntityAcl(config), document_, ok, fail);
    return;
  }
  // An update needs an entry with a "data" key and a string "entityId". Anything else, such as two
  // entries or a numeric id, falls through to the invalid data error and nothing is written.
  if (list.IsArray() && list.Count() == 1) {
    const text::Json& entry = list[std::size_t{0}];
    const text::Json* entityId = entry.Find("entityId");
    if (common::JsonHelper::JsonDataContainsKey(&entry, "data") && entityId && entityId->IsString()) {
      client->UpdateGlobalEntity(std::string(entityId->StringView()), -1, document_, ok, fail);
      return;
    }
  }
  FailInvalidData();
}

void ConfigEntitySender::FailInvalidData() {
  Fail(CloudResult(std::string(CloudResult::InvalidDataResponseMessage),
                   CloudResult::InvalidDataResponseCode));
}

void ConfigEntitySender::Fail(const CloudResult& result) {
  // Runs a copy, since the callback may start another send, which replaces the member while it is
  // still running. An empty callback is skipped.
  if (ErrorCallback run = onSendError_) run(result);
}

void ConfigEntitySender::Succeed() {
  if (SentCallback run = onSent_) run();
}

}  // namespace orvane::cloud
