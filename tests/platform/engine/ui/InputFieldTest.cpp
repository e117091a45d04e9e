/*
 * Drives a password field and a plain text field through a UiFixture world, the first by simulated
 * clicks and typing and the second by direct calls. The password test reads the same stored text
 * three ways: as displayed, as handed to the end-edit callback, and as it might turn up in
 * captured log lines. The second test checks which ways of setting text raise the change callback.
 */
#include <gtest/gtest.h>

#include "UiFixture.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/InputField.hpp"
#include "log/CaptureSink.hpp"
#include "log/Log.hpp"

namespace {

namespace ui = engine::ui;
using uitest::UiFixture;

TEST_F(UiFixture, APasswordShowsMaskedAndNeverReachesALogLine) {
  const logging::Level before = logging::GetLevel();
  // At Trace the capture sees the most detailed lines too, so a leak at a low level would also
  // show up.
  logging::SetLevel(logging::Level::Trace);
  logging::Capture capture;
  auto* field = Control("Password", {0, 0}, {200, 40})->AddComponent<ui::InputField>();
  field->contentType = ui::InputContentType::Password;
  field->characterLimit = 8;
  std::string ended;
  field->onEndEdit.Add([&](const std::string& s) { ended = s; });
  auto& events = ui::EventSystem::Of(world);
  events.Click({400, 300});
  // The literal is split because a hex escape takes every hex digit after it, so the c of "cret"
  // would be read as part of \xa9.
  events.TypeText(
      "s\xc3\xa9"
      "cret-pw1");  // ten characters, cut to eight
  // Eight characters were kept, ending in p; removing that p leaves seven characters in eight
  // bytes, hence seven stars.
  events.Backspace();
  EXPECT_EQ(field->DisplayedText(), "*******");  // one star per character, not per byte
  events.TypeText("\n");
  EXPECT_EQ(ended,
            "s\xc3\xa9"
            "cret-");  // the code still gets the real text
  world.Step(0.1f);
  for (const auto& line : capture.Lines()) {
    EXPECT_EQ(line.text.find("cret"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("s\xc3\xa9"), std::string::npos) << line.text;
  }
  logging::SetLevel(before);

  field->contentType = ui::InputContentType::Standard;
  EXPECT_EQ(field->DisplayedText(),
            "s\xc3\xa9"
            "cret-");
}

TEST_F(UiFixture, TextSetWithoutNotifyKeepsTheLimitAndFiresNothing) {
  auto* field = Control("Name", {0, 0}, {200, 40})->AddComponent<ui::InputField>();
  field->characterLimit = 3;
  int changes = 0;
  field->onValueChanged.Add([&](const std::string&) { ++changes; });
  field->SetTextWithoutNotify("abcdef");
  EXPECT_EQ(field->GetText(), "abc");
  EXPECT_EQ(changes, 0);
  field->SetText("abc");  // no change from what it holds
  EXPECT_EQ(changes, 0);
  field->SetText("xy");
  EXPECT_EQ(changes, 1);
}

}  // namespace
