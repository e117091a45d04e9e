// The resources notice that closes itself, the in-house advert popup's two
// buttons, and the purchase screens shown as popups.
#include <gtest/gtest.h>

#include "PopupStage.hpp"
#include "engine/core/World.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/game/ui/InHouseAdPopup.hpp"
#include "orvane/game/ui/PurchaseScreens.hpp"

namespace popuptest {
namespace {

// RunUntil moves the world in fixed frames, so a deadline can be checked one frame before and one
// frame after it. The 1e-6 slack keeps a rounding error in the summed time from costing an extra
// frame, which would already be too much for the 1.95 and 2.05 checks around 2.0.
class NoticeAndAdvertPopupTest : public ::testing::Test {
 protected:
  // Frames of 1/20 s until game time reaches `seconds` after the start.
  void RunUntil(double seconds) {
    while (world_.GetTime().time + 1e-6 < seconds) world_.Step(0.05f);
  }

  // Members are built in this order: the world, the scope that makes it current, then the capture
  // and the stage, which create their objects in it. They are destroyed in reverse, so the stage
  // goes while its world still exists.
  engine::World world_;
  engine::World::Scope scope_{world_};
  logging::Capture log_;
  PopupStage stage_;
};

TEST_F(NoticeAndAdvertPopupTest, TheNoticeClosesItselfAtTwoSecondsOrOnceByHand) {
  ResourcesReceivedPopup* notice = stage_.AddNotice("gemsReceived");
  notice->soundOnShow = orvane::common::GUISoundType::Button1;  // logged as it is asked for
  int closes = 0;
  // The handler is added again after each showing. The counts below come to one per close only if
  // a handler from an earlier showing is gone by the next one; otherwise the second close would
  // count twice.
  auto show = [&] {
    stage_.creator->ShowGralPopup("gemsReceived");
    notice->OnCloseClicked.Add([&](GralPopup&) { ++closes; });
  };
  const double start = world_.GetTime().time;
  show();
  // A negative count is shown with its sign and without digit grouping: -1250 reads "-1250".
  notice->SetResourcesCount(-1250);
  EXPECT_EQ(notice->resources->text, "-1250");
  EXPECT_TRUE(log_.Contains("Button1")) << "the sound is asked for (played or reported missing)";
  RunUntil(start + 1.95);
  EXPECT_TRUE(notice->isShown);
  RunUntil(start + 2.05);
  EXPECT_FALSE(notice->isShown) << "closed at 2.0 s";
  EXPECT_EQ(closes, 1);
  RunUntil(start + 2.6);  // hidden

  // Closed by hand at 1 s and shown again at 1.5 s: the first showing's
  // close does not come at 2 s; the second one's comes at 3.5 s.
  closes = 0;
  // The clock does not go back between the two halves, so the second half measures from its own
  // start.
  const double again = world_.GetTime().time;
  show();
  RunUntil(again + 1.0);
  notice->CloseButtonClicked();
  EXPECT_FALSE(notice->isShown);
  RunUntil(again + 1.5);
  show();
  // 3.4 s is well past 2.0 s, when the first showing would have run out, and just short of 1.5 +
  // 2.0 = 3.5 s. A timer left over from the first showing would have closed the notice by now.
  RunUntil(again + 3.4);
  EXPECT_TRUE(notice->isShown);
  EXPECT_EQ(closes, 1);
  RunUntil(again + 3.55);
  EXPECT_FALSE(notice->isShown);
  EXPECT_EQ(closes, 2);
}

TEST_F(NoticeAndAdvertPopupTest, TheAdvertClosesLikeAnyPopupWithoutListeners) {
  auto* ad = stage_.Add<InHouseAdPopup>("inHouseAd");
  ad->closeButton = engine::Ref<engine::ui::Button>(
      engine::Object::Create("Close", &ad->GetObject().GetTransform())->AddComponent<engine::ui::Button>());
  engine::Object* picture = engine::Object::Create("Picture", &ad->GetObject().GetTransform());
  ad->adPicture = engine::Ref<engine::ui::RawImage>(picture->AddComponent<engine::ui::RawImage>());
  // The test hands the popup no reference to this button. It sits on the picture's own object, and
  // a press on it must still reach the popup.
  engine::Ref<engine::ui::Button> pictureButton(picture->AddComponent<engine::ui::Button>());

  // The same popup object serves both rounds, so whatever the first close leaves behind would show
  // in the second.
  for (bool viaPicture : {true, false}) {
    SCOPED_TRACE(viaPicture);
    int closed = 0;
    stage_.creator->ShowGralPopup("inHouseAd", [&] { ++closed; });
    // An empty texture reference is enough here: the popup still offers its close button and still
    // closes.
    ad->FillParameters(engine::AssetRef<engine::Texture2D>());
    EXPECT_TRUE(ad->closeButton->GetObject().ActiveSelf());
    PopupStage::Press(viaPicture ? pictureButton : ad->closeButton);
    EXPECT_FALSE(ad->isShown);
    EXPECT_EQ(closed, 1);
    PopupStage::Settle();
  }

  // With the advert player's handlers: the picture closes the popup, then
  // runs its action once; the close button runs only its own action.
  int ok = 0, extra = 0;
  stage_.creator->ShowGralPopup("inHouseAd");
  ad->SetOnOkClickedCustomMethod([&] { ++ok; });
  ad->SetOnCloseClickedAdditionalMethod([&] { ++extra; });
  ad->FillParameters(engine::AssetRef<engine::Texture2D>());
  // The close button is pressed first because its handler leaves the popup open. In the other
  // order the picture would close it, and there would be nothing left to press.
  PopupStage::Press(ad->closeButton);
  EXPECT_EQ(extra, 1);
  EXPECT_TRUE(ad->isShown) << "the additional action decides";
  PopupStage::Press(pictureButton);
  EXPECT_EQ(ok, 1);
  EXPECT_FALSE(ad->isShown);
  // Closing through the picture drops both handlers, so the next showing starts without this one's
  // actions.
  EXPECT_FALSE(ad->OnOkClickedCustomMethod());
  EXPECT_FALSE(ad->OnCloseClickedAdditionalMethod());
  // The test never sets an empty close handler, so the isnullTrue line comes from the popup
  // clearing it.
  for (const char* line :
       {"OBJ:inHouseAd.OkButtonClicked Calling method", "OBJ:inHouseAd.OnCloseClickedAdditional",
        "OBJ:inHouseAd.CloseButtonClicked Calling method",
        "Setting onCloseClickedAdditionalMethod: isnullTrue", "Setting OnOkClickedCustomMethod: isnullFalse"})
    EXPECT_TRUE(log_.Contains(line)) << line;
}

TEST_F(NoticeAndAdvertPopupTest, PurchaseScreensShowThePopupsOfTheManager) {
  auto* screens = stage_.holder->AddComponent<PurchaseScreens>();
  ASSERT_EQ(IPurchaseScreens::Current(), screens);
  // The popups are registered under the names the map gives, the same names later passed to the
  // screens.
  ResourcesReceivedPopup* gems = stage_.AddNotice(stage_.Map().GemsReceived());
  CustomInfoPopup* offer = stage_.AddInfo(stage_.Map().BuyMissingPoints());
  GralPopup* shop = stage_.AddInfo(stage_.Map().Shop());
  SimpleLoadingPopup* loading = stage_.AddLoading();

  screens->ShowSimpleLoading("Saving purchase...");
  EXPECT_TRUE(loading->isShown);
  EXPECT_EQ(loading->textField->text, "Saving purchase...");
  // No call hides the loading popup here; showing the received resources has to do it.
  screens->ShowResourcesReceived(stage_.Map().GemsReceived(), 100);
  EXPECT_FALSE(loading->isShown);
  EXPECT_TRUE(screens->IsPopupOpen(stage_.Map().GemsReceived()));
  EXPECT_EQ(gems->resources->text, "100");

  int bought = 0;
  CustomInfo info;
  info.description = "Buy 20 points?";
  info.okText = "20";
  // An unaffordable price turns the button's text red but does not block the button: the press
  // below still runs onOk and closes the offer.
  info.okAffordable = false;
  info.onOk = [&] { ++bought; };
  screens->ShowCustomInfo(stage_.Map().BuyMissingPoints(), std::move(info));
  EXPECT_EQ(offer->descriptionField->text, "Buy 20 points?");
  EXPECT_EQ(offer->okButtonTextField->text, "20");
  EXPECT_EQ(offer->okButtonTextField->color, (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
  PopupStage::Press(offer->okButton);
  EXPECT_EQ(bought, 1);
  EXPECT_FALSE(offer->isShown);

  screens->ShowShop("attributes", nullptr, nullptr, 5, 6, false);
  EXPECT_TRUE(screens->IsPopupOpen(stage_.Map().Shop()));
  screens->HidePopup(stage_.Map().Shop());
  EXPECT_FALSE(shop->isShown);

  // Switching the component off withdraws it as the current screens, so callers must be ready for
  // null.
  screens->SetEnabled(false);
  EXPECT_EQ(IPurchaseScreens::Current(), nullptr);
}

}  // namespace
}  // namespace popuptest
