/*
 * Measures how long the document parser takes to export and import two documents and shows each
 * time in a label. The write button keeps the exported texts in saveJSON and configJSON; the read
 * button feeds the same texts back, so a write has to come first for a useful read time. Both go
 * through Parser() and do nothing when it finds none.
 */
#include "orvane/tools/testers/JsonTester.hpp"

#include <fmt/format.h>

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "log/Log.hpp"

namespace orvane::tools {

ENGINE_COMPONENT(JsonTester);
ENGINE_TYPE(JsonTester);

namespace {
using Stopwatch = std::chrono::steady_clock;

void Show(const engine::Ref<engine::ui::Text>& label, std::string text) {
  if (engine::ui::Text* t = label.Get()) t->text = std::move(text);
}
}  // namespace

std::string JsonTester::TimingText(std::string_view caption, std::chrono::nanoseconds elapsed) {
  // Ticks of 100 ns over 10000: whole ticks, as the milliseconds are shown.
  const auto ticks = elapsed.count() / 100;
  // 1500000 ns make 15000 ticks, and 15000 / 10000 ends the text in "1.5[ms]"; a rest below 100 ns
  // is dropped.
  return fmt::format("{}{}[ms]", caption, static_cast<float>(ticks) / 10000.0f);
}

void JsonTester::OnCreate() {
  if (engine::ui::Button* b = writeButton.Get()) b->onClick.Add(this, &JsonTester::WriteJson);
  if (engine::ui::Button* b = readButton.Get()) b->onClick.Add(this, &JsonTester::ReadJson);
}

void JsonTester::OnStart() { GetObject().KeepAcrossSceneLoads(); }

gralmok::CloudDataParserGenerated* JsonTester::Parser() {
  // Searches only while the reference is empty, and before the clock starts, so the search is not
  // timed.
  if (!generated) generated = engine::FindFirst<gralmok::CloudDataParserGenerated>();
  if (!generated) logging::Error("", "JsonTester: no CloudDataParserGenerated to time");
  return generated.Get();
}

void JsonTester::WriteJson() {
  gralmok::CloudDataParserGenerated* parser = Parser();
  if (!parser) return;
  auto started = Stopwatch::now();
  saveJSON = parser->ExportPlayerData();
  Show(saveText, TimingText("Save Write: ", Stopwatch::now() - started));
  // Restarted after the first label is set, so the second time leaves out the first export and its
  // formatting.
  started = Stopwatch::now();
  configJSON = parser->ExportGlobalConfig();
  Show(configText, TimingText("Config Write: ", Stopwatch::now() - started));
}

void JsonTester::ReadJson() {
  gralmok::CloudDataParserGenerated* parser = Parser();
  if (!parser) return;
  auto started = Stopwatch::now();
  parser->ImportPlayerData(std::string_view(saveJSON));
  Show(saveText, TimingText("Save Read: ", Stopwatch::now() - started));
  started = Stopwatch::now();
  parser->ImportGlobalConfig(std::string_view(configJSON));
  Show(configText, TimingText("Config Read: ", Stopwatch::now() - started));
}

}  // namespace orvane::tools
