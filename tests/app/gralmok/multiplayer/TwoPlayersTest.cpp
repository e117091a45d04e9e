// Two players of the shipped game in one arena room: they see each other's
// name and character type, follow each other's movement over a lossy, slow
// link, replay each other's casts, and one defeats the other with the kill
// credited once on both phones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <set>
#include <string>

#include "GameClients.hpp"
#include "Players.hpp"
#include "engine/input/Input.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "orvane/game/fighting/Skill.hpp"
#include "orvane/game/ui/ChooseModePopup.hpp"
#include "orvane/game/ui/PopupCreator.hpp"
#include "orvane/network/NetworkDataCompression.hpp"
#include "orvane/network/ScoreProperty.hpp"
#include "rooms/Room.hpp"

namespace gralmok::testing {
namespace {

using orvane::common::CharacterCache;

// A health as the other phones receive it.
float AsSent(float health) {
  using Special = orvane::network::NetworkDataCompression::Special;
  return Special::DecompressHealth(Special::CompressHealth(health));
}

glm::vec3 PositionOf(CharacterCache* c) { return c ? c->GetTransform().Position() : glm::vec3(NAN); }

// Puts A's character a little in front of B's, facing it.
void StandBefore(ClientApp& a, ClientApp& b, float distance) {
  const glm::vec3 target = In(b, [] { return PositionOf(Me()); });
  In(a, [&] {
    engine::Transform& t = Me()->GetTransform();
    t.SetPosition(target + glm::vec3(0.0f, 0.0f, -distance));
    t.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  });
}

// One press of a skill key: down for one frame, then up.
void PressSkillKey(GameClients& game, ClientApp& client, int slot) {
  const engine::Key key = static_cast<engine::Key>(static_cast<int>(engine::Key::Alpha1) + slot);
  In(client, [&] { engine::Input::Of(client.World()).SetKey(key, true); });
  game.Frame();
  game.Frame();
  In(client, [&] { engine::Input::Of(client.World()).SetKey(key, false); });
  game.Frame();
}

TEST(TwoPlayers, EachSeesTheOthersNameAndCharacterType) {
  GameClients game;
  ClientApp& a = game.Join("a", {.nickname = "Ann", .typeSteps = 1});
  ClientApp& b = game.Join("b", {.nickname = "Bob", .typeSteps = 2});
  game.StepSeconds(1.0);
  const std::string aSkin = In(a, [] { return SetupOf(Me())->SelectedSkin(); });
  const std::string bSkin = In(b, [] { return SetupOf(Me())->SelectedSkin(); });
  EXPECT_NE(aSkin, bSkin) << "two presses of the next type choose another type than one";
  In(a, [&] {
    EXPECT_EQ(RemotePlayerCount(), 1);
    const auto* bob = SetupOf(CopyOf(ActorOf(b)));
    ASSERT_TRUE(bob);
    EXPECT_EQ(bob->Name(), "Bob");
    EXPECT_EQ(bob->SelectedSkin(), bSkin);
  });
  In(b, [&] {
    EXPECT_EQ(RemotePlayerCount(), 1);
    const auto* ann = SetupOf(CopyOf(ActorOf(a)));
    ASSERT_TRUE(ann);
    EXPECT_EQ(ann->Name(), "Ann");
    EXPECT_EQ(ann->SelectedSkin(), aSkin);
  });
}

// A walks with the keyboard's axes and stops; B's copy of A ends where A
// stands, with one packet in ten lost and 100 ms on every link.
TEST(TwoPlayers, ACopyFollowsItsOwnerOverALossySlowLink) {
  GameClients game({.faults = {.latency = 0.05, .loss = 0.1}});
  ClientApp& a = game.Join("a", {.nickname = "Ann"});
  ClientApp& b = game.Join("b", {.nickname = "Bob"});
  game.StepSeconds(1.0);
  const glm::vec3 start = In(a, [] { return PositionOf(Me()); });
  for (const auto& [axis, value] : {std::pair{"Vertical", 1.0f}, std::pair{"Horizontal", -1.0f}}) {
    In(a, [&] { engine::Input::Of(a.World()).SetAxis(axis, value); });
    game.StepSeconds(1.0);
    In(a, [&] { engine::Input::Of(a.World()).ClearAxis(axis); });
  }
  game.StepSeconds(2.0);
  const glm::vec3 owner = In(a, [] { return PositionOf(Me()); });
  const glm::vec3 copy = In(b, [&] { return PositionOf(CopyOf(ActorOf(a))); });
  std::printf("figure: walked %.3f m, copy off by %.5f m (%.5f, %.5f, %.5f)\n", glm::length(owner - start),
              glm::length(copy - owner), copy.x - owner.x, copy.y - owner.y, copy.z - owner.z);
  EXPECT_GT(glm::length(owner - start), 2.0f) << "A walked";
  EXPECT_LE(WireOffset(copy, owner), kHalfCentimetre)
      << "B's copy stands where A stands, to the wire's centimetre";
}

// Counts, on one phone, the casts of a copy's skills as they start there:
// each replay gives its skill a new context.
class CastWatch {
 public:
  void Look(orvane::gralmok::SkillController* copy) {
    if (!copy) return;
    for (int slot = 0; slot < copy->SlotCount(); ++slot) {
      orvane::gralmok::Skill* s = copy->SkillAt(slot);
      const void* context = s ? s->CurrentContext().get() : nullptr;
      if (context && context != last_[slot]) ++seen_;
      last_[slot] = context;
    }
  }
  int Seen() const { return seen_; }

