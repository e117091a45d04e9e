#pragma once
#include <chrono>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/game/config/CloudDataParserGenerated.hpp"

namespace orvane::tools {

// Times the document parser's export and import of the save and the global
// configuration, for the test screen's buttons. Kept across scene loads.
class JsonTester : public engine::Component {
 public:
  // "<caption>" + elapsed milliseconds (a float's shortest text) + "[ms]".
  static std::string TimingText(std::string_view caption, std::chrono::nanoseconds elapsed);

  void WriteJson();
  // Imports what the last WriteJson produced (two empty texts before any).
  void ReadJson();

  void OnCreate() override;
  void OnStart() override;

  engine::Ref<gralmok::CloudDataParserGenerated> generated;
  engine::Ref<engine::ui::Text> configText;
  engine::Ref<engine::ui::Text> saveText;
  std::string configJSON;
  std::string saveJSON;
  // The test screen's buttons, bound when the component is created.
  engine::Ref<engine::ui::Button> writeButton;
  engine::Ref<engine::ui::Button> readButton;

  ENGINE_FIELDS(JsonTester, generated, configText, saveText, writeButton, readButton)

 private:
  gralmok::CloudDataParserGenerated* Parser();
};

}  // namespace orvane::tools
