#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "orvane/common/result/CloudResult.hpp"

namespace orvane::cloud {

class CloudConfig;

// Stores one configuration document as a global entity of the backend: the
// entity with the document's indexed id is updated when it exists and
// created when it does not. Only the administrator account may write them;
// the backend refuses everyone else. The two documents' senders differ only
// in what they read from the cloud configuration.
class ConfigEntitySender : public engine::Component {
 public:
  using SentCallback = std::function<void()>;
  using ErrorCallback = std::function<void(const CloudResult&)>;

  // Stores `document` under the id built for `platform` (see CloudEntityNames).
  void SendGlobalConfig(std::string document, SentCallback onSent, ErrorCallback onSendError,
                        std::string platform);

 protected:
  virtual std::string EntityType(const CloudConfig& config) const = 0;
  virtual std::string EntityAcl(const CloudConfig& config) const = 0;
  virtual std::string IndexedId(const CloudConfig& config, std::string_view platform) const = 0;
  virtual std::string_view InvalidListLogPrefix() const = 0;

 private:
  void Send();
  void OnListed(const std::string& response);
  void Fail(const CloudResult& result);
  void FailInvalidData();
  void Succeed();

  SentCallback onSent_;
  ErrorCallback onSendError_;
  std::string platform_;
  std::string document_;
};

}  // namespace orvane::cloud
