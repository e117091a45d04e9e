#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Template.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/game/fighting/FightingComponents.hpp"
#include "orvane/game/fighting/SkillController.hpp"

namespace orvane::gralmok {
namespace {

class SkillControllerTest : public ::testing::Test {
 protected:
  SkillControllerTest() : scope_(world_) {
    EnsureFightingComponents();
    Frames(10);  // target checks run from the first tenth of a second on
    engine::Object* o = engine::InstantiateTemplate("Characters/Player");
    skills_ = o->GetComponent<SkillController>();
    health_ = o->GetComponent<common::HealthController>();
    skills_->OnSkillUsed.Add([this](SkillController* c, Skill* s, int slot) {
      EXPECT_EQ(c, skills_);
      EXPECT_EQ(s, skills_->SkillAt(slot));
      used_.push_back(slot);
    });
    Frame();
  }
  void Frame() { world_.Step(0.02f); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  engine::World world_;
  engine::World::Scope scope_;
  SkillController* skills_ = nullptr;
  common::HealthController* health_ = nullptr;
  std::vector<int> used_;
};

TEST_F(SkillControllerTest, AUseRunsTheCastAndItsReactionOnWhatItFindsThenAnnouncesIt) {
  ASSERT_TRUE(skills_ && health_);
  health_->Damage(50.0f);
  EXPECT_TRUE(skills_->UseSkill(1));
  EXPECT_FLOAT_EQ(health_->CurrentHealth(), 80.0f);
  EXPECT_EQ(used_, std::vector<int>{1});
  Frames(6);  // past the interval of its target check, which carries over between casts
  EXPECT_EQ(skills_->SkillAt(1)->RunningCount(), 0u) << "the finished cast is forgotten";
  EXPECT_TRUE(skills_->UseSkill(1));
  EXPECT_FLOAT_EQ(health_->CurrentHealth(), 100.0f) << "the next cast runs its reaction again";
  EXPECT_EQ(used_, (std::vector<int>{1, 1}));
}

TEST_F(SkillControllerTest, UsesAreRefusedWhileSkillsAreOffOrTheSlotIsEmpty) {
  ASSERT_NE(skills_, nullptr);
  skills_->SkillAt(3)->action.clear();
  for (int slot : {-1, 3, 4}) EXPECT_FALSE(skills_->UseSkill(slot)) << slot;
  skills_->SetSkillsEnabled(false);
  EXPECT_FALSE(skills_->UseSkill(1));
  EXPECT_TRUE(used_.empty());
  skills_->SetSkillsEnabled(true);
  EXPECT_TRUE(skills_->UseSkill(0));
  EXPECT_EQ(used_, std::vector<int>{0});
}

}  // namespace
}  // namespace orvane::gralmok
