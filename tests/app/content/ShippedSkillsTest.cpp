// The skills of the shipped skill trees, equipped in the slot of their tree
// as the game equips them and cast by a shipped player at a shipped wolf.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/actions/ModifierController.hpp"
#include "orvane/game/fighting/RangedTargetCommand.hpp"
#include "orvane/game/fighting/SkillController.hpp"
#include "orvane/game/fighting/SkillTreeController.hpp"
#include "orvane/game/fighting/SkillTreeNode.hpp"
#include "orvane/game/fighting/TargetController.hpp"
#include "tests/app/content/ShippedActionsFixture.hpp"

namespace {

using namespace orvane;
using common::CharacterCache;
using shipped_content::ShippedActionsTest;

// Helpers shared by the casts below. They keep no state of their own, so each test follows the
// same order: spawn, equip, aim where the skill needs it, then use the slot number that Equip
// returned.
class ShippedSkillsTest : public ShippedActionsTest {
 protected:
  // Puts the tree's skill into the slot of its tree (tree n, slot n + 1);
  // the slot, or -1 when no shipped tree holds the skill.
  static int Equip(CharacterCache* player, std::string_view skillID) {
    auto* trees = gralmok::SkillTreeController::Instance();
    // Trees are searched in index order and the first node with a matching ID wins. The index
    // counts from 0 and the slots from 1, so a skill found in tree index 1 goes into slot 2.
    for (int tree = 0; tree < static_cast<int>(trees->SkillTrees().size()); ++tree) {
      for (const gralmok::SkillTreeNode* node : trees->GetSkillNodes(tree)) {
        if (node->ID() != skillID) continue;
        player->GetCachedComponent<gralmok::SkillController>()->SetActiveSkill(tree + 1, node->Template());
        return tree + 1;
      }
    }
    // Nothing has been equipped at this point. The tests assert the exact slot before casting, so
    // a missing skill stops them there and -1 never reaches UseSkill.
    return -1;
  }
  static void Aim(CharacterCache* player, CharacterCache* target) {
    player->GetCachedComponent<gralmok::TargetController>()->SetTarget(target);
  }
  static common::HealthController* Health(CharacterCache* c) {
    return c->GetCachedComponent<common::HealthController>();
  }
};

TEST_F(ShippedSkillsTest, TheBurnOfTheRangedTreeBurnsTheWolfForAWhile) {
  CharacterCache* player = Player();
  CharacterCache* wolf = Wolf({0, 1.01f, 5});
  ASSERT_TRUE(player && wolf);
  Frames(2);
  const int slot = Equip(player, "Burn");
  ASSERT_EQ(slot, 2) << "the ranged tree is the second";
  Aim(player, wolf);
  ASSERT_TRUE(player->GetCachedComponent<gralmok::SkillController>()->UseSkill(slot));
  RunFor(1.0f);
  EXPECT_EQ(wolf->GetCachedComponent<common::ModifierController>()->ModifierCount(), 1u) << "burning";
  // Baseline for the next second: health below the maximum proves only that damage was done, while
  // a further drop from this value shows that it goes on.
  const float burning = Health(wolf)->CurrentHealth();
  EXPECT_LT(burning, Health(wolf)->MaxHealth());
  RunFor(1.0f);
  EXPECT_LT(Health(wolf)->CurrentHealth(), burning) << "and still burning a second later";
  // Brings the time since the cast to about 6 s (1 + 1 + 4), by which the modifier has to be gone.
  RunFor(4.0f);
  EXPECT_EQ(wolf->GetCachedComponent<common::ModifierController>()->ModifierCount(), 0u) << "burnt out";
  const float after = Health(wolf)->CurrentHealth();
  RunFor(1.0f);
  // Health may stay level or rise here; only a further loss fails.
  EXPECT_GE(Health(wolf)->CurrentHealth(), after);
}

TEST_F(ShippedSkillsTest, TheLifeStealBiteOfTheAssaultTreeHealsTheBiter) {
  CharacterCache* player = Player();
  CharacterCache* wolf = Wolf({0, 1.01f, 1.0f});
  ASSERT_TRUE(player && wolf);
  Frames(2);
  const int slot = Equip(player, "LifeStealBite");
  ASSERT_EQ(slot, 3) << "the assault tree is the third";
  // The biter has to be below full health before the cast, or a heal would have no room to show.
  Health(player)->Damage(Health(player)->MaxHealth() * 0.5f);
  // Read back after the damage rather than computed as half the maximum, so the later comparison
  // holds whatever amount was really taken off.
  const float hurt = Health(player)->CurrentHealth();
  Aim(player, wolf);
  ASSERT_TRUE(player->GetCachedComponent<gralmok::SkillController>()->UseSkill(slot));
  RunFor(1.5f);
  EXPECT_LT(Health(wolf)->CurrentHealth(), Health(wolf)->MaxHealth()) << "bitten";
  EXPECT_GT(Health(player)->CurrentHealth(), hurt) << "and the biter healed";
}

// The ranged bite finds its one target in the cone in front of the caster.
TEST_F(ShippedSkillsTest, TheRangedBiteStrikesTheOneWolfInFrontFromAfar) {
  CharacterCache* player = Player();
  CharacterCache* ahead = Wolf({0, 1.01f, 6});
  // Mirrors the other wolf at z 6, so distance from the origin cannot explain which one is struck.
  CharacterCache* behind = Wolf({0, 1.01f, -6});
  ASSERT_TRUE(player && ahead && behind);
  Frames(2);
  const int slot = Equip(player, "RangedBite");
  ASSERT_EQ(slot, 2);
  // Aim is left out on purpose: the target found locked below has to come from the cast itself.
  ASSERT_TRUE(player->GetCachedComponent<gralmok::SkillController>()->UseSkill(slot));
  RunFor(1.5f);
  EXPECT_LT(Health(ahead)->CurrentHealth(), Health(ahead)->MaxHealth());
  EXPECT_FLOAT_EQ(Health(behind)->CurrentHealth(), Health(behind)->MaxHealth());
  EXPECT_EQ(player->GetCachedComponent<gralmok::TargetController>()->LockedTarget(), ahead) << "locked";
  EXPECT_GE(shipped_content::CountOf<gralmok::RangedTargetCommand>(), 1) << "by the ranged target command";
}

}  // namespace
