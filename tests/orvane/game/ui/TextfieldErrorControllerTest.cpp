// The error mark under an input field.
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/game/ui/TextfieldErrorController.hpp"

namespace orvane::gralmok {
namespace {

TEST(TextfieldErrorController, ShowsAndHidesTheMarkAndEmptiesTheTextOnlyWhenAsked) {
  engine::World world;
  engine::World::Scope scope(world);
  engine::Object* mark = engine::Object::Create("EmailError");
  auto* text = engine::Object::Create("Message", &mark->GetTransform())->AddComponent<engine::ui::Text>();
  auto* error = mark->AddComponent<TextfieldErrorController>();
  // objectToHide stays unset here, so hiding falls back on the mark itself, and the text inside it
  // goes out of view with it.
  error->textfieldToHide = text;

  error->ShowError("Wrong password.");
  EXPECT_TRUE(mark->ActiveSelf());
  EXPECT_EQ(text->text, "Wrong password.");
  error->HideError(false);
  EXPECT_FALSE(mark->ActiveSelf()) << "without an object to hide, its own object hides";
  EXPECT_EQ(text->text, "Wrong password.") << "kept unless asked";
  // nullopt stands for no description: the mark comes back with the text it still holds from the
  // first error, because HideError(false) left it in place.
  error->ShowError(std::nullopt);
  EXPECT_TRUE(mark->ActiveSelf());
  EXPECT_EQ(text->text, "Wrong password.") << "no description keeps the last";
  error->HideError(true);
  EXPECT_FALSE(mark->ActiveSelf());
  EXPECT_EQ(text->text, "");

  // A separate object to hide: the component's own object stays.
  engine::Object* shown = engine::Object::Create("Shown", &mark->GetTransform());
  // The hide just before left the mark switched off; without this line the last check would fail
  // whichever object HideError acts on.
  mark->SetActive(true);
  error->objectToHide = shown;
  error->HideError(false);
  EXPECT_FALSE(shown->ActiveSelf());
  EXPECT_TRUE(mark->ActiveSelf());
}

}  // namespace
}  // namespace orvane::gralmok
