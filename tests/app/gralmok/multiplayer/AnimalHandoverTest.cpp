// Three hunters of the shipped game lead a den's animals round a ring over
// links that lose one packet in five; the master leaves by the quit button
// mid-chase and the animals pass to the two who stay, and from one of them
// to the other as they chase. Once the players stand, each animal stands in
// one place on both phones: a phone that ran an animal before and shows it
// for another now walks its copy along no path of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "Animals.hpp"
#include "GameClients.hpp"
#include "Players.hpp"
#include "engine/nav/NavMeshAgent.hpp"

namespace gralmok::testing {
namespace {

// Copies on this phone that another phone runs and whose navigation agent
// still walks a path.
int CopiesWalkingAPathOfTheirOwn() {
  int n = 0;
  for (orvane::common::CharacterCache* c : orvane::common::CharacterCaches::Instance()->NPCCaches()) {
    const auto* agent = c ? c->GetComponent<engine::NavMeshAgent>() : nullptr;
    n += agent && !c->IsMine() && agent->HasPath();
  }
  return n;
}

// The largest distance between one animal on the two phones, among those
// both show; -1 when they show none in common.
float FarthestShownOnBoth(const std::map<int, Animal>& mine, const std::map<int, Animal>& theirs) {
  float farthest = -1.0f;
  for (const auto& [id, animal] : mine) {
    auto it = theirs.find(id);
    if (it != theirs.end() && animal.active && it->second.active)
      farthest = std::max(farthest, glm::length(it->second.position - animal.position));
  }
  return farthest;
}

struct HandOverRun {
  float apartAtRest = -1.0f;
  int walkingCopies = 0;  // summed over the samples after the master left
};

HandOverRun MasterLeavesMidChase(std::uint64_t seed) {
  GameClients game({.faults = {.latency = 0.1, .loss = 0.2}, .seed = seed});
  ClientApp& a = game.Join("a", {.nickname = "Ann", .arena = false});
  ClientApp& b = game.Join("b", {.nickname = "Bob", .typeSteps = 2, .arena = false});
  ClientApp& c = game.Join("c", {.nickname = "Cat", .typeSteps = 3, .arena = false});
  game.StepSeconds(3.0);
  const auto onA = In(a, [] { return Animals(); });
  EXPECT_FALSE(onA.empty()) << "the room has animals";
  if (onA.empty()) return {};
  const glm::vec3 den = onA.begin()->second.position;
  // Bitten, a player would die and come back far away, and the animals
  // would go back to their den.
  for (ClientApp* p : {&a, &b, &c}) In(*p, [] { HealthOf(Me())->canTakeDamage = false; });
  // Each player walks at 3 m/s on a ring of 6 m round the den, a third of
  // the ring apart, and the animals run after them.
  const float frame = 1.0f / 30.0f;
  float angle = 0.0f;
  auto lead = [&](double seconds, std::initializer_list<ClientApp*> players) {
    for (double t = 0.0; t < seconds; t += frame) {
      angle += 0.5f * frame;
      float place = 0.0f;
      for (ClientApp* p : players) {
        place += 2.1f;
        In(*p, [&] {
          const float at = angle + place;
          Me()->GetTransform().SetPosition(den + 6.0f * glm::vec3(std::cos(at), 0.0f, std::sin(at)));
        });
      }
      game.Frame();
    }
  };
  lead(4.0, {&a, &b, &c});
  EXPECT_TRUE(game.Quit(a)) << "the master leaves by the quit button";
  HandOverRun run;
  auto look = [&] {
    run.walkingCopies += In(b, CopiesWalkingAPathOfTheirOwn) + In(c, CopiesWalkingAPathOfTheirOwn);
  };
  for (int k = 0; k < 6; ++k) {
    lead(0.5, {&b, &c});
    look();
  }
  for (int k = 0; k < 16; ++k) {  // the players stand, the animals come to them
    game.StepSeconds(0.5);
    look();
  }
  run.apartAtRest = FarthestShownOnBoth(In(b, [] { return Animals(); }), In(c, [] { return Animals(); }));
  return run;
}

TEST(AnimalHandover, AfterTheMasterLeavesMidChaseBothPhonesShowEachAnimalInOnePlace) {
  constexpr std::uint64_t kSeeds = 6;
  float farthest = 0.0f;
  int walking = 0;
  int shown = 0;
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const HandOverRun run = MasterLeavesMidChase(seed);
    EXPECT_EQ(run.walkingCopies, 0) << "a copy that another phone runs walks no path of its own";
    EXPECT_LT(run.apartAtRest, 0.3f) << "each animal in one place on both phones, to the easing's tail";
    if (run.apartAtRest >= 0.0f) ++shown;
    farthest = std::max(farthest, run.apartAtRest);
    walking += run.walkingCopies;
  }
  std::printf(
      "figure: %d runs with animals shown on both phones, at rest %.3f m apart at most, %d copies "
      "seen walking a path of their own\n",
      shown, farthest, walking);
  EXPECT_GT(shown, 0) << "the runs show animals on both phones";
}

}  // namespace
}  // namespace gralmok::testing
