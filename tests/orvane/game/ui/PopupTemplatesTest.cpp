// The popup manager's template as the game loads it: a popup for every name
// of the map, of the class that name is shown as, and clicks as a player
// makes them, on screen, while the popups scale in.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>

#include "engine/core/World.hpp"
#include "engine/data/Template.hpp"
#include "engine/ui/EventSystem.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/game/ui/AccountManagementPopup.hpp"
#include "orvane/game/ui/ChooseModePopup.hpp"
#include "orvane/game/ui/CustomInfoPopup.hpp"
#include "orvane/game/ui/DetailedSkillPopup.hpp"
#include "orvane/game/ui/InHouseAdPopup.hpp"
#include "orvane/game/ui/LoginErrorPopup.hpp"
#include "orvane/game/ui/PopupCreator.hpp"
#include "orvane/game/ui/PurchaseScreens.hpp"
#include "orvane/game/ui/QueryPopup.hpp"
#include "orvane/game/ui/ResourcesReceivedPopup.hpp"
#include "orvane/game/ui/ShopPopup.hpp"
#include "orvane/game/ui/SimpleLoadingPopup.hpp"

namespace orvane::gralmok {
namespace {

// The constructor body runs after all members are initialized, including those declared further
// down. The template is therefore built with world_ in scope and log_ already capturing, which is
// what lets a test check for warnings from the load itself.
class PopupTemplatesTest : public ::testing::Test {
 protected:
  PopupTemplatesTest() {
    root_ = engine::InstantiateTemplate("UI/PopupCreator");
    world_.Step(1.0f / 60.0f);
  }
  PopupCreator& Creator() { return *PopupCreator::Instance(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_.Step(1.0f / 60.0f);
  }
  // A click on the middle of the control, where the screen draws it now.
  void ClickOn(const engine::Ref<engine::ui::Button>& button) {
    glm::vec2 at;
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(engine::ui::EventSystem::ScreenCenterOf(button->GetObject(), at));
    // Click returns the object it hit, so this also checks that nothing else covers the button at
    // that point.
    EXPECT_EQ(engine::ui::EventSystem::Current().Click(at), &button->GetObject());
  }

  engine::World world_;
  engine::World::Scope scope_{world_};
  logging::Capture log_;
  engine::Object* root_ = nullptr;
};

TEST_F(PopupTemplatesTest, EveryNameOfTheMapHasItsPopup) {
  ASSERT_TRUE(root_);
  EXPECT_FALSE(log_.Contains(logging::Level::Warn, "")) << "the templates load cleanly";
  const PopupNameMap& m = Creator().PopupMap();
  EXPECT_FALSE(m.ResourcePath().empty()) << "the map comes from its asset";
  using Is = std::function<bool(GralPopup*)>;
  // These casts accept derived classes too, so a row proves that a popup can be used as the class
  // named, not that it is exactly that class.
  auto info = [](GralPopup* p) { return dynamic_cast<CustomInfoPopup*>(p) != nullptr; };
  auto query = [](GralPopup* p) { return dynamic_cast<QueryPopup*>(p) != nullptr; };
  auto notice = [](GralPopup* p) { return dynamic_cast<ResourcesReceivedPopup*>(p) != nullptr; };
  const std::pair<const std::string*, Is> rows[] = {
      {&m.AccManagementType(),
       [](GralPopup* p) { return dynamic_cast<AccountManagementPopup*>(p) != nullptr; }},
      {&m.DetailedSkillPopupType(),
       [](GralPopup* p) { return dynamic_cast<DetailedSkillPopup*>(p) != nullptr; }},
      {&m.Shop(), [](GralPopup* p) { return dynamic_cast<ShopPopup*>(p) != nullptr; }},
      {&m.ChooseMode(), [](GralPopup* p) { return dynamic_cast<ChooseModePopup*>(p) != nullptr; }},
      {&m.CustomInfoPopupType(), info},
      {&m.NoInternetPopupType(), info},
      {&m.UnknownErrorPopupType(), info},
      {&m.VersionUnsupportedPopupType(), info},
      {&m.MultipleLoginsPopupType(), info},
      {&m.ServerMaintenance(), info},
      {&m.LoginError(), [](GralPopup* p) { return dynamic_cast<LoginErrorPopup*>(p) != nullptr; }},
      {&m.RoomConnectionError(), info},
      {&m.RoomDisconnectedError(), info},
      {&m.RoomFullError(), info},
      {&m.RoomNotExistInfo(), info},
      {&m.BuyMissingPoints(), info},
      {&m.NotEnoughGems(), info},
      {&m.SimpleLoading(), [](GralPopup* p) { return dynamic_cast<SimpleLoadingPopup*>(p) != nullptr; }},
      {&m.GemsReceived(), notice},
      {&m.PointsReceived(), notice},
      {&m.CustomQuery(), query},
      {&m.RoomConnectionErrorQuery(), query},
      {&m.RoomDisconnectedErrorQuery(), query},
      {&m.RoomFullErrorQuery(), query},
      {&m.RateUs(), query},
      {&m.ReconnectAfterIAP(), query},
      {&m.InHouseAd(), [](GralPopup* p) { return dynamic_cast<InHouseAdPopup*>(p) != nullptr; }},
  };
  // The loop below finds popups that are missing; this count finds extra ones. A popup added to
  // the template needs a row here as well.
  EXPECT_EQ(Creator().popupList.size(), std::size(rows));
  for (const auto& [type, is] : rows) {
    SCOPED_TRACE(*type);
    GralPopup* popup = Creator().GetPopupWithType(*type);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(is(popup));
    EXPECT_TRUE(popup->mainAnimator.Get());
    EXPECT_FALSE(popup->GetObject().ActiveSelf()) << "popups start hidden";
  }
  EXPECT_TRUE(Creator().transparentBackground.Get());
  EXPECT_FALSE(Creator().transparentBackground->IsShown());
  EXPECT_EQ(IPurchaseScreens::Current(), root_->GetComponent<PurchaseScreens>());
}

TEST_F(PopupTemplatesTest, APlayerAnswersAQueryOnScreenWhileItScalesIn) {
  const PopupNameMap& m = Creator().PopupMap();
  int yes = 0, no = 0;
  auto* rate = dynamic_cast<QueryPopup*>(Creator().ShowGralPopup(m.RateUs()));
  ASSERT_TRUE(rate);
  // The actions are set after the show because showing a QueryPopup drops earlier ones.
  rate->SetOnOkClickedCustomMethod([&] { ++yes; });
  rate->SetOnNoClickedCustomMethod([&] { ++no; });
  Frames(4);  // mid-show: the panel is scaled about its centre
  // Guards the point of the test: if the panel had already reached full size after 4 frames, the
  // click below would no longer land on a popup that is still scaling.
  ASSERT_LT(rate->GetTransform().LocalScale().x, 1.0f);
  ClickOn(rate->noButton);
  EXPECT_EQ(no, 1);
  EXPECT_FALSE(rate->isShown);
  Frames(40);
  EXPECT_FALSE(rate->GetObject().ActiveSelf());
  EXPECT_FALSE(Creator().transparentBackground->IsShown());
  EXPECT_EQ(yes, 0);

  // Behind a shown popup the background takes the clicks meant for others.
  auto* info = dynamic_cast<CustomInfoPopup*>(Creator().ShowGralPopup(m.CustomInfoPopupType()));
  auto* query = dynamic_cast<QueryPopup*>(Creator().ShowGralPopup(m.CustomQuery()));
  // The actions are left unset, and the flags given here let OK close the popup, which the click
  // on okButton below relies on.
  query->FillParameters(true, true, "Sure?", std::nullopt, std::nullopt, true);
  Frames(30);
  glm::vec2 at;
  ASSERT_TRUE(engine::ui::EventSystem::ScreenCenterOf(info->okButton->GetObject(), at));
  // Raycast only reports what lies under the point and presses nothing, so info stays up for the
  // click at the end. The check is that the hit is not info's button; it does not say which object
  // took it.
  engine::Object* hit = engine::ui::EventSystem::Current().Raycast(at);
  EXPECT_NE(hit, &info->okButton->GetObject());
  ClickOn(query->okButton);
  EXPECT_FALSE(query->isShown);
  Frames(30);
  // Once the query's hide has ended, the background has moved back under info, so the same button
  // that could not be reached before now takes the click.
  ClickOn(info->okButton);
  EXPECT_FALSE(info->isShown);
}

TEST_F(PopupTemplatesTest, TheGemsNoticeShowsTheAmountAndGoes) {
  IPurchaseScreens* screens = IPurchaseScreens::Current();
  ASSERT_TRUE(screens);
  screens->ShowResourcesReceived(Creator().PopupMap().GemsReceived(), 1250);
  // The notice was shown under the map's GemsReceived name and is looked up by a literal, so this
  // line also fixes what that name has to be in the map's asset.
  auto* notice = dynamic_cast<ResourcesReceivedPopup*>(Creator().GetPopupWithType("gemsReceived"));
  EXPECT_EQ(notice->resources->text, "1250");
  EXPECT_EQ(notice->soundOnShow, common::GUISoundType::GemsReward);
  // Nobody clicks here; the notice goes by itself. After 110 frames, about 1.83 seconds, it must
  // still be up, and after 20 more, about 2.17 seconds in all, it must be gone. A change to how
  // long it stays has to keep its end between those two points or change these frame counts.
  Frames(110);
  EXPECT_TRUE(notice->isShown);
  Frames(20);
  EXPECT_FALSE(notice->isShown);
}

}  // namespace
}  // namespace orvane::gralmok
