#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.hpp"
#include "orvane/cloud/loading/LatestRequest.hpp"
#include "orvane/common/result/CloudResult.hpp"
#include "text/Json.hpp"

namespace orvane::cloud {

// Reads the player's save document, the player's single entity of the save
// entity type. One request at a time, as ConfigEntityReader: the late answer
// to a replaced request is dropped.
class CloudBackendPlayerDataReader : public engine::Component {
 public:
  using ReadCallback = std::function<void(text::Json document)>;
  using ErrorCallback = std::function<void(const CloudResult&)>;

  void ReadPlayerData(ReadCallback onRead, ErrorCallback onError);

  // The backend client's answers to the latest request.
  void OnSuccess_ReadPlayerEntity(const std::string& response);
  void OnError_ReadPlayerEntity(int status, int reasonCode, const std::string& errorText);

  const LatestRequest<ReadCallback>& Request() const { return request_; }

 private:
  void FailParsing();

  LatestRequest<ReadCallback> request_;
};

}  // namespace orvane::cloud
