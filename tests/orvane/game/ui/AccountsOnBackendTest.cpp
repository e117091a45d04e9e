// Accounts as a player makes them, on the in-process backend: the menu's
// account button, creating an account, logging out and in again through the
// error-handling scene, and resetting a password, all by pressing buttons.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.hpp"
#include "engine/data/Scenes.hpp"
#include "engine/data/Template.hpp"
#include "orvane/cloud/accounts/CredentialsFailedErrorHandler.hpp"
#include "orvane/cloud/backend/CloudStatus.hpp"
#include "orvane/cloud/backend/StoredLogin.hpp"
#include "orvane/game/flow/GameplayStatusManager.hpp"
#include "orvane/game/flow/GlobalFlowController.hpp"
#include "orvane/game/flow/GralCloudErrorHandler.hpp"
#include "orvane/game/flow/SettingsController.hpp"
#include "orvane/game/ui/AccountManagementPopup.hpp"
#include "orvane/game/ui/AccountManagementPopupController.hpp"
#include "orvane/game/ui/CloudErrorPopupController.hpp"
#include "orvane/game/ui/CustomInfoPopup.hpp"
#include "orvane/game/ui/FirstLoginPanelController.hpp"
#include "orvane/game/ui/LoadingIndicatorController.hpp"
#include "orvane/game/ui/LoginErrorPopup.hpp"
#include "orvane/game/ui/MenuLoginController.hpp"
#include "orvane/game/ui/PopupCreator.hpp"
#include "orvane/game/ui/QueryPopup.hpp"
#include "tests/orvane/cloud/client/ClientFixture.hpp"

namespace orvane::gralmok {
namespace {

using cloud::CloudStatus;
constexpr const char* kEmail = "anna@example.com";
constexpr const char* kPassword = "secret-17";

class AccountsOnBackend : public cloud::test::ClientFixture {
 protected:
  AccountsOnBackend() { StartInProcessService(); }

  // The game as the first scenes leave it, in the menu, cloud saving on or off.
  void Boot(bool cloudSave) {
    SetSwitches(true, true, true, cloudSave);
    Restart();
    ASSERT_TRUE(Start().Succeeded());
    // The test's start dropped the handler's subscriptions: it attaches again.
    layer_->KeepAcrossSceneLoads();
    // As the services scene keeps the cloud status.
    cloud::InnerCloudStatus::Instance()->GetObject().KeepAcrossSceneLoads();
    auto* handler = layer_->GetComponent<GralCloudErrorHandler>();
    ASSERT_TRUE(handler);
    handler->SetEnabled(false);
    handler->SetEnabled(true);
    engine::Object* popups = engine::InstantiateTemplate("UI/PopupCreator");
    ASSERT_TRUE(popups);
    popups->KeepAcrossSceneLoads();
    engine::Object* services = engine::Object::Create("PopupServices");
    services->AddComponent<LoadingIndicatorController>();
    services->AddComponent<CloudErrorPopupController>();
    services->AddComponent<AccountManagementPopupController>();
    services->KeepAcrossSceneLoads();
    GlobalFlowController::Instance()->GetObject().KeepAcrossSceneLoads();
    GameplayStatusManager::Instance()->GetObject().KeepAcrossSceneLoads();
    engine::Scenes::Current().Load("Menu");
    Frames(3);
  }

