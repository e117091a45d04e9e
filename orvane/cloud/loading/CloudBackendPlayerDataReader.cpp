/*
 * Fetches the player's save entity and reports either the inner document or a failure through
 * request_. ReadPlayerData registers the callbacks before it asks the client, so a missing client
 * can be reported through the same request. The answer then arrives in one of the two OnSuccess or
 * OnError methods, and the save version is recorded along the way.
 */
#include "orvane/cloud/loading/CloudBackendPlayerDataReader.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/accounts/CurrentCloudConfig.hpp"
#include "orvane/cloud/backend/BackendClient.hpp"
#include "orvane/cloud/backend/CloudConfig.hpp"
#include "orvane/cloud/backend/PlayerSaveVersion.hpp"
#include "orvane/common/core/JsonHelper.hpp"

namespace orvane::cloud {

void CloudBackendPlayerDataReader::ReadPlayerData(ReadCallback onRead, ErrorCallback onError) {
  auto [answered, failed] = request_.Begin(this, std::move(onRead), std::move(onError),
                                           &CloudBackendPlayerDataReader::OnSuccess_ReadPlayerEntity,
                                           &CloudBackendPlayerDataReader::OnError_ReadPlayerEntity);
  // Reset before the read, so that after a failed one the version of an earlier read is not taken
  // for the current one.
  PlayerSaveVersion::SetLastRead(PlayerSaveVersion::kUnknown);
  baas::Client* client = BackendClient::Current();
  if (!client) return request_.Fail(NoBackendClient());
  client->ReadPlayerEntity(CurrentCloudConfig().playerDataEntityName, std::move(answered), std::move(failed));
}

void CloudBackendPlayerDataReader::OnSuccess_ReadPlayerEntity(const std::string& response) {
  logging::Trace("cloud", "OnsuccessRead PLAYER Entity: {}", response);
  text::JsonParseResult parsed = text::Json::Parse(response);
  if (!parsed) {
    logging::Error("cloud", "Invalid PlayerData  READ JSON: {} EXCEPTION:{}", response,
                   parsed.error->ToString());
    return FailParsing();
  }
  // Noted before the document is looked at: with no readable save the
  // device's copy is uploaded, as the first save or over the unreadable one.
  PlayerSaveVersion::SetLastRead(PlayerSaveVersion::FromAnswer(parsed.value));
  using common::JsonHelper;
  const text::Json* data = parsed.value.Find("data");
  // A player without a save gets "data": null, which is no document either.
  if (!JsonHelper::JsonDataContainsKey(&parsed.value, "data") ||
      !JsonHelper::JsonDataContainsKey(data, "data"))
    return FailParsing();
  // The save sits two levels down: {"data": {"data": {...}}} yields the innermost object. The
  // checks run from the outside in, so data is dereferenced only after both have passed.
  request_.Succeed((*data)["data"]);
}

// The status is dropped; the reason code and the text make up the result.
void CloudBackendPlayerDataReader::OnError_ReadPlayerEntity(int /*status*/, int reasonCode,
                                                            const std::string& errorText) {
  request_.Fail(CloudResult(errorText, reasonCode));
}

// Shared by an answer that is not JSON and one without a save, so the caller gets the same result
// type for both.
void CloudBackendPlayerDataReader::FailParsing() {
  request_.Fail(
      CloudResult(CloudResult::CloudResultType::PlayerDataLoadFailed, "Player data Parsing failed", 0));
}

ENGINE_COMPONENT(CloudBackendPlayerDataReader);

}  // namespace orvane::cloud
