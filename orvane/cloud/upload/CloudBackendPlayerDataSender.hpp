#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "orvane/common/result/CloudResult.hpp"

namespace orvane::cloud {

// Uploads one player save document as the player's single save entity,
// connecting first when the caller allows it. Lives on the backend
// controller's object beside CloudBackendConnect. It never looks inside the
// document.
//
// Each request's answer goes to that request's own callbacks: an answer that
// arrives after a later request has started must not be reported as the
// later one's outcome.
class CloudBackendPlayerDataSender : public engine::Component {
 public:
  using SentCallback = std::function<void()>;
  using ErrorCallback = std::function<void(const CloudResult&)>;

  static constexpr std::string_view ExpiredLocalSaveMessage = "ExpiredLocal Save";

  // Exactly one of the two callbacks is invoked, later or (for a failure
  // without connection) during this call.
  void SendPlayerSave(std::string saveText, SentCallback onSent, ErrorCallback onSendError, bool reconnect);

  // The text of the latest request.
  const std::string& SaveText() const { return saveText_; }

 private:
  void Send(std::string text, SentCallback onSent, ErrorCallback onSendError);

  std::string saveText_;
};

}  // namespace orvane::cloud
