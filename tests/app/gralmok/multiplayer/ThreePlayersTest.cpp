// Three players of the shipped game in one arena room, the third coming in
// late: every phone has the same animals where the others have them, the
// late joiner sees the others' health and level at once, and the animals
// pass to the players who stay when the master leaves.
#include <gtest/gtest.h>

#include <map>

#include "GameClients.hpp"
#include "Players.hpp"
#include "orvane/network/NetworkVNPCList.hpp"
#include "orvane/network/NetworkVirtualNPC.hpp"

namespace gralmok::testing {
namespace {

using orvane::network::NetworkVirtualNPC;

struct Animal {
  std::string type;
  glm::vec3 position{0.0f};
  int owner = 0;
};

// The room's animals as this phone knows them, by network id: an animal
// with an instance here stands where its instance stands.
std::map<int, Animal> Animals() {
  std::map<int, Animal> animals;
  if (!orvane::network::NetworkVNPCList::hasInstance()) return animals;
  const auto* list = orvane::network::NetworkVNPCList::Instance();
  for (int id = NetworkVirtualNPC::kFirstId; id <= NetworkVirtualNPC::kLastId; ++id) {
    const NetworkVirtualNPC* npc = list->GetVNPC(static_cast<std::int16_t>(id));
    if (!npc) continue;
    const orvane::common::CharacterCache* instance = npc->GetInstance();
    animals[id] = {npc->NpcType, instance ? instance->GetTransform().Position() : npc->Position,
                   npc->Owner()};
  }
  return animals;
}

// The largest distance between the same animal on two phones; -1 when
// their ids or types differ.
float Farthest(const std::map<int, Animal>& mine, const std::map<int, Animal>& theirs) {
  if (mine.size() != theirs.size()) return -1.0f;
  float farthest = 0.0f;
  for (const auto& [id, animal] : mine) {
    auto it = theirs.find(id);
    if (it == theirs.end() || it->second.type != animal.type) return -1.0f;
    farthest = std::max(farthest, glm::length(it->second.position - animal.position));
  }
  return farthest;
}

class ThreePlayers : public ::testing::Test {
 protected:
  GameClients game_;
  ClientApp& a_ = game_.Join("a", {.nickname = "Ann"});
  ClientApp& b_ = game_.Join("b", {.nickname = "Bob", .typeSteps = 2});
};

TEST_F(ThreePlayers, ALateJoinerSeesHealthLevelAndAnimalsWithinHalfASecond) {
  game_.StepSeconds(4.0);  // the animals move about, a's and b's groups settle
  ClientApp& c = game_.Start("c", {.nickname = "Cat", .typeSteps = 3});
  ASSERT_TRUE(game_.StepUntil([&] { return GameClients::Playing(c); }, 60.0));
  // Half a second of play later, everything c shows of the others is right.
  const double since = game_.Now();
  auto wrong = [&] {
    int n = 0;
    for (ClientApp* owner : {&a_, &b_}) {
      const auto [max, current, level] = In(*owner, [] {
        return std::tuple{HealthOf(Me())->MaxHealth(), HealthOf(Me())->CurrentHealth(),
                          ProgressOf(Me())->Level()};
      });
      In(c, [&] {
        auto* copy = CopyOf(ActorOf(*owner));
        if (!copy || HealthOf(copy)->MaxHealth() != max) ++n;
        if (!copy || HealthOf(copy)->CurrentHealth() != current) ++n;
        if (!copy || !ProgressOf(copy) || ProgressOf(copy)->Level() != level) ++n;
      });
    }
    return n;
  };
  game_.StepSeconds(0.5);
  EXPECT_EQ(wrong(), 0) << "health and level of a and b on c, " << game_.Now() - since << " s in";
  const auto onA = In(a_, [] { return Animals(); });
  const auto onC = In(c, [] { return Animals(); });
  EXPECT_FALSE(onA.empty()) << "the arena has animals";
  const float apart = Farthest(onA, onC);
  EXPECT_GE(apart, 0.0f) << "the same ids and types on a and c";
  EXPECT_LT(apart, 0.5f) << "every animal within half a metre on a and c";
}

TEST_F(ThreePlayers, EveryPhoneHasTheSameAnimalsAndTheyPassOnWhenTheMasterLeaves) {
  ClientApp& c = game_.Join("c", {.nickname = "Cat", .typeSteps = 3});
  game_.StepSeconds(3.0);
  const auto onA = In(a_, [] { return Animals(); });
  ASSERT_FALSE(onA.empty());
  for (ClientApp* other : {&b_, &c}) {
    const float apart = Farthest(onA, In(*other, [] { return Animals(); }));
    EXPECT_GE(apart, 0.0f) << "the same ids and types";
    EXPECT_LT(apart, 0.5f);
  }
  const int aActor = ActorOf(a_);
  const int bActor = ActorOf(b_);
  const int cActor = ActorOf(c);
  const auto before = In(b_, [] { return Animals(); });
  ASSERT_TRUE(game_.Quit(a_)) << "the master leaves by the quit button";
  game_.StepSeconds(5.0);
  const auto onB = In(b_, [] { return Animals(); });
  const auto onC = In(c, [] { return Animals(); });
  EXPECT_EQ(onB.size(), before.size()) << "no animal lost with the master";
  for (const auto& [id, animal] : onB) {
    EXPECT_NE(animal.owner, aActor) << "animal " << id << " still owned by the master that left";
    if (animal.owner != 0) {
      EXPECT_TRUE(animal.owner == bActor || animal.owner == cActor) << "animal " << id;
    }
  }
  const float apart = Farthest(onB, onC);
  EXPECT_GE(apart, 0.0f);
  EXPECT_LT(apart, 0.5f) << "b and c still agree";
}

}  // namespace
}  // namespace gralmok::testing
