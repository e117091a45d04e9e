#pragma once
#include <cstdint>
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
//
// A save is written only over the version of the account's save it grew
// from (PlayerSaveVersion); one refused for its version is reported as the
// account's use on another device (MultipleLogins), unless the refused
// version is this device's own last write, which landed without its answer
// reaching the device. A device that knows no version writes only the
// account's first save.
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
  // The player's save entity: its type and access rules.
  struct Entity {
    std::string type;
    std::string acl;
  };
  void Send(std::string text, SentCallback onSent, ErrorCallback onSendError);
  // Without a known version: reads what the account holds first, writes
  // the first save of an account without one, and refuses (as a stale
  // write is) over a save this device has not loaded.
  void WriteOverWhatTheAccountHas(Entity entity, std::string text, SentCallback onSent,
                                  ErrorCallback onSendError);
  void Write(const Entity& entity, std::string text, std::int64_t version, SentCallback onSent,
             ErrorCallback onSendError);
  // After a refusal for the version: when the account's save is the write
  // that got no answer, the save goes again over its version; otherwise the
  // refusal is reported.
  void CheckUnansweredWrite(std::string text, SentCallback onSent, ErrorCallback onSendError,
                            CloudResult refusal);

  std::string saveText_;
  // The document of the last write that got no answer, which may have
  // landed all the same; empty when every write was answered.
  std::string unanswered_;
};

}  // namespace orvane::cloud
