// The cloud error handler: which popup or retry each failure gets, how
// retries go, and the way through the error-handling scene and back.
#include <gtest/gtest.h>

#include "orvane/cloud/accounts/CredentialsFailedErrorHandler.hpp"
#include "orvane/cloud/backend/CloudStatus.hpp"
#include "orvane/cloud/client/PurchaseCloud.hpp"
#include "orvane/common/purchases/IAPPrefsSaveCacheManager.hpp"
#include "orvane/game/flow/GameplayStatusManager.hpp"
#include "orvane/game/progression/GralIAPMediator.hpp"
#include "tests/orvane/game/flow/CloudErrorFixture.hpp"

namespace orvane::gralmok::test {
namespace {

using Kind = CloudErrorPopupKind;
using Calls = std::vector<std::string>;

// Builds the text the recorder is expected to hold for an info popup: the number of the kind, the
// message and the button flags, parted by spaces. A change to the recorder's format has to be
// followed here.
std::string Info(Kind kind, std::string_view text, std::string_view flags) {
  return "info " + std::to_string(static_cast<int>(kind)) + " " + std::string(text) + " " +
         std::string(flags);
}
// The form shared by the failures the player can try again: one "Retry" button that runs an
// action.
std::string RetryPopup(Kind kind, std::string_view text) { return Info(kind, text, "[Retry] action hide"); }

// These texts are compared whole, so the line breaks count, and so do the spaces before the break
// in kMultiple and kUpdate.
const std::string kWrong = "Something went wrong.\nPlease try again later.";
const std::string kDisconnected =
    "You have been disconnected.\nCheck your internet connection and try again.";
const std::string kMultiple = "Please log out on other \ndevices and try again.";
const std::string kUpdate = "New version is now available. \nPlease update the game.";
const std::string kMaintenance = "Maintenance Break.\nPlease try again later.";

class GralCloudErrorHandlerTest : public CloudErrorFixture {};

TEST_F(GralCloudErrorHandlerTest, EachResultTypeGetsItsPopupOrRetryBySource) {
  // Recorded in place of an info popup when a credentials failure is passed on.
  const std::string credentials = "credentials";
  const std::string plainLogin = Info(Kind::CredentialsError, "-", "[] close hide");
  const std::string dataFailed = "query ERROR: Failed to load your data. [Retry|Continue as guest] hide";
  struct Case {
    Source source;
    Type type;
    std::string message;
    Calls calls;
  };
  // The source can matter as much as the type. A taken username is passed on as "credentials" from
  // Start but gets the plain popup from Login, and a missing user gets its own text from Reset.
  // The purchase save goes further: its text replaces the one for a wrong password. Type 99
  // matches no known type and falls to the general message.
  const Case cases[] = {
      {Source::Start, Type::InternetConnection, "", {RetryPopup(Kind::NoInternet, kDisconnected)}},
      {Source::Login, Type::InternetConnection, "", {RetryPopup(Kind::NoInternet, kDisconnected)}},
      {Source::Resume, Type::CloudBackendInternal, "", {RetryPopup(Kind::Unknown, kWrong)}},
      {Source::Save, Type::SwitchingProfiles, "", {RetryPopup(Kind::Unknown, kWrong)}},
      {Source::Create, static_cast<Type>(99), "", {RetryPopup(Kind::Unknown, kWrong)}},
      {Source::Start, Type::UsernameTaken, "", {credentials}},
      {Source::Login, Type::UsernameTaken, "", {plainLogin}},
      {Source::Resume, Type::UserNotExist, "", {credentials}},
      {Source::Reset, Type::UserNotExist, "", {Info(Kind::Info, "User does not exist.", "[Ok] close hide")}},
      {Source::Save, Type::WrongPassword, "", {credentials}},
      {Source::Logout, Type::WrongPassword, "", {plainLogin}},
      {Source::Start, Type::MultipleLogins, "", {RetryPopup(Kind::MultipleDevices, kMultiple)}},
      {Source::Start, Type::PermissionDenied, "", {"configOff", "loading", "start"}},
      {Source::Login, Type::PermissionDenied, "", {"configOff", "loading", "start"}},
      {Source::Start,
       Type::AppVersionUnsupported,
       R"({"upgradeAppId":"Get version 2.0"})",
       {Info(Kind::VersionUnsupported, "Get version 2.0", "[Update] action hide")}},
      {Source::Start, Type::PlayerDataLoadFailed, "", {dataFailed}},
      {Source::Start,
       Type::ServerMaintenance,
       R"({"disabledReason":{"message":"Back at noon"}})",
       {RetryPopup(Kind::MaintenanceBreak, "Back at noon")}},
      {Source::Start,
       Type::InvalidGameId,
       R"({"disabledReason":{"message":"ignored"}})",
       {RetryPopup(Kind::MaintenanceBreak, kMaintenance)}},
      {Source::Reset, Type::InvalidSignature, "", {RetryPopup(Kind::MaintenanceBreak, kMaintenance)}},
      // No popup: the resume path, which without a connected start is a new start.
      {Source::Start, Type::SessionExpired, "", {"loading", "loading", "start"}},
      {Source::Login, Type::ExpiredLocalSave, "", {"loading", "loading", "start"}},
      {Source::IAPSave,
       Type::WrongPassword,
       "",
       {RetryPopup(
           Kind::NoInternet,
           "There was an error saving your purchase.\nPlease check your internet connection and try again")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(cloud::CloudErrorSourceName(c.source)) + " " +
                 std::string(CloudResult::TypeName(c.type)));
    // ShowError can move currentSource, and a retry follows that field, so every row sets it
    // afresh to its own source.
    handler_->currentSource = c.source;
    // The code is 1 in all rows, so the source, the type and the message alone decide the outcome.
    const CloudResult result(c.type, c.message, 1);
    handler_->ShowError(c.source, &result);
    EXPECT_EQ(recorder_.Take(), c.calls);
    // Past the spacing of expired-session retries.
    StepFor(GralCloudErrorHandler::kExpiredSessionRetrySpacing);
    // Whatever was recorded while time passed is thrown away, so that the next row begins with an
    // empty record.
    recorder_.Take();
  }
}

TEST_F(GralCloudErrorHandlerTest, RetryFollowsTheCurrentSource) {
  // Saves go stale after 30 seconds; the rows with an expired save step 31 to get past that.
  SaveExpiresAfter(30.0f);
  struct Case {
    Source source;
    bool connectedOnStart;
    bool saveExpired;
    Calls calls;
    Source after;
  };
  // Save and IAPSave force a save while the last one is fresh, and Save turns to Resume once it is
  // stale. Resume needs an earlier connected start and otherwise becomes Start. Login, Create and
  // the unknown value 42 all begin again as Start. The second "loading" marks the way through the
  // resume path, even where that ends in a start.
  const Case cases[] = {
      {Source::Start, true, false, {"loading", "start"}, Source::Start},
      {Source::Resume, true, false, {"loading", "loading", "resume"}, Source::Resume},
      {Source::Resume, false, false, {"loading", "loading", "start"}, Source::Start},
      {Source::Save, true, false, {"loading", "forceSave"}, Source::Save},
      {Source::IAPSave, true, false, {"loading", "forceSave"}, Source::IAPSave},
      {Source::Save, true, true, {"loading", "loading", "resume"}, Source::Resume},
      {Source::Login, true, false, {"loading", "start"}, Source::Start},
      {Source::Create, true, false, {"loading", "start"}, Source::Start},
      {static_cast<Source>(42), true, false, {"loading", "start"}, Source::Start},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.source));
    cloud::CloudStatus::SetHasConnectedOnStart(c.connectedOnStart);
    // Marks a save as just made, so the 31 seconds stepped in one row do not make the save look
    // stale in the next.
    Status().SuccessfulSaveMade();
    if (c.saveExpired) StepFor(31.0);
    handler_->currentSource = c.source;
    handler_->Retry();
    EXPECT_EQ(recorder_.Take(), c.calls);
    EXPECT_EQ(handler_->currentSource, c.after);
    // Nothing answers the request here, so the handler has to stay busy.
    EXPECT_TRUE(handler_->IsBusy());
  }
  // Logout is tried outside the table because its retry also changes the connected flag. The flag
  // is set first so that its clearing can be seen.
  handler_->currentSource = Source::Logout;
  cloud::CloudStatus::SetHasConnectedOnStart(true);
  handler_->Retry();
  EXPECT_EQ(recorder_.Take(), (Calls{"loading", "start"}));
  EXPECT_FALSE(cloud::CloudStatus::HasConnectedOnStart()) << "after a failed logout the start begins anew";
}

// Refused because another device saved since (or holds the session), a save
// would be refused again as it is: Retry signs in again and loads the
// account's save instead.
TEST_F(GralCloudErrorHandlerTest, ASaveRefusedForAnotherDeviceIsRetriedThroughTheResume) {
  // A purchase save keeps its own text and kind even though the refusal is about another device.
  const std::string purchase = RetryPopup(
      Kind::NoInternet,
      "There was an error saving your purchase.\nPlease check your internet connection and try again");
  const std::pair<Source, std::string> cases[] = {
      {Source::Save, RetryPopup(Kind::MultipleDevices, kMultiple)}, {Source::IAPSave, purchase}};
  for (const auto& [source, popup] : cases) {
    SCOPED_TRACE(cloud::CloudErrorSourceName(source));
    cloud::CloudStatus::SetHasConnectedOnStart(true);
    // With a fresh save, staleness cannot be what sends the retry to the resume; the refusal
    // itself has to.
    Status().SuccessfulSaveMade();
    handler_->currentSource = source;
    const CloudResult refused(Type::MultipleLogins, "", 40409);
    handler_->ShowError(source, &refused);
    EXPECT_EQ(recorder_.Take(), Calls{popup});
    // Showing the error already changes the source, before the player presses anything, so the
    // button's retry takes the new way.
    EXPECT_EQ(handler_->currentSource, Source::Resume);
    ASSERT_TRUE(recorder_.ok);
    recorder_.ok();
    EXPECT_EQ(recorder_.Take(), (Calls{"loading", "loading", "resume"}));
  }
}

TEST_F(GralCloudErrorHandlerTest, AStartErrorGoesThroughTheErrorSceneAndASuccessfulRetryLoadsTheMenu) {
  int adsReloaded = 0;
  handler_->inHouseAdsReload.Add([&] { ++adsReloaded; });
  const CloudResult offline(Type::InternetConnection, "timeout", 90001);

  // Outside the error scene a start error asks for that scene and shows no popup yet.
  Actions().OnStartError.Invoke(offline);
  EXPECT_EQ(recorder_.Take(), Calls{"errorScene Start"});
  // The recorder merely notes the request for the scene. The test plays the flow's part: it sets
  // this flag and later calls onErrorHandlingSceneLoaded.
  handler_->isLoadingErrorHandlingScene = true;
  Actions().OnStartError.Invoke(offline);
  EXPECT_TRUE(recorder_.Take().empty()) << "no second load while the scene loads";
  EXPECT_FALSE(handler_->IsBusy());

  // The arrival turns the loading flag into the in-scene flag and then reacts to the error it was
  // given.
  handler_->onErrorHandlingSceneLoaded(Source::Start, &offline);
  EXPECT_TRUE(handler_->IsInErrorHandlingScene());
  EXPECT_FALSE(handler_->isLoadingErrorHandlingScene);
  EXPECT_EQ(recorder_.Take(), (Calls{"cancel+", RetryPopup(Kind::NoInternet, kDisconnected)}));

  Press(recorder_.ok);  // the player presses "Retry"
  EXPECT_EQ(recorder_.Take(), (Calls{"loading", "start"}));
  EXPECT_TRUE(handler_->IsBusy());
  // The retry fails again: in the scene the popup comes at once.
  Actions().OnStartError.Invoke(offline);
  EXPECT_EQ(recorder_.Take(), (Calls{"hideLoading", RetryPopup(Kind::NoInternet, kDisconnected)}));
  // The failure has to release the handler as well as show the popup, because the retry set it
  // busy.
  EXPECT_FALSE(handler_->IsBusy());

  Press(recorder_.ok);
  recorder_.Take();
  // A success during error handling does three things: it has the ads reloaded, hides the waiting
  // popup and leaves for the menu. Leaving clears the in-scene and busy flags.
  Actions().OnStartSuccess.Invoke();
  EXPECT_EQ(adsReloaded, 1);
  EXPECT_EQ(recorder_.Take(), (Calls{"hideLoading", "menu"}));
  EXPECT_FALSE(handler_->IsInErrorHandlingScene());
  EXPECT_FALSE(handler_->IsBusy());
  Actions().OnStartSuccess.Invoke();
  Actions().OnForceSaveSuccess.Invoke();
  EXPECT_TRUE(recorder_.Take().empty()) << "successes after the menu are not the handler's";
}

TEST_F(GralCloudErrorHandlerTest, ArrivingInTheErrorSceneReactsBySource) {
  SaveExpiresAfter(30.0f);
  cloud::CloudStatus::SetHasConnectedOnStart(true);
  const CloudResult offline(Type::InternetConnection, "", 90001);
  const CloudResult expired(Type::SessionExpired, "", 40303);
  struct Case {
    Source source;
    const CloudResult* result;
    bool saveExpired;
    Calls calls;
  };
  // Without a result there is nothing to explain, so the Start, Logout and Save rows retry at
  // once. With one, Start, Login and a fresh Save wait for the player behind a popup. Resume goes
  // on by itself even with a result, and so does Save when the save is stale or the session has
  // expired.
  const Case cases[] = {
      {Source::Start, nullptr, false, {"cancel+", "loading", "start"}},
      {Source::Start, &offline, false, {"cancel+", RetryPopup(Kind::NoInternet, kDisconnected)}},
      {Source::Resume, &offline, false, {"cancel+", "loading", "loading", "resume"}},
      {Source::Logout, nullptr, false, {"cancel+", "loading", "start"}},
      {Source::Save, &offline, false, {"cancel+", RetryPopup(Kind::NoInternet, kDisconnected)}},
      {Source::Save, &offline, true, {"cancel+", "loading", "loading", "resume"}},
      // Reading the server time failed: no result, the save is tried again.
      {Source::Save, nullptr, false, {"cancel+", "loading", "forceSave"}},
      {Source::Save, &expired, false, {"cancel+", "loading", "loading", "resume"}},
      {Source::Login, &offline, false, {"cancel+", RetryPopup(Kind::NoInternet, kDisconnected)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(cloud::CloudErrorSourceName(c.source)) + (c.result ? " result" : " null"));
    // Gives each row a fresh save, which the rows with saveExpired then let grow 31 seconds old
    // against the limit of 30.
    Status().SuccessfulSaveMade();
    if (c.saveExpired) StepFor(31.0);
    // A retry after a logout error clears this flag, so it is set again before each arrival.
    cloud::CloudStatus::SetHasConnectedOnStart(true);
    ArriveInErrorScene(c.source, c.result);
    EXPECT_EQ(recorder_.Take(), c.calls);
    EXPECT_TRUE(handler_->IsInErrorHandlingScene());
    // Space the expired-session retries out of this table.
    StepFor(5.0);
  }
}

TEST_F(GralCloudErrorHandlerTest, ArrivingStopsAGameplayThatWasUnloading) {
  GameplayStatusManager* status = GameplayStatusManager::Instance();
  // The status is taken through loading and active first, as in a real game, and then left in
  // Unloading. Arriving in customisation would normally end that state; here the error scene comes
  // instead and has to do it.
  status->SetLoading();
  status->SetActive();
  status->SetUnloading(QuitReason::CloudError);
  ArriveInErrorScene(Source::Resume, nullptr);
  EXPECT_EQ(status->CurrentStatus(), GameplayStatus::Inactive);
}

TEST_F(GralCloudErrorHandlerTest, AnExpiredSessionSignsOutAndRetriesAreSpaced) {
  cloud::CloudStatus::SetHasConnectedOnStart(true);
  // Signed in beforehand, so that the sign-out caused by the expired session shows as a change of
  // state.
  Status().SetAnonymousAuthenticated();
  const CloudResult expired(Type::SessionExpired, "", 40303);
  // The first expired session is dealt with at once: sign out, turn the source from Save to
  // Resume, and retry without waiting.
  ArriveInErrorScene(Source::Save, &expired);
  EXPECT_EQ(Status().State(), cloud::AuthenticationState::Unauthenticated);
  EXPECT_EQ(handler_->currentSource, Source::Resume);
  EXPECT_EQ(recorder_.Take(), (Calls{"cancel+", "loading", "loading", "resume"}));

  // The resume is refused again at once: the next try waits.
  Actions().OnResumeError.Invoke(expired);
  // The refused try hides the waiting popup and shows it again, but no "resume" is recorded, since
  // the next try is only scheduled.
  EXPECT_EQ(recorder_.Take(), (Calls{"hideLoading", "loading"}));
  // Staying busy during the wait is what keeps RetryIfTimePassed below from starting a second
  // retry.
  EXPECT_TRUE(handler_->IsBusy());
  handler_->RetryIfTimePassed();
  EXPECT_TRUE(recorder_.Take().empty()) << "a waiting retry is not doubled";
  // Stops half a second short of the spacing. The next step of one second ends half a second past
  // it, so the retry has to fall in between.
  StepFor(GralCloudErrorHandler::kExpiredSessionRetrySpacing - 0.5);
  EXPECT_TRUE(recorder_.Take().empty());
  StepFor(1.0);
  EXPECT_EQ(recorder_.Take(), (Calls{"loading", "loading", "resume"}));
}

TEST_F(GralCloudErrorHandlerTest, MaintenanceAndUpdateTextsWithAndWithoutJson) {
  struct Case {
    Type type;
    std::string message;
    std::string text;
  };
  // For maintenance, a message that is present counts even when empty, and the popup then has no
  // text. An empty upgradeAppId is treated like a missing one and gives the standard update text.
  // Broken JSON, a missing field or an array at the top also give the standard texts.
  const Case cases[] = {
      {Type::ServerMaintenance, R"({"disabledReason":{"message":"Back at noon"}})", "Back at noon"},
      {Type::ServerMaintenance, R"({"disabledReason":{"message":""}})", ""},
      {Type::ServerMaintenance, R"({"disabledReason":{"until":"noon"}})", kMaintenance},
      {Type::ServerMaintenance, R"({"other":1})", kMaintenance},
      {Type::ServerMaintenance, "maintenance {", kMaintenance},
      {Type::ServerMaintenance, R"(["disabledReason"])", kMaintenance},
      {Type::AppVersionUnsupported, R"({"upgradeAppId":""})", kUpdate},
      {Type::AppVersionUnsupported, R"({"other":"x"})", kUpdate},
      {Type::AppVersionUnsupported, "not json", kUpdate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const CloudResult result(c.type, c.message, 1);
    handler_->ShowError(Source::Start, &result);
    const Calls calls = recorder_.Take();
    ASSERT_EQ(calls.size(), 1u);
    const Kind kind = c.type == Type::ServerMaintenance ? Kind::MaintenanceBreak : Kind::VersionUnsupported;
    // Maintenance can be tried again, while an unsupported version is only offered the update.
    const std::string ok = c.type == Type::ServerMaintenance ? "[Retry]" : "[Update]";
    EXPECT_EQ(calls[0], Info(kind, c.text, ok + " action hide"));
  }
  // The texts that could not be read leave a log line, one wording for each of the two types.
  EXPECT_TRUE(log_.Contains("Invalid Extended Maintenance break description JSON: "));
  EXPECT_TRUE(log_.Contains("Invalid Extended Force Update break description JSON: "));
}

TEST_F(GralCloudErrorHandlerTest, AMaintenanceBreakWhileSavingRetriesByReconnecting) {
  const CloudResult described(Type::ServerMaintenance, R"({"disabledReason":{"message":"Soon"}})", 40330);
  const CloudResult unreadable(Type::ServerMaintenance, "{", 40330);
  handler_->currentSource = Source::Save;
  // The unreadable description comes first, because the readable one moves the source and would
  // hide whether this one had.
  handler_->ShowError(Source::Save, &unreadable);
  EXPECT_EQ(handler_->currentSource, Source::Save) << "an unreadable description changes nothing";
  handler_->ShowError(Source::Save, &described);
  // With a readable description the source becomes Resume, so the retry reconnects instead of
  // sending the same save again.
  EXPECT_EQ(handler_->currentSource, Source::Resume);
  recorder_.Take();
  // Without a connected start the resume would turn into a new start, and the calls below would
  // end in "start".
  cloud::CloudStatus::SetHasConnectedOnStart(true);
  Press(recorder_.ok);
  EXPECT_EQ(recorder_.Take(), (Calls{"loading", "loading", "resume"}));
}

TEST_F(GralCloudErrorHandlerTest, PlayerDataLoadFailedOffersRetryOrGuest) {
  // With a connected start, Resume would normally be retried as a resume. The new start expected
  // below must therefore come from the choice to go on as a guest.
  cloud::CloudStatus::SetHasConnectedOnStart(true);
  const CloudResult failed(Type::PlayerDataLoadFailed, "", 1);
  handler_->currentSource = Source::Resume;
  handler_->ShowError(Source::Resume, &failed);
  EXPECT_EQ(recorder_.Take(), Calls{"query ERROR: Failed to load your data. [Retry|Continue as guest] hide"});
  // An email sign-in is put in place so that the guest choice has something to sign out of.
  Status().SetEmailAuthenticated();
  Press(recorder_.no);  // "Continue as guest"
  // The stored login is forgotten before the new start is asked for.
  EXPECT_EQ(recorder_.Take(), (Calls{"forgetLogin", "loading", "start"}));
  EXPECT_EQ(Status().State(), cloud::AuthenticationState::Unauthenticated);
  EXPECT_EQ(handler_->currentSource, Source::Start) << "a guest retry after a resume starts anew";
}

TEST_F(GralCloudErrorHandlerTest, RetryIfTimePassedOnlyWhenIdleAndExpired) {
  SaveExpiresAfter(30.0f);
  cloud::CloudStatus::SetHasConnectedOnStart(true);
  // A busy handler does nothing at all here, not even hide the waiting popup.
  handler_->SetIsBusy(true);
  handler_->RetryIfTimePassed();
  EXPECT_TRUE(recorder_.Take().empty());
  handler_->SetIsBusy(false);
  // Idle but with a save that is not yet stale, it just hides the waiting popup.
  handler_->RetryIfTimePassed();
  EXPECT_EQ(recorder_.Take(), Calls{"hideLoading"});
  // At 31 seconds the save is past its 30, so the handler clears the popups and resumes. There is
  // one "loading" here, since this call goes to the resume directly and not through Retry.
  StepFor(31.0);
  handler_->RetryIfTimePassed();
  EXPECT_EQ(recorder_.Take(), (Calls{"hideAll+", "loading", "resume"}));
  EXPECT_EQ(handler_->currentSource, Source::Resume);
}

TEST_F(GralCloudErrorHandlerTest, OverridesTakeTheirErrorsWhileSet) {
  const CloudResult wrong(Type::WrongPassword, "", 40307);
  int taken = 0;
  // Counts each override that receives an error. The create override below adds 10 instead of 1,
  // so its share can be told apart in the sum.
  auto take = [&](const CloudResult&) { ++taken; };

  Actions().OnLogoutEmailError.Invoke(wrong);
  EXPECT_TRUE(recorder_.Take().empty()) << "a logout error without an override shows nothing";

  // The id is kept so that the override can be removed again; the same error then goes to the
  // error scene as before.
  const engine::CallbackId save = handler_->saveErrorOverride.Add(take);
  Actions().OnSaveError.Invoke(wrong);
  EXPECT_EQ(taken, 1);
  handler_->saveErrorOverride.Remove(save);
  Actions().OnSaveError.Invoke(wrong);
  EXPECT_EQ(recorder_.Take(), Calls{"errorScene Save"});

  handler_->forceSaveErrorOverride.Add(take);
  handler_->logoutEmailErrorOverride.Add(take);
  // Adds its 10 only if the validation result arrives along with the error, so a lost or changed
  // value would show in the sum.
  handler_->createEmailErrorOverride.Add([&](const CloudResult&, cloud::CredentialsValidationResult v) {
    taken += v == cloud::CredentialsValidationResult::PasswordToShort ? 10 : 0;
  });
  Actions().OnForceSaveError.Invoke(wrong);
  Actions().OnLogoutEmailError.Invoke(wrong);
  Actions().OnCreateEmailError.Invoke(wrong, cloud::CredentialsValidationResult::PasswordToShort);
  // One from the save error earlier, one each from the forced save and the logout, and 10 from the
  // create error: 1 + 1 + 1 + 10 = 13.
  EXPECT_EQ(taken, 13);
  EXPECT_TRUE(recorder_.Take().empty());

  // In the error scene a forced-save error is the handler's, whatever overrides there are.
  ArriveInErrorScene(Source::Resume, nullptr);
  recorder_.Take();
  Actions().OnForceSaveError.Invoke(wrong);
  // The sum stands still, so the override that is still registered was passed over.
  EXPECT_EQ(taken, 13);
  EXPECT_EQ(recorder_.Take(), (Calls{"hideLoading", "credentials"}));
  // The error moved the source from Resume to Save, so a retry would send the save again.
  EXPECT_EQ(handler_->currentSource, Source::Save);
}

TEST_F(GralCloudErrorHandlerTest, AFailedPurchaseSaveRetriedFailsOnWithTheGeneralTexts) {
  const CloudResult offline(Type::InternetConnection, "", 90001);
  // Arriving with the source IAPSave gives the purchase text for what would otherwise be the plain
  // disconnected message.
  ArriveInErrorScene(Source::IAPSave, &offline);
  EXPECT_EQ(
      recorder_.Take(),
      (Calls{"cancel+", RetryPopup(Kind::NoInternet,
                                   "There was an error saving your purchase.\nPlease check your internet "
                                   "connection and try again")}));
  Press(recorder_.ok);
  EXPECT_EQ(recorder_.Take(), (Calls{"loading", "forceSave"}));
  Actions().OnForceSaveError.Invoke(offline);
  // The error of the forced save sets the source to Save. The purchase is no longer named from
  // here on, and the same offline result now shows the general text.
  EXPECT_EQ(handler_->currentSource, Source::Save);
  EXPECT_EQ(recorder_.Take(), (Calls{"hideLoading", RetryPopup(Kind::NoInternet, kDisconnected)}));
  Press(recorder_.ok);
  recorder_.Take();
  Actions().OnForceSaveSuccess.Invoke();
  EXPECT_EQ(recorder_.Take(), (Calls{"hideLoading", "menu"}));
}

TEST_F(GralCloudErrorHandlerTest, WhileAPurchaseSavesTheHandlerLeavesSavesToIt) {
  // A purchase found pending at start keeps the purchase flow busy until its save ends.
  common::IAPPrefsSaveCacheManager::SavePurchaseToSaveCache("gems_small", "transaction-1");
  // Has the mediator pick up the cached purchase, which leaves it processing for the rest of the
  // test.
  GralIAPMediator::Instance()->OnSaveLoaded();  // the start has loaded the save
  // The checks below mean nothing unless a purchase is really under way, so the test stops here if
  // none is.
  ASSERT_TRUE(GralIAPMediator::Instance()->IsIAPProcessing());
  recorder_.Take();

  const CloudResult offline(Type::InternetConnection, "", 90001);
  // Set by hand to tell the two errors apart: the plain save error leaves it alone, the forced one
  // clears it.
  handler_->SetIsBusy(true);
  Actions().OnSaveError.Invoke(offline);
  EXPECT_TRUE(handler_->IsBusy()) << "a save error during a purchase changes nothing";
  Actions().OnForceSaveError.Invoke(offline);
  EXPECT_FALSE(handler_->IsBusy());
  EXPECT_TRUE(recorder_.Take().empty()) << "the purchase flow loads the error scene itself";

  handler_->currentSource = Source::Save;
  const CloudResult maintenance(Type::ServerMaintenance, R"({"disabledReason":{}})", 40330);
  handler_->ShowError(Source::Save, &maintenance);
  // Outside a purchase, a maintenance break can turn Save into Resume. While one is being
  // processed, the source stays as it was.
  EXPECT_EQ(handler_->currentSource, Source::Save);
}

TEST_F(GralCloudErrorHandlerTest, ThePurchaseFacadeAsksTheHandlerAboutTheErrorScene) {
  auto* purchases = handler_->GetObject().AddComponent<cloud::PurchaseCloud>();
  // The facade was added after the handler had been enabled. Switching the handler off and on runs
  // its enabling again, now with the facade present.
  handler_->SetEnabled(false);
  handler_->SetEnabled(true);
  IPurchaseCloud* facade = IPurchaseCloud::Current();
  ASSERT_EQ(facade, purchases);
  EXPECT_FALSE(facade->IsLoadingErrorHandlingScene());
  handler_->isLoadingErrorHandlingScene = true;
  EXPECT_TRUE(facade->IsLoadingErrorHandlingScene());
  handler_->onErrorHandlingSceneLoaded(Source::Resume, nullptr);
  EXPECT_TRUE(facade->IsInErrorHandlingScene());
  recorder_.Take();
  // Already being in the error scene does not stop this request: it reaches the flow with the
  // purchase's own source.
  facade->LoadErrorHandlingScene(Source::IAPSave, CloudResult(Type::InternetConnection, "", 90001));
  EXPECT_EQ(recorder_.Take(), Calls{"errorScene IAPSave"}) << "the purchase flow goes to the game flow";
  // Disabling takes the handler's answer away, so the facade reports false although the scene was
  // never left.
  handler_->SetEnabled(false);
  EXPECT_FALSE(facade->IsInErrorHandlingScene()) << "a disabled handler answers nothing";
}

TEST_F(GralCloudErrorHandlerTest, CredentialErrorsGoToTheAccountHandlerOnlyWhileItIsEnabled) {
  // The account handler sits on an object of its own, so it can be switched off without touching
  // the handler under test.
  engine::Object* panel = engine::Object::Create("AccountPanel");
  panel->AddComponent<cloud::CredentialsFailedErrorHandler>();
  const CloudResult wrong(Type::WrongPassword, "", 40307);
  handler_->currentSource = Source::Start;

  Actions().OnLoginEmailError.Invoke(wrong);
  EXPECT_EQ(recorder_.Take(), Calls{Info(Kind::Info, "Wrong password.", "[Ok] close hide")});
  // Maintenance is not a matter of credentials, so even with the account handler present it ends
  // in the general popup, after the login error has been hidden.
  Actions().OnResetPassError.Invoke(CloudResult(Type::ServerMaintenance, "", 40330));
  EXPECT_EQ(recorder_.Take(), (Calls{"hide loginError", RetryPopup(Kind::MaintenanceBreak, kMaintenance)}));

  // Deactivating the object disables its component, and the same wrong password is then passed on
  // as "credentials".
  panel->SetActive(false);
  Actions().OnLoginEmailError.Invoke(wrong);
  EXPECT_EQ(recorder_.Take(), Calls{"credentials"});
  // The credentials call brings its own retry action, kept apart from the ok action of the info
  // popups.
  Press(recorder_.retry);
  EXPECT_EQ(recorder_.Take(), (Calls{"loading", "start"}));
}

}  // namespace
}  // namespace orvane::gralmok::test

namespace orvane::gralmok::test {
namespace {

// The backend's own refusals, as its failure texts reach the handler.
class BackendRefusalTest : public CloudErrorFixture {
 protected:
  // The result of an anonymous sign-in on a service made from `def`.
  CloudResult SignInRefusal(baas::ServiceDef def) {
    std::string error;
    // The storage is an in-memory database, so every service starts empty and nothing carries over
    // from the case before.
    service_ = baas::Service::Create(
        std::move(def), baas::SqliteStorage::Open(baas::SqliteStorageDef{":memory:", {}}, error), error);
    EXPECT_TRUE(service_) << error;
    client_ = std::make_unique<baas::Client>(&world_, baas::ClientDef{}, service_);
    client_->Initialize();
    // The callbacks write here through a reference, so the function must not return while an
    // answer is pending; StepUntil steps the world until one has come.
    std::optional<CloudResult> refusal;
    // A sign-in that succeeds is turned into a result too, so an unexpected success fails the type
    // check with readable text. The failure branch builds its result from the backend's text and
    // code, and the type has to come out of these.
    client_->AuthenticateAnonymous(
        true, [&](const std::string&) { refusal = CloudResult(Type::Orvane, "signed in", 0); },
        [&](int, int code, const std::string& text) { refusal = CloudResult(text, code); });
    EXPECT_TRUE(StepUntil([&] { return refusal.has_value(); }));
    // If the stepping ends without an answer, this stands in for one, and the caller fails on the
    // type instead of reading an empty optional.
    return refusal.value_or(CloudResult(Type::Orvane, "no answer", 0));
  }
};

TEST_F(BackendRefusalTest, MaintenanceAndAnOldVersionShowTheBackendsTexts) {
  baas::ServiceDef maintenance;
  maintenance.maintenance = true;
  maintenance.maintenanceMessage = "Back at noon";
  // Maintenance without a message of its own, for which the handler has to fall back to its
  // standard text.
  baas::ServiceDef silentMaintenance;
  silentMaintenance.maintenance = true;
  baas::ServiceDef old;
  // Above the version a default ClientDef reports, so the sign-in is refused as too old.
  old.minimumAppVersion = "9.0.0";
  old.upgradeAppId = "Get version 9";
  const struct {
    baas::ServiceDef def;
    Type type;
    std::string popup;
  } cases[] = {
      {maintenance, Type::ServerMaintenance, RetryPopup(Kind::MaintenanceBreak, "Back at noon")},
      {silentMaintenance, Type::ServerMaintenance, RetryPopup(Kind::MaintenanceBreak, kMaintenance)},
      {old, Type::AppVersionUnsupported,
       Info(Kind::VersionUnsupported, "Get version 9", "[Update] action hide")},
  };
  for (const auto& c : cases) {
    // The definition is passed by value: the helper moves from its copy, and the table entry stays
    // whole.
    const CloudResult refusal = SignInRefusal(c.def);
    SCOPED_TRACE(refusal.ToString());
    EXPECT_EQ(refusal.type, c.type);
    // The popup is built from the refusal as the backend worded it, which checks that the
    // backend's JSON and the handler's reading of it agree.
    handler_->ShowError(Source::Start, &refusal);
    EXPECT_EQ(recorder_.Take(), Calls{c.popup});
  }
}

}  // namespace
}  // namespace orvane::gralmok::test