  template <class Done>
  bool Until(Done done) {
    for (int i = 0; i < 3000 && !done(); ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return done();
  }
  MenuLoginController* Menu() { return engine::FindFirst<MenuLoginController>(); }
  std::string MenuLabel() { return Menu()->loginAccountText->text; }
  PopupCreator& Popups() { return *PopupCreator::Instance(); }
  AccountManagementPopup& Account() {
    return *dynamic_cast<AccountManagementPopup*>(
        Popups().GetPopupWithType(Popups().PopupMap().AccManagementType()));
  }
  QueryPopup& Query() {
    return *dynamic_cast<QueryPopup*>(Popups().GetPopupWithType(Popups().PopupMap().CustomQuery()));
  }
  CustomInfoPopup& Info() {
    return *dynamic_cast<CustomInfoPopup*>(
        Popups().GetPopupWithType(Popups().PopupMap().CustomInfoPopupType()));
  }
  FirstLoginPanelController& FirstLogin() {
    return *dynamic_cast<FirstLoginPanelController*>(Account().firstLogin.Get());
  }
  // The stored login's password was changed elsewhere: the next start is
  // refused and shows the login-error popup.
  LoginErrorPopup& StartWithARefusedLogin() {
    cloud::StoredLogin::SetStoredPassword("changed-elsewhere");
    cloud::InnerCloudStatus::Instance()->SetUnathenticated();
    GlobalFlowController::Instance()->LoadErrorHandlingScene(cloud::CloudErrorSource::Start, nullptr);
    auto& login =
        *dynamic_cast<LoginErrorPopup*>(Popups().GetPopupWithType(Popups().PopupMap().LoginError()));
    Until([&] { return login.isShown; });
    return login;
  }
  static bool Showing(const engine::Component& panel) { return panel.GetObject().ActiveInHierarchy(); }
  static void Press(const engine::Ref<engine::ui::Button>& button) {
    ASSERT_TRUE(button);
    button->Press();
  }
  void Settle() { Frames(40); }
  // Back in a menu that the error-handling scene's retry loaded.
  bool BackInTheMenu() {
    GralCloudErrorHandler* handler = GralCloudErrorHandler::Instance();
    MenuLoginController* menu = Menu();
    const bool back = !handler->IsInErrorHandlingScene() && !handler->isLoadingErrorHandlingScene &&
                      !handler->IsBusy() && menu && menu->IsActiveAndEnabled();
    // The menu's components have started once a frame has run.
    if (back) Frames(2);
    return back;
  }
};

TEST_F(AccountsOnBackend, WithCloudSavingOffTheMenuHasNoAccountButton) {
  Boot(false);
  ASSERT_TRUE(Menu());
  EXPECT_FALSE(Menu()->loginAccountButton->GetObject().ActiveSelf());
  EXPECT_FALSE(Menu()->loginAccountButton->interactable);
}

TEST_F(AccountsOnBackend, TheSettingsAccountButtonReloadsTheMenuWithThePopupOnItsFirstPanel) {
  Boot(true);
  SettingsController* settings = engine::FindFirst<SettingsController>();
  ASSERT_TRUE(settings);
  Press(settings->moveToAccountButton);
  EXPECT_TRUE(Popups().GetPopupWithType(Popups().PopupMap().SimpleLoading())->isShown);
  EXPECT_TRUE(GlobalFlowController::Instance()->WaitsForMenuWithAccount());
  ASSERT_TRUE(Until([&] { return Account().isShown; }));
  EXPECT_TRUE(Showing(FirstLogin()));
  EXPECT_FALSE(Popups().GetPopupWithType(Popups().PopupMap().SimpleLoading())->isShown);
  EXPECT_FALSE(GlobalFlowController::Instance()->WaitsForMenuWithAccount());
  EXPECT_TRUE(engine::Scenes::Current().FindByName("Menu").IsLoaded());
}

TEST_F(AccountsOnBackend, APlayerCreatesLogsOutResetsAndLogsInByPressingButtons) {
  Boot(true);
  ASSERT_TRUE(Menu());
  EXPECT_TRUE(Menu()->loginAccountButton->GetObject().ActiveSelf());
  EXPECT_EQ(MenuLabel(), "Log In");

  // Create: a mismatched repetition is marked before anything is sent.
  Press(Menu()->loginAccountButton);
  ASSERT_TRUE(Account().isShown);
  Press(FirstLogin().registerButton);
  CreateAccountPanelController& create = *Account().createAccount;
  ASSERT_TRUE(Showing(create));
  create.emailInput->SetText(kEmail);
  create.passwordInput->SetText(kPassword);
  create.repeatInput->SetText("secret-71");
  Press(create.registerButton);
  ASSERT_TRUE(Until([&] { return create.repeatPasswordErrorController->GetObject().ActiveSelf(); }));
  EXPECT_EQ(create.emailInput->GetText(), kEmail) << "a refusal keeps the texts";
  create.repeatInput->SetText(kPassword);
  Press(create.registerButton);
  EXPECT_FALSE(create.registerButton->interactable) << "locked while it waits";
  ASSERT_TRUE(Until([&] { return Showing(*Account().success); }));
  EXPECT_EQ(Account().success->popupDescription->text, std::string("Successfully created account ") + kEmail);
  EXPECT_EQ(MenuLabel(), "Account") << "the label follows at once";
  EXPECT_TRUE(CloudStatus::IsEmailAuthenticated());
  EXPECT_TRUE(create.registerButton->interactable);
  Press(Account().success->okButton);
  EXPECT_FALSE(Account().isShown);
  Settle();

  // Log out: No keeps the player logged in with nothing locked; OK logs out.
  Press(Menu()->loginAccountButton);
  LoggedPanelController& logged = *Account().logged;
  ASSERT_TRUE(Showing(logged));
  EXPECT_EQ(logged.emailText->text, kEmail);
  Press(logged.logOutButton);
  ASSERT_TRUE(Query().isShown);
  EXPECT_EQ(Query().descriptionField->text, "Are You sure you want to Log Out?");
  Press(Query().noButton);
  EXPECT_FALSE(Query().isShown);
  EXPECT_TRUE(CloudStatus::IsEmailAuthenticated());
  EXPECT_TRUE(logged.logOutButton->interactable && logged.backButton->interactable);
  Settle();
  Press(logged.logOutButton);
  int loggedOut = 0;
  logged.OnLoggedOut.Add([&] { ++loggedOut; });
  std::string labelAtLogout;
  bool lockedWhileLoggingOut = false;
  // Runs before the panel's own handler, which attaches on OK.
  cloud::CloudDataWrapper::Instance()->Actions().OnLogoutEmailSuccess.Add([&] {
    labelAtLogout = MenuLabel();
    lockedWhileLoggingOut = !logged.logOutButton->interactable && !logged.backButton->interactable;
  });
  Press(Query().okButton);
  ASSERT_TRUE(Until([&] { return loggedOut > 0; }));
  EXPECT_EQ(loggedOut, 1);
  EXPECT_EQ(labelAtLogout, "Log In");
  EXPECT_TRUE(lockedWhileLoggingOut);
  EXPECT_TRUE(logged.logOutButton->interactable) << "unlocked once it reports";
  EXPECT_TRUE(GralCloudErrorHandler::Instance()->isLoadingErrorHandlingScene) << "on through the error scene";
  ASSERT_TRUE(Until([&] { return BackInTheMenu(); }));
  EXPECT_EQ(MenuLabel(), "Log In");
  EXPECT_FALSE(CloudStatus::IsEmailAuthenticated());
  Settle();

  // Reset: an unknown address goes back to the sign-in panel; the account's
  // address shows the sent panel with it.
  Press(Menu()->loginAccountButton);
  Press(FirstLogin().logInButton);
  SignInPanelController& signIn = *Account().logIn;
  ASSERT_TRUE(Showing(signIn));
  Press(Account().restorePasswordButton);
  ForgottenPasswordPanelController& forgotten = *Account().forgottenPassword;
  ASSERT_TRUE(Showing(forgotten));
  forgotten.email->SetText("nobody@example.com");
  Press(forgotten.sendButton);
  ASSERT_TRUE(Until([&] { return Showing(signIn); }));
  if (Info().isShown) Press(Info().okButton);
  Settle();
  Press(Account().restorePasswordButton);
  forgotten.email->SetText(kEmail);
  Press(forgotten.sendButton);
  ASSERT_TRUE(Until([&] { return Showing(*Account().forgottenPasswordSend); }));
  EXPECT_EQ(Account().forgottenPasswordSend->email->text, kEmail);
  Press(Account().forgottenPasswordSend->closeButton);
  EXPECT_FALSE(Account().isShown);
  Settle();

  // Log in: a wrong password is marked and told; the right one goes through
  // the error scene with Start and comes back to the menu as the account.
  Press(Menu()->loginAccountButton);
  Press(FirstLogin().logInButton);
  signIn.emailInput->SetText(kEmail);
  signIn.passwordInput->SetText("wrong-pass");
  Press(signIn.loginButton);
  ASSERT_TRUE(Until([&] { return signIn.passwordError->GetObject().ActiveSelf(); }));
  EXPECT_EQ(signIn.passwordError->textfieldToHide->text, "Wrong password.");
  EXPECT_TRUE(Info().isShown);
  EXPECT_EQ(Info().descriptionField->text, "Wrong password.");
  EXPECT_EQ(signIn.passwordInput->GetText(), "wrong-pass");
  Press(Info().okButton);
  Settle();
  signIn.passwordInput->SetText(kPassword);
  std::string labelAtLogin;
  cloud::CloudDataWrapper::Instance()->Actions().OnLoginEmailSuccess.Add([&] { labelAtLogin = MenuLabel(); });
  Press(signIn.loginButton);
  ASSERT_TRUE(Until([&] { return !labelAtLogin.empty(); }));
  EXPECT_EQ(labelAtLogin, "Account");
  EXPECT_FALSE(Account().isShown);
  ASSERT_TRUE(Until([&] { return BackInTheMenu(); }));
  EXPECT_TRUE(CloudStatus::IsEmailAuthenticated());
  EXPECT_EQ(CloudStatus::GetUsername(), kEmail);
  EXPECT_EQ(MenuLabel(), "Account");
  EXPECT_FALSE(log_.Contains(kPassword)) << "no password reaches a log line";
  EXPECT_FALSE(log_.Contains("wrong-pass"));
  Settle();

  // The stored login is refused at the next start: the login-error popup
  // offers a reset, whose sent panel shows the address, and back keeps the
  // fields; going on as a guest comes back to the menu as a guest.
  LoginErrorPopup& login = StartWithARefusedLogin();
  ASSERT_TRUE(login.isShown);
  SignInOnErrorPanelController& again = *login.logIn;
  ASSERT_TRUE(Showing(again));
  EXPECT_EQ(again.emailInput->GetText(), kEmail);
  Press(login.restorePasswordButton);
  ASSERT_TRUE(Showing(*login.forgottenPassword));
  login.forgottenPassword->email->SetText(kEmail);
  Press(login.forgottenPassword->sendButton);
  ASSERT_TRUE(Until([&] { return Showing(*login.forgottenPasswordSend); }));
  EXPECT_EQ(login.forgottenPasswordSend->email->text, kEmail);
  Press(login.forgottenPasswordSend->backButton);
  ASSERT_TRUE(Showing(again));
  EXPECT_EQ(again.emailInput->GetText(), kEmail) << "back keeps the fields";
  EXPECT_EQ(again.passwordInput->GetText(), "changed-elsewhere");
  Press(again.continueAsGuest);
  EXPECT_FALSE(login.isShown);
  ASSERT_TRUE(Until([&] { return BackInTheMenu(); }));
  EXPECT_FALSE(CloudStatus::IsEmailAuthenticated());
  EXPECT_EQ(MenuLabel(), "Log In");
  EXPECT_FALSE(log_.Contains("changed-elsewhere"));
}

// The login-error popup carries the credentials handler: a reset it asks for
// that fails is told by the handler, and the popup stays for another try. Its
// sign-in is the start's retry with the typed login, not an e-mail login: a
// refused one brings the popup back through the start's error handling.
TEST_F(AccountsOnBackend, TheLoginErrorPopupTellsWhyItsResetFailedAndRetriesTheStartWithTheTypedLogin) {
  Boot(true);
  bool created = false;
  cloud::CloudDataWrapper::Instance()->Actions().OnCreateEmailSuccess.Add([&] { created = true; });
  cloud::CloudDataWrapper::Instance()->CreateEmail(kEmail, kPassword, kPassword);
  ASSERT_TRUE(Until([&] { return created; }));
  Settle();
  LoginErrorPopup& login = StartWithARefusedLogin();
  ASSERT_TRUE(login.isShown);
  ASSERT_TRUE(login.GetComponent<cloud::CredentialsFailedErrorHandler>()) << "the shipped popup carries it";

  Press(login.restorePasswordButton);
  ASSERT_TRUE(Showing(*login.forgottenPassword));
  login.forgottenPassword->email->SetText("nobody@example.com");
  Press(login.forgottenPassword->sendButton);
  ASSERT_TRUE(Until([&] { return Info().isShown; }));
  EXPECT_EQ(Info().descriptionField->text, "User does not exist.");
  EXPECT_TRUE(login.isShown) << "kept for another try";
  Press(Info().okButton);
  Settle();

  Press(login.forgottenPassword->backButton);
  SignInOnErrorPanelController& again = *login.logIn;
  ASSERT_TRUE(Showing(again));
  again.emailInput->SetText(kEmail);
  again.passwordInput->SetText("typed-2");
  Press(again.loginButton);
  EXPECT_FALSE(login.isShown);
  ASSERT_TRUE(Until([&] { return login.isShown; })) << "the retried start is refused again";
  EXPECT_EQ(cloud::StoredLogin::GetEmailPassword(), "typed-2") << "retried with the typed login";
  EXPECT_FALSE(Info().isShown);
  EXPECT_FALSE(log_.Contains("typed-2"));
}

}  // namespace
}  // namespace orvane::gralmok
