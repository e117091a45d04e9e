// Three hunters of the shipped game in one room, the third coming in
// late: every phone has the same animals where the others have them, the
// late joiner sees the others' health and level at once, and the animals
// pass to the players who stay when the master leaves.
#include <gtest/gtest.h>

#include "Animals.hpp"
#include "GameClients.hpp"
#include "Players.hpp"

namespace gralmok::testing {
namespace {

class ThreePlayers : public ::testing::Test {
 protected:
  GameClients game_;
  ClientApp& a_ = game_.Join("a", {.nickname = "Ann", .arena = false});
  ClientApp& b_ = game_.Join("b", {.nickname = "Bob", .typeSteps = 2, .arena = false});
};

TEST_F(ThreePlayers, ALateJoinerSeesHealthLevelAndAnimalsWithinHalfASecond) {
  game_.StepSeconds(4.0);  // the animals move about, a's and b's groups settle
  ClientApp& c = game_.Start("c", {.nickname = "Cat", .typeSteps = 3, .arena = false});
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
  std::printf("figure: late joiner, %d wrong health or level values, %zu animals, %.3f m apart at most\n",
              wrong(), onA.size(), Farthest(onA, onC));
  EXPECT_FALSE(onA.empty()) << "the room has animals";
  const float apart = Farthest(onA, onC);
  EXPECT_GE(apart, 0.0f) << "the same ids and types on a and c";
  EXPECT_LT(apart, 0.5f) << "every animal within half a metre on a and c";
}

TEST_F(ThreePlayers, EveryPhoneHasTheSameAnimalsAndTheyPassOnWhenTheMasterLeaves) {
  ClientApp& c = game_.Join("c", {.nickname = "Cat", .typeSteps = 3, .arena = false});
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
  // A and B walk up to the animals; A, the master, comes to run them.
  const glm::vec3 den = onA.begin()->second.position;
  In(a_, [&] { Me()->GetTransform().SetPosition(den + glm::vec3(2.0f, 0.0f, 2.0f)); });
  In(b_, [&] { Me()->GetTransform().SetPosition(den + glm::vec3(-2.0f, 0.0f, 2.0f)); });
  auto ownedBy = [&](ClientApp& on, std::initializer_list<int> owners) {
    const auto animals = In(on, [] { return Animals(); });
    int n = 0;
    for (const auto& [id, animal] : animals)
      for (int o : owners) n += animal.owner == o;
    return n;
  };
  ASSERT_TRUE(game_.StepUntil([&] { return ownedBy(b_, {aActor}) == static_cast<int>(onA.size()); }, 10.0))
      << "the master runs every animal near it";
  ASSERT_TRUE(game_.Quit(a_)) << "the master leaves by the quit button";
  const bool handedOver = game_.StepUntil(
      [&] {
        return ownedBy(b_, {bActor, cActor}) == static_cast<int>(onA.size()) &&
               ownedBy(c, {bActor, cActor}) == static_cast<int>(onA.size());
      },
      10.0);
  EXPECT_TRUE(handedOver) << "every animal passes to a player who stays, on both phones";
  for (ClientApp* stays : {&b_, &c})
    EXPECT_EQ(In(*stays, [] { return RemotePlayerCount(); }), 1) << "the master's character went with it";
  const auto onB = In(b_, [] { return Animals(); });
  game_.StepSeconds(3.0);
  const auto later = In(b_, [] { return Animals(); });
  float moved = 0.0f;
  for (const auto& [id, animal] : later)
    if (onB.count(id)) moved = std::max(moved, glm::length(animal.position - onB.at(id).position));
  const auto onC = In(c, [] { return Animals(); });
  std::printf("figure: hand-over %s; %zu animals on b, moved %.3f m in 3 s, b and c %.3f m apart\n",
              handedOver ? "done" : "missing", later.size(), moved, Farthest(later, onC));
  EXPECT_EQ(later.size(), onA.size()) << "no animal lost with the master";
  for (const auto& [id, animal] : later) {
    if (animal.owner == bActor) {
      EXPECT_TRUE(animal.active) << "b runs animal " << id << " it owns";
    }
  }
  const float apart = Farthest(later, onC);
  EXPECT_GE(apart, 0.0f);
  EXPECT_LT(apart, 0.5f) << "b and c still agree";
}

}  // namespace
}  // namespace gralmok::testing