 private:
  std::map<int, const void*> last_;
  int seen_ = 0;
};

// A buys and equips a second skill on the skill screen first.
TEST(TwoPlayers, EveryCastOfAReplaysOnBsCopyWithTheSameSlots) {
  GameClients game;
  ClientApp& a = game.Join("a", {.nickname = "Ann", .roomDoings = true});
  ClientApp& b = game.Join("b", {.nickname = "Bob"});
  ASSERT_TRUE(game.StepUntil([&] { return a.Session()->SkillScreenDone(); }, 30.0));
  game.StepSeconds(1.0);
  StandBefore(a, b, 2.0f);
  game.StepSeconds(0.5);

  // The slots B's copy shows are those A has.
  std::vector<std::string> slots = In(a, [] {
    std::vector<std::string> ids;
    auto* skills = SkillsOf(Me());
    for (int i = 0; i < skills->SlotCount(); ++i)
      ids.push_back(skills->SkillAt(i) ? skills->SkillAt(i)->SkillID() : std::string());
    return ids;
  });
  ASSERT_FALSE(slots.empty());
  ASSERT_FALSE(slots[0].empty()) << "a new player has its first skill";
  In(b, [&] {
    auto* copy = SkillsOf(CopyOf(ActorOf(a)));
    ASSERT_TRUE(copy);
    for (int i = 0; i < static_cast<int>(slots.size()); ++i)
      EXPECT_EQ(copy->SkillAt(i) ? copy->SkillAt(i)->SkillID() : std::string(), slots[i]) << "slot " << i;
  });

  // What A's own skills start and what B's copy of A starts: the copy
  // casts nothing of its own (an attack it started by itself would hurt B
  // for real on B's phone).
  CastWatch onA, onB;
  auto look = [&] {
    In(a, [&] { onA.Look(SkillsOf(Me())); });
    In(b, [&] { onB.Look(SkillsOf(CopyOf(ActorOf(a)))); });
  };
  look();
  const int beforeA = onA.Seen();
  const int beforeB = onB.Seen();
  int casts = 0;
  for (int round = 0; round < 10; ++round) {
    // Every equipped slot in turn.
    int slot = round % static_cast<int>(slots.size());
    while (slots[slot].empty()) slot = (slot + 1) % static_cast<int>(slots.size());
    ASSERT_TRUE(game.StepUntil(
        [&] {
          look();
          return In(a, [&] {
            return SkillsOf(Me())->GetSkillCooldownLeft(slot) <= 0.0f && !SkillsOf(Me())->IsCasting();
          });
        },
        20.0));
    const std::int16_t use = In(a, [&] { return SkillsOf(Me())->SkillAt(slot)->NextUseNumber(); });
    PressSkillKey(game, a, slot);
    const bool cast = In(a, [&] { return SkillsOf(Me())->SkillAt(slot)->NextUseNumber() != use; });
    EXPECT_TRUE(cast) << "round " << round << ": the key of slot " << slot << " cast " << slots[slot];
    if (cast) ++casts;
    for (int f = 0; f < 15; ++f) {
      game.Frame();
      look();
    }
  }
  game.StepSeconds(0.5);
  look();
  std::printf("figure: %d presses of A cast, %d casts started on A, %d on B's copy; slots %zu\n", casts,
              onA.Seen() - beforeA, onB.Seen() - beforeB, slots.size());
  EXPECT_EQ(casts, 10);
  EXPECT_GE(onA.Seen() - beforeA, casts) << "every cast pressed started on A";
  EXPECT_EQ(onB.Seen() - beforeB, onA.Seen() - beforeA)
      << "every cast of A, and nothing else, starts on B's copy of A";
}

// Counts, per phone, the deaths of the character `actor` owns as that
// phone's message bus reports them; `deaths` must outlive the worlds.
void CountDeaths(std::map<std::string, int>& deaths, int actor,
                 std::initializer_list<std::pair<ClientApp*, const char*>> phones) {
  for (auto [client, side] : phones)
    In(*client, [&deaths, actor, side = std::string(side)] {
      orvane::common::Messenger<CharacterCache*>::AddListener(
          "OnCharacterDeath", [&deaths, side, actor](CharacterCache* c) {
            const auto* view = c ? c->GetComponent<rooms::NetworkViewComponent>() : nullptr;
            if (view && view->OwnerActorNr() == actor) ++deaths[side];
          });
    });
}

TEST(TwoPlayers, ADefeatsBAndTheKillIsCreditedOnceOnBoth) {
  std::map<std::string, int> deaths;  // outlives the worlds that count into it
  GameClients game;
  ClientApp& a = game.Join("a", {.nickname = "Ann"});
  ClientApp& b = game.Join("b", {.nickname = "Bob"});
  game.StepSeconds(1.0);
  const int bActor = ActorOf(b);
  const int aActor = ActorOf(a);
  CountDeaths(deaths, bActor, {{&a, "a"}, {&b, "b"}});

  // Its den guards B: the fight is in the middle of the arena.
  In(b, [] {
    engine::Transform& t = Me()->GetTransform();
    t.SetPosition({0.0f, t.Position().y, 0.0f});
  });
  game.StepSeconds(1.0);
  const float full = In(b, [] { return HealthOf(Me())->CurrentHealth(); });
  ASSERT_GT(full, 0.0f);
  int hits = 0;
  for (int press = 0; press < 60 && deaths["b"] == 0; ++press) {
    StandBefore(a, b, 1.5f);
    PressSkillKey(game, a, 0);
    game.StepSeconds(1.0);
    const float own = In(b, [] { return HealthOf(Me())->CurrentHealth(); });
    const float seen = In(a, [&] { return HealthOf(CopyOf(bActor))->CurrentHealth(); });
    if (deaths["b"] == 0) {
      EXPECT_EQ(seen, AsSent(own)) << "after press " << press;
      if (own < full) ++hits;
    }
  }
  game.StepSeconds(1.0);
  std::printf("figure: %d hits; deaths of B on B %d, on A %d; score %d/%d; experience %d/%d\n", hits,
              deaths["b"], deaths["a"], In(a, [] { return orvane::network::ScoreProperty::GetScore(Me()); }),
              In(b, [&] { return orvane::network::ScoreProperty::GetScore(CopyOf(aActor)); }),
              In(a, [] { return ProgressOf(Me())->ExpPoints(); }),
              In(b, [&] { return ProgressOf(CopyOf(aActor))->ExpPoints(); }));
  EXPECT_GT(hits, 0) << "A's skill hurt B";
  EXPECT_EQ(deaths["b"], 1) << "B died once on its own phone";
  EXPECT_EQ(deaths["a"], 1) << "and once on A's";
  EXPECT_EQ(In(a, [] { return orvane::network::ScoreProperty::GetScore(Me()); }), 1);
  EXPECT_EQ(In(b, [&] { return orvane::network::ScoreProperty::GetScore(CopyOf(aActor)); }), 1);
  EXPECT_EQ(In(a, [] { return ProgressOf(Me())->ExpPoints(); }), 50);
  EXPECT_EQ(In(b, [&] { return ProgressOf(CopyOf(aActor))->ExpPoints(); }), 50);
}

// B cannot be hurt on its own phone (a protected character) and has a few
// points of health left: A's hits, replayed on B's copy on A's phone, would
// kill the copy there while B lives on. The copy must live as B does; once B
// can be hurt again, the next blow kills B once on both phones.
TEST(TwoPlayers, ACopyDiesOnlyWhenItsOwnerDies) {
  std::map<std::string, int> deaths;  // outlives the worlds that count into it
  GameClients game;
  ClientApp& a = game.Join("a", {.nickname = "Ann"});
  ClientApp& b = game.Join("b", {.nickname = "Bob"});
  game.StepSeconds(1.0);
  const int bActor = ActorOf(b);
  CountDeaths(deaths, bActor, {{&a, "a"}, {&b, "b"}});
  auto copyHealth = [&] { return In(a, [&] { return HealthOf(CopyOf(bActor))->CurrentHealth(); }); };

  constexpr float kLeft = 3.0f;  // less than one hit of A's
  In(b, [] { HealthOf(Me())->canTakeDamage = false; });
  float lowest = kLeft;  // of B's copy on A, after each hit
  for (int press = 0; press < 4; ++press) {
    In(b, [] { HealthOf(Me())->SetCurrentHealth(kLeft); });
    game.StepSeconds(1.5);
    EXPECT_EQ(copyHealth(), AsSent(kLeft)) << "before press " << press;
    StandBefore(a, b, 1.5f);
    PressSkillKey(game, a, 0);
    for (int f = 0; f < 30; ++f) {
      game.Frame();
      lowest = std::min(lowest, copyHealth());
    }
    EXPECT_EQ(copyHealth(), AsSent(In(b, [] { return HealthOf(Me())->CurrentHealth(); })))
        << "after press " << press;
  }
  const std::map<std::string, int> whileProtected = deaths;

  In(b, [] { HealthOf(Me())->canTakeDamage = true; });
  for (int press = 0; press < 10 && deaths["b"] == 0; ++press) {
    StandBefore(a, b, 1.5f);
    PressSkillKey(game, a, 0);
    game.StepSeconds(1.0);
  }
  game.StepSeconds(1.0);
  std::printf("figure: protected B's copy down to %.2f on A; deaths of B while protected %d/%d, then %d/%d\n",
              lowest, whileProtected.count("b") ? whileProtected.at("b") : 0,
              whileProtected.count("a") ? whileProtected.at("a") : 0, deaths["b"], deaths["a"]);
  EXPECT_LT(lowest, kLeft) << "A's hits landed on its copy of B";
  EXPECT_EQ(whileProtected.count("b"), 0u) << "B did not die on its own phone";
  EXPECT_EQ(whileProtected.count("a"), 0u) << "nor on A's";
  EXPECT_EQ(deaths["b"], 1) << "B died once on its own phone";
  EXPECT_EQ(deaths["a"], 1) << "and once on A's";
}

// B leaves by the quit button and plays again from customisation: both
// phones see each other once more, B's old character gone for good.
TEST(TwoPlayers, APlayerWhoLeavesAndComesBackIsSeenAgainOnce) {
  GameClients game;
  ClientApp& a = game.Join("a", {.nickname = "Ann"});
  ClientApp& b = game.Join("b", {.nickname = "Bob", .typeSteps = 2});
  game.StepSeconds(1.0);
  ASSERT_TRUE(game.Quit(b));
  game.StepSeconds(1.0);
  EXPECT_EQ(In(a, [] { return RemotePlayerCount(); }), 0) << "B's character went with B";

  In(b, [] { GameClients::Press("Customization/PlayButton"); });
  game.Frame();
  In(b, [] {
    auto* popups = orvane::gralmok::PopupCreator::Instance();
    auto* choice = dynamic_cast<orvane::gralmok::ChooseModePopup*>(
        popups->GetPopupWithType(popups->PopupMap().ChooseMode()));
    ASSERT_TRUE(choice && choice->isShown);
    choice->arenaButton->Press();
  });
  ASSERT_TRUE(game.StepUntil(
      [&] { return In(b, [] { return Me() != nullptr; }) && In(a, [] { return RemotePlayerCount() == 1; }); },
      60.0));
  game.StepSeconds(1.0);
  EXPECT_EQ(a.Rooms()->CurrentRoom()->name, b.Rooms()->CurrentRoom()->name) << "the same room again";
  In(a, [&] {
    EXPECT_EQ(RemotePlayerCount(), 1);
    const auto* bob = SetupOf(CopyOf(ActorOf(b)));
    ASSERT_TRUE(bob);
    EXPECT_EQ(bob->Name(), "Bob");
  });
  In(b, [&] {
    EXPECT_EQ(RemotePlayerCount(), 1);
    ASSERT_TRUE(SetupOf(CopyOf(ActorOf(a))));
    EXPECT_EQ(SetupOf(CopyOf(ActorOf(a)))->Name(), "Ann");
  });
}

}  // namespace
}  // namespace gralmok::testing
