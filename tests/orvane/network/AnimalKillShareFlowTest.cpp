/*
 * Plays one kill across two clients and checks that the killer's helper is paid on his own phone.
 * Both worlds get the same players and animal, b takes the animal over, the hits are dealt in b's
 * world, and the share is read from the probe in a's. Work on one phone is done inside a Scope on
 * its world, and messages get time to cross through StepSeconds, so the order of these blocks is
 * part of the test.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Object.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/NPCInfo.hpp"
#include "orvane/common/characters/NetworkCharacterCache.hpp"
#include "orvane/game/fighting/DamageController.hpp"
#include "orvane/game/fighting/IExpMediator.hpp"
#include "orvane/network/NPCOwnershipManager.hpp"
#include "orvane/network/NetworkDamageController.hpp"
#include "orvane/network/NetworkHealthController.hpp"
#include "orvane/network/NetworkVirtualNPC.hpp"
#include "orvane/network/connection/NetworkCallbacks.hpp"
#include "rooms/NetworkViewComponent.hpp"
#include "tests/orvane/network/PhonesInRoom.hpp"

namespace orvane::network {
namespace {

using roomstest::TestClient;

// Takes the place of the experience logic on a character and keeps the victim and share of the
// deaths reported to it.
struct SharesProbe : engine::Component, gralmok::IExpMediator {
  void OnCharacterDeath(const gralmok::DamageEvent& e) override { events.push_back({e.Victim(), e.Share()}); }
  std::vector<std::pair<common::CharacterCache*, float>> events;
};

common::CharacterCache* MakeCharacter(const char* name, int viewId, int owner, bool animal) {
  engine::Object* o = engine::Object::Create(name);
  // Stays off until view, owner and health are set, so that the components first wake with their
  // final values.
  o->SetActive(false);
  auto* view = o->AddComponent<rooms::NetworkViewComponent>();
  view->SetViewID(viewId);
  view->SetOwner(owner);
  if (animal) o->AddComponent<common::NPCInfo>();
  auto* cache = o->AddComponent<common::NetworkCharacterCache>();
  auto* health = o->AddComponent<common::HealthController>();
  health->SetMaxHealth(100.0f);
  health->SetCurrentHealth(100.0f);
  o->AddComponent<gralmok::DamageController>();
  o->AddComponent<SharesProbe>();
  o->AddComponent<NetworkHealthController>();
  o->AddComponent<NetworkDamageController>()->lowRateSync = true;
  o->SetActive(true);
  return cache;
}

// Two phones over a lossy, slow link. Each has both players and an instance
// of one animal; the room gives the animal to b, whose phone then settles
// its death and pays a's player on a's phone.
TEST(AnimalKillShareFlowTest, AKillOfAnAnimalOwnedElsewherePaysTheKillersPhoneItsShare) {
  roomstest::Harness h;
  TestClient& a = h.AddClient("a");
  TestClient& b = h.AddClient("b");
  rooms::FaultDef faults;
  faults.latency = 0.2;
  faults.loss = 0.2;
  testing::PhonesInRoom(h, {&a, &b}, faults);
  struct Phone {
    std::map<TestClient*, common::CharacterCache*> players;
    common::CharacterCache* animal = nullptr;
    NetworkVirtualNPCPtr record;
    NPCOwnershipManager* manager = nullptr;
  };
  std::map<TestClient*, Phone> phones;
  for (TestClient* phone : {&a, &b}) {
    engine::World::Scope scope(*phone->world);
    NetworkCallbacks::Instance();
    Phone& p = phones[phone];
    // The view ID comes from the owner's actor number, so a player has the same ID on both phones,
    // which is how messages find their counterpart. The animal shares 101 and has owner 0, the
    // room.
    for (TestClient* owner : {&a, &b})
      p.players[owner] =
          MakeCharacter("player", (*owner)->LocalActor() * 1000 + 1, (*owner)->LocalActor(), false);
    p.animal = MakeCharacter("wolf", 101, 0, true);
    p.record = std::make_shared<NetworkVirtualNPC>("Wolf", false, 0.5f, 101);
    p.record->Instance = p.animal;
    p.manager = engine::Object::Create("ownership")->AddComponent<NPCOwnershipManager>();
  }
  h.StepSeconds(1.0);
  {
    engine::World::Scope scope(*b.world);
    // Just b asks at first, so the animal goes to b; the wait that follows lets this reach a
    // despite delay and loss.
    phones[&b].manager->RefreshOwnership(phones[&b].record.get());
  }
  h.StepSeconds(1.5);
  for (TestClient* phone : {&a, &b}) {
    engine::World::Scope scope(*phone->world);
    // Now a asks as well, and must leave the animal with its new owner.
    phones[phone].manager->RefreshOwnership(phones[phone].record.get());
    ASSERT_EQ(phones[phone].record->Owner(), b->LocalActor());
    ASSERT_EQ(phones[phone].animal->GetObject().GetComponent<rooms::NetworkViewComponent>()->OwnerActorNr(),
              b->LocalActor())
        << "the instance's view follows the record's owner";
  }
  {
    engine::World::Scope scope(*b.world);
    Phone& p = phones[&b];
    auto* victim = p.animal->GetCachedComponent<gralmok::DamageController>();
    victim->DealDamage(p.players[&a], 25.0f);
    // The animal has 75 health left, so this hit kills it with 25 to spare. The share of a is
    // measured against the full health, 25 / 100 = 0.25, not against the 125 dealt.
    victim->DealDamage(p.players[&b], 100.0f);
  }
  h.StepSeconds(1.5);
  const auto& paid = phones[&a].players[&a]->GetObject().GetComponent<SharesProbe>()->events;
  // Exactly one payment: a message sent again over the lossy link must not pay twice.
  ASSERT_EQ(paid.size(), 1u) << "by \"ApplyDamageShare\"";
  // The victim has to be found again in a's world, since b's pointer belongs to another one.
  EXPECT_EQ(paid[0].first, phones[&a].animal) << "the animal as a's phone knows it";
  EXPECT_FLOAT_EQ(paid[0].second, 0.25f);
  EXPECT_TRUE(phones[&a].animal->GetObject().GetComponent<SharesProbe>()->events.empty());
}

}  // namespace
}  // namespace orvane::network
