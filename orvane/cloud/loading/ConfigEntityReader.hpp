#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "orvane/cloud/loading/LatestRequest.hpp"
#include "orvane/common/result/CloudResult.hpp"
#include "text/Json.hpp"

namespace orvane::cloud {

class CloudConfig;

// Reads one configuration document, the global entity listed under the
// document's indexed id for the running build and platform. The two
// documents' readers differ only in the id and their log text.
//
// One request at a time: a new request replaces the earlier one's callbacks,
// and the backend's late answer to the earlier request is dropped rather
// than handed to the new request's callbacks.
class ConfigEntityReader : public engine::Component {
 public:
  // The document and the text form of its entity id.
  using ReadCallback = std::function<void(text::Json document, const std::string& entityId)>;
  using ErrorCallback = std::function<void(const CloudResult&)>;

  // The backend client's answers to the latest request.
  void OnSuccess_EntityListRead(const std::string& response);
  void OnError_EntityListRead(int status, int reasonCode, const std::string& errorText);

  const LatestRequest<ReadCallback>& Request() const { return request_; }

 protected:
  void Read(ReadCallback onRead, ErrorCallback onError);
  virtual std::string IndexedId(const CloudConfig& config) const = 0;
  virtual std::string_view InvalidJsonLogPrefix() const = 0;

 private:
  void FailInvalidData();

  LatestRequest<ReadCallback> request_;
};

}  // namespace orvane::cloud
