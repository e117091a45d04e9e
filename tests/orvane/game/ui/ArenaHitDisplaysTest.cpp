/*
 * Checks that might and damage reach the right displays when two phones hold separate copies of
 * the same two players. The fixture builds one world per phone and keeps the copies in a map keyed
 * by phone and owner. A test enters a phone's world through a scope, raises a change on one copy,
 * then steps the harness so that labels, low-rate sync and the link can carry it on. The own copy
 * is expected without an overhead canvas, so the player's own values are read from the heads-up
 * display, and the other phone's from the overhead bar.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/UiComponents.hpp"
#include "orvane/common/actions/HealthController.hpp"
#include "orvane/common/characters/HandleController.hpp"
#include "orvane/common/characters/NetworkCharacterCache.hpp"
#include "orvane/common/labels/InGameLabelController.hpp"
#include "orvane/common/labels/InGameLabelFactory.hpp"
#include "orvane/game/fighting/DamageController.hpp"
#include "orvane/game/progression/MightController.hpp"
#include "orvane/game/progression/MightProvider.hpp"
#include "orvane/game/progression/PlayerInfo.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/ui/CharacterInGameLabelController.hpp"
#include "orvane/game/ui/MightGUIMediator.hpp"
#include "orvane/game/ui/PlayerGUIMediator.hpp"
#include "orvane/game/ui/PlayerHUDMediator.hpp"
#include "orvane/game/ui/PlayerHUDView.hpp"
#include "orvane/network/NetworkDamageController.hpp"
#include "orvane/network/NetworkHealthController.hpp"
#include "orvane/network/NetworkLowRateSyncManager.hpp"
#include "orvane/network/NetworkPlayerActivator.hpp"
#include "orvane/network/NetworkPlayerLowRateSync.hpp"
#include "rooms/NetworkViewComponent.hpp"
#include "tests/orvane/network/PhonesInRoom.hpp"

namespace orvane::gralmok {
namespace {

using roomstest::TestClient;

// Two phones in one room over the in-process link, each with the Arena's
// heads-up display, label factory and controller, and a copy of both players
// carrying the shipped overhead canvas and a character label controller.
class ArenaHitDisplaysTest : public ::testing::Test {
 protected:
  // Each phone has its own world, and the scope makes it the current one, so the objects,
  // templates and singletons made in the loop body belong to that phone. Both copies must exist
  // before SetLocalPlayer can be given the phone's own one.
  ArenaHitDisplaysTest() {
    rooms::FaultDef faults;
    faults.latency = 0.05;
    network::testing::PhonesInRoom(h_, {&ann_, &bob_}, faults);
    for (TestClient* phone : phones_) {
      engine::World::Scope scope(*phone->world);
      engine::ui::RegisterComponents();
      MightController::Instance()->showMight = true;  // the might lines show
      engine::Object* camera = engine::Object::Create("Camera");
      camera->SetTag(engine::Camera::kMainCameraTag);
      camera->AddComponent<engine::Camera>();
      engine::Object* effects = engine::Object::Create("Effects");
      effects->AddComponent<common::InGameLabelFactory>();
      effects->AddComponent<common::InGameLabelController>();
      engine::Object* sync = engine::Object::Create("sync");
      // The object stays inactive until the manager's list holds the low-rate component, so the
      // manager does not wake up with an empty list.
      sync->SetActive(false);
      auto* lowRate = sync->AddComponent<network::NetworkPlayerLowRateSync>();
      sync->AddComponent<network::NetworkLowRateSyncManager>()->registeredBehaviours = {
          network::INetworkSerializableContainer(lowRate)};
      sync->SetActive(true);
      for (TestClient* owner : phones_) copies_[{phone, owner}] = Player(*owner);
      lowRate->SetLocalPlayer(Copy(*phone, *phone));
      engine::InstantiateTemplate("UI/HUD/GameplayHUD");
    }
    // Half a second covers both the 0.05 s link latency and the activator's 0.25 s delay, so the
    // tests start with the own canvas already stripped.
    h_.StepSeconds(0.5);
  }
  // Builds one phone's copy of the owner's player in whichever world is current, so the caller
  // must hold that phone's scope. The object is inactive while it is assembled, which lets its
  // components wake together with the view id, owner, handle and refresh times already set.
  common::CharacterCache* Player(TestClient& owner) {
    const int actor = owner.client->LocalActor();
    engine::Object* o = engine::Object::Create("player" + std::to_string(actor));
    o->SetActive(false);
    o->GetTransform().SetPosition({0.0f, 0.0f, actor == ann_.client->LocalActor() ? 6.0f : 9.0f});
    auto* view = o->AddComponent<rooms::NetworkViewComponent>();
    // Both phones compute the same id for the same player, which is what pairs the copies over the
    // link: actor 1 gets 1001 and actor 2 gets 2001.
    view->SetViewID(actor * 1000 + 1);
    view->SetOwner(actor);
    auto* cache = o->AddComponent<common::NetworkCharacterCache>();
    o->AddComponent<common::HealthController>();
    o->AddComponent<DamageController>();
    o->AddComponent<MightProvider>();
    o->AddComponent<PlayerInfo>()->Initialize(&PlayerSaveManager::Instance()->GetMainPlayerRPGController());
    o->AddComponent<network::NetworkHealthController>();
    o->AddComponent<network::NetworkDamageController>()->lowRateSync = true;
    o->AddComponent<network::NetworkPlayerActivator>()->delay = 0.25f;
    // This child, 2.2 above the player's origin, is both the parent of the canvas and the UICanvas
    // handle, where the damage label is later expected.
    engine::Object* head = engine::Object::Create("UICanvas", &o->GetTransform());
    head->GetTransform().SetLocalPosition({0.0f, 2.2f, 0.0f});
    engine::InstantiateTemplate("UI/Overhead/PlayerCanvas", &head->GetTransform());
    auto* handles = o->AddComponent<common::HandleController>();
    handles->AddHandle(common::HandleType::UICanvas);
    handles->SetHandle(common::HandleType::UICanvas, &head->GetTransform());
    auto* labels = o->AddComponent<CharacterInGameLabelController>();
    labels->damageRefreshTime = 0.5f;
    labels->regenerationRefreshTime = 1.0f;
    o->SetActive(true);
    return cache;
  }
  // The first argument says whose world, the second whose player. A pair that was not stored would
  // come back as null, since the map adds an empty entry for it.
  common::CharacterCache* Copy(TestClient& phone, TestClient& owner) { return copies_[{&phone, &owner}]; }
  // Searches inactive children too, so null means that the copy has no canvas at all, not merely a
  // hidden one.
  ProgressBar* OverheadBar(TestClient& phone, TestClient& owner) {
    engine::World::Scope scope(*phone.world);
    auto* canvas = Copy(phone, owner)->GetObject().GetComponentInChildren<PlayerGUIMediator>(true);
    return canvas ? canvas->health.Get() : nullptr;
  }

  // The order of these members matters: the clients are references obtained from the harness, and
  // the array takes their addresses.
  roomstest::Harness h_;
  TestClient& ann_ = h_.AddClient("ann");
  TestClient& bob_ = h_.AddClient("bob");
  TestClient* phones_[2] = {&ann_, &bob_};
  std::map<std::pair<TestClient*, TestClient*>, common::CharacterCache*> copies_;
};

// The shipped overhead canvas carries one might line: another phone shows
// her might once, and her own canvas, stripped, shows none.
TEST_F(ArenaHitDisplaysTest, AnotherPlayersMightShowsOnOneLineAndTheOwnCanvasNone) {
  // The event is raised by hand on her copy in both worlds, so the test covers the display alone
  // and does not depend on might being synchronised.
  for (TestClient* phone : phones_) {
    engine::World::Scope scope(*phone->world);
    Copy(*phone, ann_)->GetCachedComponent<MightProvider>()->OnMightChange.Invoke(152.5f);
  }
  h_.StepSeconds(0.1);
  auto linesOf = [&](TestClient& phone) {
    engine::World::Scope scope(*phone.world);
    std::vector<engine::ui::Text*> texts;
    Copy(phone, ann_)->GetObject().GetComponentsInChildren<engine::ui::Text>(texts, true);
    std::vector<std::string> lines;
    for (const engine::ui::Text* t : texts)
      if (t->text.find("152.5") != std::string::npos) lines.push_back(t->text);
    // A separate might view would draw the number a second time, so none may exist, not even an
    // inactive one.
    std::vector<MightGUIMediator*> views;
    Copy(phone, ann_)->GetObject().GetComponentsInChildren<MightGUIMediator>(views, true);
    EXPECT_TRUE(views.empty()) << "no second might view";
    return lines;
  };
  EXPECT_EQ(linesOf(bob_), std::vector<std::string>{"Might: 152.5"});
  EXPECT_TRUE(linesOf(ann_).empty());
}

TEST_F(ArenaHitDisplaysTest, AHitShowsOnTheVictimsDisplayAndOnItsBarOnTheOtherPhone) {
  ASSERT_EQ(OverheadBar(ann_, ann_), nullptr) << "her own canvas was stripped";
  ProgressBar* annOnBobs = OverheadBar(bob_, ann_);
  ASSERT_NE(annOnBobs, nullptr);
  EXPECT_EQ(annOnBobs->Value(), 100.0f);

  // Kept outside the scopes so that the last block can look at the same label object after it has
  // been hidden.
  common::InGameLabelReusable* label = nullptr;
  {
    engine::World::Scope scope(*ann_.world);
    // Her initialiser announces the maximum; the labels count what follows.
    Copy(ann_, ann_)->GetCachedComponent<common::HealthController>()->SetMaxHealth(100.0f);
    // The hit is dealt only in the victim's world: 100 less 30 leaves 70 there at once, while
    // bob's phone still has to learn of it through the sync.
    Copy(ann_, ann_)
        ->GetCachedComponent<DamageController>()
        ->DealDamage(Copy(ann_, bob_), 30.0f);  // bob hits her
    auto* hud = engine::FindFirst<PlayerHUDView>();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(Copy(ann_, ann_)->GetCachedComponent<common::HealthController>()->CurrentHealth(), 70.0f);
    EXPECT_EQ(hud->GetComponent<PlayerHUDMediator>()->BoundCharacter(), Copy(ann_, ann_));
    EXPECT_EQ(hud->CurrentHP(), 70.0f) << "the victim's own display at once";
    EXPECT_EQ(hud->MaxHP(), 100.0f);
  }
  // Her label controller sums the damage and shows it at her overhead handle.
  h_.StepSeconds(0.1);
  {
    engine::World::Scope scope(*ann_.world);
    std::vector<common::InGameLabelReusable*> shown;
    // Labels are looked for below her own object, so finding one also shows that it was attached
    // to her. Inactive ones are not asked for, unlike in the canvas searches above.
    Copy(ann_, ann_)->GetObject().GetComponentsInChildren<common::InGameLabelReusable>(shown);
    ASSERT_EQ(shown.size(), 1u);
    label = shown[0];
    EXPECT_EQ(label->Text(), "-30");
    EXPECT_EQ(label->Type(), common::InGameLabelType::DamageSelf);
  }
  // By now 1.2 s have passed since the hit, by which time the sync must have moved bob's bar from
  // 100 to 70 and the label's clip must have ended.
  h_.StepSeconds(1.1);
  EXPECT_EQ(annOnBobs->Value(), 70.0f) << "her bar on bob's phone";
  {
    engine::World::Scope scope(*ann_.world);
    EXPECT_EQ(common::InGameLabelController::Instance()->ShownCount(), 0u);
    EXPECT_FALSE(label->GetObject().ActiveSelf()) << "back in the pool after its clip";
    // A finished label must also leave her handle; if it stayed a child of it, it would share the
    // fate of her object instead of the pool's.
    EXPECT_NE(label->GetTransform().Parent(), Copy(ann_, ann_)
                                                  ->GetCachedComponent<common::HandleController>()
                                                  ->GetHandle(common::HandleType::UICanvas));
  }
}

}  // namespace
}  // namespace orvane::gralmok
