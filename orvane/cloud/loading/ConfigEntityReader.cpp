/*
 * Asks the backend for the one entity listed under an indexed id and turns the answer into a
 * document with its entity id, or into a failure. Read stores the caller's callbacks in request_
 * and hands the client wrapped handlers, which reach the success or error handler only while that
 * request is the latest. Each handler that runs ends in one Succeed or Fail on request_.
 */
#include "orvane/cloud/loading/ConfigEntityReader.hpp"

#include "log/Log.hpp"
#include "orvane/cloud/accounts/CurrentCloudConfig.hpp"
#include "orvane/cloud/backend/BackendClient.hpp"
#include "orvane/cloud/backend/EntityListResponse.hpp"
#include "orvane/common/core/JsonHelper.hpp"

namespace orvane::cloud {

void ConfigEntityReader::Read(ReadCallback onRead, ErrorCallback onError) {
  // Begin comes before the client check because Fail reports through the callbacks that Begin
  // stores; in the other order the failure would go to the previous request's caller.
  auto [answered, failed] = request_.Begin(this, std::move(onRead), std::move(onError),
                                           &ConfigEntityReader::OnSuccess_EntityListRead,
                                           &ConfigEntityReader::OnError_EntityListRead);
  baas::Client* client = BackendClient::Current();
  if (!client) return request_.Fail(NoBackendClient());
  client->ListGlobalEntitiesByIndexedId(IndexedId(CurrentCloudConfig()), 1, std::move(answered),
                                        std::move(failed));
}

void ConfigEntityReader::OnSuccess_EntityListRead(const std::string& response) {
  const std::optional<text::Json> list = ReadEntityList(response, InvalidJsonLogPrefix());
  // Zero entities is a missing document and two an ambiguous one: neither is read.
  if (!list || !list->IsArray() || list->Count() != 1) return FailInvalidData();
  const text::Json& entry = (*list)[std::size_t{0}];
  using common::JsonHelper;
  // Both keys are checked first, so a partial entry is reported as invalid data and never reaches
  // the caller.
  if (!JsonHelper::JsonDataContainsKey(&entry, "data") ||
      !JsonHelper::JsonDataContainsKey(&entry, "entityId"))
    return FailInvalidData();
  // An id that is not a JSON string is passed on as its JSON text, so the number 42 arrives as
  // "42".
  const text::Json& id = entry["entityId"];
  const std::string entityId = id.IsString() ? std::string(id.StringView()) : id.Dump();
  request_.Succeed(entry["data"], entityId);
}

void ConfigEntityReader::OnError_EntityListRead(int /*status*/, int reasonCode,
                                                const std::string& errorText) {
  logging::Info("Cloud", "OnError_EntityListRead");
  request_.Fail(CloudResult(errorText, reasonCode));
}

void ConfigEntityReader::FailInvalidData() {
  request_.Fail(CloudResult(CloudResult::CloudResultType::CloudBackendInternal,
                            std::string(CloudResult::InvalidDataResponseMessage),
                            CloudResult::InvalidDataResponseCode));
}

}  // namespace orvane::cloud
