// The purchase flow hears through its screens when customisation has loaded
// after a match, so a purchase answered during the match is granted then.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "orvane/game/flow/GameplayStatusManager.hpp"
#include "orvane/game/flow/GlobalFlowController.hpp"
#include "orvane/game/ui/PurchaseScreens.hpp"

namespace orvane::gralmok {
namespace {

TEST(CustomisationLoadedTest, TheFlowsReturnToCustomisationReachesThePurchaseFlow) {
  engine::World world;
  engine::World::Scope scope(world);
  GlobalFlowController* flow = GlobalFlowController::Instance();
  flow->GetObject().KeepAcrossSceneLoads();
  flow->customizationScene = "Empty";  // any scene of the build stands for it
  GameplayStatusManager::Instance()->GetObject().KeepAcrossSceneLoads();
  engine::Object* services = engine::Object::Create("PopupServices");
  services->KeepAcrossSceneLoads();
  services->AddComponent<PurchaseScreens>();
  ASSERT_NE(IPurchaseScreens::Current(), nullptr);

  std::vector<QuitReason> heard;
  IPurchaseScreens::Current()->CustomisationLoaded.Add([&](QuitReason r) { heard.push_back(r); });
  flow->HandleLeaveGameplay(QuitReason::IAP);
  for (int i = 0; i < 10; ++i) world.Step(1.0f / 60.0f);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], QuitReason::IAP);

  services->SetActive(false);
  flow->HandleLeaveGameplay(QuitReason::QuitButton);
  for (int i = 0; i < 10; ++i) world.Step(1.0f / 60.0f);
  EXPECT_EQ(heard.size(), 1u) << "disabled screens pass nothing on";
}

}  // namespace
}  // namespace orvane::gralmok
