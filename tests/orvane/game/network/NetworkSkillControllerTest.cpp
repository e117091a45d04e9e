/*
 * Checks that a skill cast by the owner's healer is replayed on the other phone's copy under the
 * same use number, and that remote calls with badly shaped arguments start no cast. The fixture
 * puts two clients in one room and builds the same healer in both worlds. Objects of a phone are
 * created and driven inside a World::Scope for its world, and the harness steps carry the messages
 * between the phones.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/NetworkCharacterCache.hpp"
#include "orvane/game/fighting/FightingComponents.hpp"
#include "orvane/game/fighting/GralSkillController.hpp"
#include "orvane/game/fighting/Skill.hpp"
#include "orvane/game/fighting/TargetController.hpp"
#include "orvane/game/network/NetworkSkillController.hpp"
#include "orvane/network/connection/SkillCodeTable.hpp"
#include "rooms/NetworkViewComponent.hpp"
#include "tests/platform/rooms/RoomsHarness.hpp"

namespace orvane::gralmok {
namespace {

using roomstest::TestClient;

// Two phones in a room, each with a copy of a's healer.
class NetworkSkillControllerTest : public ::testing::Test {
 protected:
  NetworkSkillControllerTest() {
    for (TestClient* c : {&a_, &b_}) {
      engine::World::Scope scope(*c->world);
      EnsureFightingComponents();
      network::SkillCodeTable::SetSkillIds({"BasicAttack", "Heal"});
      EXPECT_TRUE(h_.Connect(*c));
    }
    a_->CreateRoom("arena", {});
    EXPECT_TRUE(h_.StepUntil([&] { return a_->InRoom(); }));
    b_->JoinRoom("arena");
    EXPECT_TRUE(h_.StepUntil([&] { return b_->InRoom(); }));
    owner_ = Healer(a_);
    copy_ = Healer(b_);
    h_.StepSeconds(0.2);
  }

  GralSkillController* Healer(TestClient& phone) {
    engine::World::Scope scope(*phone.world);
    engine::Object* o = engine::Object::Create("healer");
    o->SetActive(false);
    auto* view = o->AddComponent<rooms::NetworkViewComponent>();
    // Both copies take a's actor number, so their views match: actor 1 gives 1 * 1000 + 1 = 1001
    // on a and on b. a must therefore be in the room before a healer is built.
    view->viewId = a_->LocalActor() * 1000 + 1;
    o->AddComponent<common::NetworkCharacterCache>();
    o->AddComponent<common::HealthController>();
    o->AddComponent<engine::CapsuleCollider>();
    o->AddComponent<TargetController>()->checkEnabled = false;
    auto* skills = o->AddComponent<GralSkillController>();
    skills->activeSkills.emplace_back("Skills/Heal");
    o->AddComponent<NetworkSkillController>();
    o->SetActive(true);
    view->SetOwner(a_->LocalActor());
    return skills;
  }

  roomstest::Harness h_;
  TestClient& a_ = h_.AddClient("a");
  TestClient& b_ = h_.AddClient("b");
  GralSkillController* owner_ = nullptr;
  GralSkillController* copy_ = nullptr;
};

TEST_F(NetworkSkillControllerTest, ACastReplaysWithItsUseNumberAndItsReactionEndsEverywhere) {
  Skill* mine = owner_->SkillAt(0);
  Skill* theirs = copy_->SkillAt(0);
  ASSERT_TRUE(mine && theirs);
  // Read before the cast, because the cast takes this number; both copies are then asked about the
  // same use.
  const std::int16_t use = mine->NextUseNumber();
  {
    engine::World::Scope scope(*a_.world);
    ASSERT_TRUE(owner_->TryUseSkill(0, true));
  }
  ASSERT_TRUE(h_.StepUntil([&] { return theirs->ReactionCount(use) > 0; }, 3.0))
      << "the reaction replays on b";
  // The reaction has to run out on the owner first; only then does b get its 3 seconds to follow.
  ASSERT_TRUE(h_.StepUntil([&] { return mine->ReactionCount(use) == 0; }, 30.0));
  EXPECT_TRUE(h_.StepUntil([&] { return theirs->ReactionCount(use) == 0; }, 3.0)) << "and ends there too";
}

TEST_F(NetworkSkillControllerTest, CallsOfTheWrongShapeAreDropped) {
  engine::World::Scope scope(*b_.world);
  auto* net = copy_->GetComponent<NetworkSkillController>();
  using rooms::Value;
  // A single argument is too few. The next call has five, but text in place of the leading number.
  net->UseSkillRPC({Value(std::int32_t{1001})});
  net->UseSkillRPC(
      {Value("1001"), Value(std::uint8_t{1}), Value(std::uint8_t{1}), Value(std::int16_t{0}), Value(false)});
  net->RemoveSkillReactionRPC({Value(std::int32_t{1001}), Value(std::int32_t{1}), Value(std::int16_t{0})});
  EXPECT_EQ(copy_->SkillAt(0)->RunningCasts(), 0u);
}

}  // namespace
}  // namespace orvane::gralmok
