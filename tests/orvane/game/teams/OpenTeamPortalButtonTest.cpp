/*
 * Drives the portal button through its states and cooldown values and checks what the player would
 * see and could press. A state decides whether button and fill are active and whether the button
 * takes presses, and a change into normal also starts the animation. The cooldown is separate: it
 * sets the fill amount and whether the image is drawn. Presses are observed through the log line
 * that the portal controller writes when it refuses.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationPlayer.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/game/teams/OpenTeamPortalButton.hpp"

namespace orvane::gralmok {
namespace {

class OpenTeamPortalButtonTest : public ::testing::Test {
 protected:
  OpenTeamPortalButtonTest() {
    engine::Object* o = engine::Object::Create("OpenPortal");
    // Inactive while the three references are assigned, so the component does not become active
    // without them.
    o->SetActive(false);
    portal_ = o->AddComponent<OpenTeamPortalButton>();
    button_ = engine::Object::Create("Button", &o->GetTransform())->AddComponent<engine::ui::Button>();
    fill_ = engine::Object::Create("Fill", &o->GetTransform())->AddComponent<engine::ui::Image>();
    animation_ = o->AddComponent<engine::AnimationPlayer>();
    portal_->button = button_;
    portal_->cooldownImage = fill_;
    portal_->animation = animation_;
    o->SetActive(true);
  }
  // Presses that reach the portal controller (which refuses without a leader).
  std::size_t Presses() {
    // A new capture for each call, so the count covers this one press and nothing earlier.
    logging::Capture log;
    button_->Press();
    return log.Count("Portal for this team is already open");
  }

  engine::World world_;
  engine::World::Scope scope_{world_};
  OpenTeamPortalButton* portal_ = nullptr;
  engine::ui::Button* button_ = nullptr;
  engine::ui::Image* fill_ = nullptr;
  engine::AnimationPlayer* animation_ = nullptr;
};

TEST_F(OpenTeamPortalButtonTest, StatesSetTheButtonTheFillAndStartTheAnimationOncePerEntryIntoReady) {
  portal_->SetState(PortalButtonState::normal);
  EXPECT_FALSE(animation_->IsPlaying()) << "the first state is normal already: nothing changes";

  portal_->SetState(PortalButtonState::hidden);
  EXPECT_FALSE(button_->GetObject().ActiveSelf());
  EXPECT_FALSE(fill_->GetObject().ActiveSelf());
  EXPECT_EQ(Presses(), 0u);

  portal_->SetState(PortalButtonState::disabled);
  EXPECT_TRUE(button_->GetObject().ActiveSelf());
  EXPECT_FALSE(button_->interactable);
  EXPECT_TRUE(fill_->GetObject().ActiveSelf());
  EXPECT_EQ(Presses(), 0u);

  // Entered from disabled, so this is a real change of state, unlike the first call of the test.
  portal_->SetState(PortalButtonState::normal);
  EXPECT_TRUE(button_->interactable);
  EXPECT_FALSE(fill_->GetObject().ActiveSelf());
  EXPECT_TRUE(animation_->IsPlaying());
  EXPECT_EQ(Presses(), 1u) << "the press goes to the controller, whose test decides";
  // Stopped by hand so that a restart would be noticed: the three repeated calls must leave it
  // stopped.
  animation_->Stop();
  for (int frame = 0; frame < 3; ++frame) portal_->SetState(PortalButtonState::normal);
  EXPECT_FALSE(animation_->IsPlaying()) << "a repeated state starts nothing";
}

TEST_F(OpenTeamPortalButtonTest, TheFillDrawsOnlyStrictlyBetweenEmptyAndFull) {
  // 0.001 and 0.999 lie just inside the limits, which shows that only exactly 0 and 1 hide the
  // fill.
  const struct {
    float cooldown;
    bool drawn;
  } cases[] = {{0.0f, false}, {0.001f, true}, {0.5f, true}, {0.999f, true}, {1.0f, false}};
  for (const auto& c : cases) {
    portal_->SetCooldown(c.cooldown);
    EXPECT_EQ(fill_->Enabled(), c.drawn) << c.cooldown;
    // The amount is written even when the image is not drawn, as for 0 and 1.
    EXPECT_FLOAT_EQ(fill_->FillAmount(), c.cooldown);
    EXPECT_FLOAT_EQ(portal_->Cooldown(), c.cooldown);
  }
  portal_->cooldownImage = nullptr;
  portal_->SetCooldown(0.3f);
  EXPECT_FLOAT_EQ(portal_->Cooldown(), 0.3f) << "without an image the value is only stored";
}

}  // namespace
}  // namespace orvane::gralmok
