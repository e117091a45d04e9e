#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Text.hpp"

namespace orvane::gralmok {

// A one-line message area: any number of messages wait, each with a
// priority, and the line shows the most urgent (the lowest number).
class GUIMessageQueueController : public engine::Component {
 public:
  void OnEnable() override { RefreshOutput(); }

  // A message already waiting keeps its first priority.
  void AddMessage(std::string_view message, std::int32_t priority);
  void RemoveMessage(std::string_view message);
  void RefreshOutput();
  // The lowest priority number; of equals, the first in the map. Empty when
  // nothing waits (a message of the largest priority is never shown).
  std::string_view GetTopMessage() const;

  const std::map<std::string, std::int32_t, std::less<>>& Messages() const { return messages_; }

  engine::Ref<engine::ui::Text> output;

 private:
  std::map<std::string, std::int32_t, std::less<>> messages_;

  ENGINE_FIELDS(GUIMessageQueueController, output)
};

}  // namespace orvane::gralmok
