// The account popup and the login-error popup from their shipped templates,
// driven by pressing their buttons: the panel each control leads to, the
// field marks of a refused creation, and the message each account failure
// is told with.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PopupStage.hpp"
#include "engine/core/World.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/cloud/backend/InnerCloudStatus.hpp"
#include "orvane/cloud/client/CloudDataWrapper.hpp"
#include "orvane/common/localization/LocalizationController.hpp"
#include "orvane/game/flow/GralCloudErrorHandler.hpp"
#include "orvane/game/ui/AccountManagementErrorHandler.hpp"
#include "orvane/game/ui/AccountManagementPopup.hpp"
#include "orvane/game/ui/AccountManagementPopupController.hpp"
#include "orvane/game/ui/CloudErrorPopupController.hpp"
#include "orvane/game/ui/FirstLoginPanelController.hpp"
#include "orvane/game/ui/LoginErrorPopup.hpp"

namespace popuptest {
namespace {

using orvane::cloud::CloudResult;
using orvane::cloud::CredentialsValidationResult;
using Type = CloudResult::CloudResultType;
using Validation = CredentialsValidationResult;

// Creation marks are compared with the looked-up text and not with the key, because the two can
// differ: the password-length text must contain the minimum, which its key does not.
std::string Localized(std::string_view key) {
  return orvane::common::LocalizationController::GetLocalizedString(key);
}

// Holds a stage with the loading, info, query, account and login-error popups, plus the two
// controllers that open them. Tests press buttons and then read which panel is active or which
// popup is shown.
class AccountPopupTest : public ::testing::Test {
 protected:
  AccountPopupTest() {
    stage_.AddLoading();
    const PopupNameMap& map = stage_.Map();
    // The info popups are registered under the type names held by the map, and Info() later finds
    // them by the same names. The loop stores addresses, so the map's accessors must return
    // references to lasting strings.
    for (const std::string* type : {&map.CustomInfoPopupType(), &map.UnknownErrorPopupType(),
                                    &map.NoInternetPopupType(), &map.MultipleLoginsPopupType()})
      stage_.AddInfo(*type);
    stage_.AddQuery(map.CustomQuery());
    account_ = stage_.AddTemplate<AccountManagementPopup>("UI/Popups/AccManagement");
    login_ = stage_.AddTemplate<LoginErrorPopup>("UI/Popups/LoginError");
    engine::Object* services = engine::Object::Create("PopupServices");
    popups_ = services->AddComponent<CloudErrorPopupController>();
    opener_ = services->AddComponent<AccountManagementPopupController>();
  }

  // Default data names no tab, error or text, so the panel shown follows from the login state
  // alone.
  void Open() { opener_->ShowAccManagementWithParams(AccountPopupData()); }
  // The one panel of the account popup shown, "" for none; fails on two.
  std::string Shown() const {
    std::vector<std::string> shown;
    // The casts bring the different panel classes to the one pointer type that the braced list
    // needs. Activity is read through the hierarchy, so a panel left switched on inside a closed
    // popup does not count, and a closed popup gives "".
    for (PanelController* panel :
         {account_->firstLogin.Get(), static_cast<PanelController*>(account_->logged.Get()),
          static_cast<PanelController*>(account_->logIn.Get()),
          static_cast<PanelController*>(account_->createAccount.Get()),
          static_cast<PanelController*>(account_->forgottenPassword.Get()),
          static_cast<PanelController*>(account_->forgottenPasswordSend.Get()),
          static_cast<PanelController*>(account_->success.Get())})
      if (panel->GetObject().ActiveInHierarchy()) shown.push_back(panel->GetObject().Name());
    EXPECT_LE(shown.size(), 1u);
    return shown.empty() ? "" : shown.front();
  }
  // The popup holds this panel through its base class, so the buttons need a cast. The result is
  // dereferenced at once, so the template must carry a FirstLoginPanelController here.
  FirstLoginPanelController& FirstLogin() const {
    return *dynamic_cast<FirstLoginPanelController*>(account_->firstLogin.Get());
  }
  // Gives null when the popup registered under the type is not a CustomInfoPopup, so callers
  // should assert the result before using it.
  CustomInfoPopup* Info(const std::string& type) {
    return dynamic_cast<CustomInfoPopup*>(stage_.creator->GetPopupWithType(type));
  }

  // The world and its scope come first so that the stage's objects are created in that world. The
  // capture precedes the stage, so log lines written while the stage is set up are caught too.
  engine::World world_;
  engine::World::Scope scope_{world_};
  logging::Capture log_;
  PopupStage stage_;
  AccountManagementPopup* account_ = nullptr;
  LoginErrorPopup* login_ = nullptr;
  CloudErrorPopupController* popups_ = nullptr;
  AccountManagementPopupController* opener_ = nullptr;
};

TEST_F(AccountPopupTest, EachControlLeadsToItsPanel) {
  ASSERT_TRUE(account_ && login_);
  Open();
  EXPECT_TRUE(account_->isShown);
  EXPECT_EQ(Shown(), "FirstLogin") << "a guest starts on the first-login panel";
  PopupStage::Press(FirstLogin().registerButton);
  EXPECT_EQ(Shown(), "CreateAccount");
  PopupStage::Press(account_->createAccount->backButton);
  EXPECT_EQ(Shown(), "FirstLogin");
  PopupStage::Press(FirstLogin().logInButton);
  EXPECT_EQ(Shown(), "SignIn");
  PopupStage::Press(account_->restorePasswordButton);
  EXPECT_EQ(Shown(), "ForgottenPassword");
  PopupStage::Press(account_->forgottenPassword->backButton);
  EXPECT_EQ(Shown(), "SignIn");

  // A reset that fails goes back as the back button would (here without a backend).
  PopupStage::Press(account_->restorePasswordButton);
  // Without a backend the reset fails within the press itself, so the panel can be checked right
  // after it, with no waiting.
  PopupStage::Press(account_->forgottenPassword->sendButton);
  EXPECT_EQ(Shown(), "SignIn");
  // A failed reset must also take down the loading popup, or it would stay up over the sign-in
  // panel.
  EXPECT_FALSE(stage_.creator->GetPopupWithType(stage_.Map().SimpleLoading())->isShown);

  PopupStage::Press(account_->logIn->backButton);
  EXPECT_EQ(Shown(), "FirstLogin");
  // Back on the first panel has no earlier panel to return to, so it closes the whole popup.
  PopupStage::Press(FirstLogin().backButton);
  EXPECT_FALSE(account_->isShown);
  EXPECT_EQ(Shown(), "");
  PopupStage::Settle();

  // Logged in by e-mail, the popup opens on the logged panel; showing it
  // twice still runs back once per press.
  orvane::cloud::InnerCloudStatus::Instance()->SetEmailAuthenticated();
  // The same call that led a guest to the first-login panel now leads to the logged one, since the
  // cloud status changed in between.
  Open();
  EXPECT_EQ(Shown(), "Logged");
  int backs = 0;
  // Each call hands over its own callback. If showing the panel added a button listener every
  // time, one press would raise backs to 2.
  account_->logged->ShowPanel([&] { ++backs; });
  account_->logged->ShowPanel([&] { ++backs; });
  PopupStage::Press(account_->logged->backButton);
  EXPECT_EQ(backs, 1);
}

// Each row refills the same open popup with a failure and checks all three field marks. The
// validation result counts only when the error type is InalidCredentialsFormat: the row with
// WrongPassword carries MailIncorrectFormat and still marks nothing, while UsernameTaken marks the
// e-mail field although its validation is Correct.
TEST_F(AccountPopupTest, TheCreationTabMarksTheFieldOfTheFailureAndKeepsTheTexts) {
  struct Case {
    const char* name;
    std::optional<CloudResult> error;
    Validation validation;
    // Null means that no field may be marked, and key is then null as well.
    const char* mark;  // "email", "password", "repeat" or none
    const char* key;
  };
  const Case cases[] = {
      {"no error", std::nullopt, Validation::Correct, nullptr, nullptr},
      {"taken", CloudResult(Type::UsernameTaken, "", 0), Validation::Correct, "email",
       "This user already exists"},
      {"mail", CloudResult(Type::InalidCredentialsFormat, "", 0), Validation::MailIncorrectFormat, "email",
       "Please enter valid email adress"},
      {"short", CloudResult(Type::InalidCredentialsFormat, "", 0), Validation::PasswordToShort, "password",
       "Password must be at least"},
      {"format", CloudResult(Type::InalidCredentialsFormat, "", 0), Validation::PasswordIncorrectFormat,
       "password", "Password can contain only letters"},
      {"repeat", CloudResult(Type::InalidCredentialsFormat, "", 0), Validation::PasswordsDoNotMatch, "repeat",
       "Passwords do not match"},
      {"format, correct", CloudResult(Type::InalidCredentialsFormat, "", 0), Validation::Correct, nullptr,
       nullptr},
      {"other type", CloudResult(Type::WrongPassword, "", 0), Validation::MailIncorrectFormat, nullptr,
       nullptr},
  };
  Open();
  CreateAccountPanelController& create = *account_->createAccount;
  // The rows share one popup, so a mark left over from an earlier row is caught. After "mail" has
  // marked the e-mail field, for instance, "short" must clear it and mark the password instead.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The two passwords differ on purpose: if the panel filled one input with the other's text,
    // the checks below would notice.
    account_->FillPopupData(AccountPopupData(AccountPopupTab::Create, c.error, c.validation,
                                             "anna@example.com", "secret-1", "secret-2"));
    EXPECT_EQ(Shown(), "CreateAccount");
    EXPECT_EQ(create.emailInput->GetText(), "anna@example.com");
    EXPECT_EQ(create.passwordInput->GetText(), "secret-1");
    EXPECT_EQ(create.repeatInput->GetText(), "secret-2");
    const std::pair<const char*, TextfieldErrorController*> marks[] = {
        {"email", create.emailErrorController.Get()},
        {"password", create.passwordErrorController.Get()},
        {"repeat", create.repeatPasswordErrorController.Get()}};
    for (const auto& [name, mark] : marks) {
      // The null test must come first, because building a std::string from a null pointer is
      // undefined. For the row "repeat" this is true for the third mark and false for the other
      // two.
      const bool expected = c.mark && std::string(c.mark) == name;
      EXPECT_EQ(mark->GetObject().ActiveSelf(), expected) << name;
      if (expected) {
        // The message is read from the text field that the mark refers to, not from the mark's own
        // object.
        EXPECT_EQ(mark->textfieldToHide->text, Localized(c.key));
      }
    }
  }
  EXPECT_NE(Localized("Password must be at least").find('6'), std::string::npos) << "the minimum is named";
  // The other tabs change nothing.
  account_->FillPopupData(
      AccountPopupData(AccountPopupTab::Logged, std::nullopt, Validation::Correct, "", "", ""));
  EXPECT_EQ(Shown(), "CreateAccount");
}

// Adds the cloud wrapper and both error handlers to the popup stage. Tests raise the wrapper's
// error events directly, so failures can be played without any backend.
class AccountErrorsTest : public AccountPopupTest {
 protected:
  AccountErrorsTest() {
    engine::Object* layer = engine::Object::Create("CloudLayer");
    wrapper_ = layer->AddComponent<orvane::cloud::CloudDataWrapper>();
    // The general handler is created before the account handler, which places its overrides for
    // account errors on the general handler's instance.
    layer->AddComponent<GralCloudErrorHandler>();
    engine::Object::Create("Menu")->AddComponent<AccountManagementErrorHandler>();
  }
  orvane::cloud::CloudDataWrapper::CloudActions& Actions() { return wrapper_->Actions(); }
  orvane::cloud::CloudDataWrapper* wrapper_ = nullptr;
};

// Plays each failure through the event of its operation and checks the popup type, its text and
// its buttons. The source matters as well as the type: WrongPassword says "Wrong password." on
// login, but on creation it says that the e-mail is already in use.
TEST_F(AccountErrorsTest, EachFailureIsToldByTypeAndSource) {
  enum class Op { Create, Login, Logout, Reset };
  struct Case {
    Type type;
    Op op;
    // Points at a string owned by the stage's map, which outlives the table.
    const std::string* popup;  // null: nothing shown
    const char* text;
  };
  const PopupNameMap& m = stage_.Map();
  const char* wrong = "Something went wrong.\nPlease try again later.";
  const Case cases[] = {
      {Type::InternetConnection, Op::Login, &m.NoInternetPopupType(),
       "Check your internet connection \nand try again!"},
      {Type::CloudBackendInternal, Op::Logout, &m.UnknownErrorPopupType(), wrong},
      // The game's own refusal (cloud saving off) says there is no account.
      {Type::Orvane, Op::Login, &m.UnknownErrorPopupType(), "User does not exist."},
      {Type::UsernameTaken, Op::Create, &m.CustomInfoPopupType(), "User with given email already exists."},
      {Type::UserNotExist, Op::Reset, &m.CustomInfoPopupType(), "User does not exist."},
      {Type::WrongPassword, Op::Create, &m.CustomInfoPopupType(), "User with given email already exists."},
      {Type::WrongPassword, Op::Login, &m.CustomInfoPopupType(), "Wrong password."},
      {Type::MultipleLogins, Op::Login, &m.MultipleLoginsPopupType(),
       "Please log out on other \ndevices and try again."},
      {Type::CloudBackendFatal, Op::Reset, &m.UnknownErrorPopupType(), wrong},
      {Type::PermissionDenied, Op::Login, &m.UnknownErrorPopupType(), wrong},
      {Type::InalidCredentialsFormat, Op::Create, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(CloudResult::TypeName(c.type)) + " " + std::to_string(static_cast<int>(c.op)));
    const CloudResult result(c.type, "", 0);
    // Each operation has its own event, and only the creation event also carries a validation
    // result.
    switch (c.op) {
      case Op::Create:
        Actions().OnCreateEmailError.Invoke(result, Validation::Correct);
        break;
      case Op::Login:
        Actions().OnLoginEmailError.Invoke(result);
        break;
      case Op::Logout:
        Actions().OnLogoutEmailError.Invoke(result);
        break;
      case Op::Reset:
        Actions().OnResetPassError.Invoke(result);
        break;
    }
    // A malformed creation is reported by the marks on the creation panel, so no popup may open.
    // All registered popups are checked, which works only because each earlier case closed its
    // own.
    if (!c.popup) {
      for (const engine::Ref<GralPopup>& p : stage_.creator->popupList)
        EXPECT_FALSE(p->isShown) << p->popupType;
      continue;
    }
    // Looking the popup up by type also checks the choice of popup: if another one had opened,
    // this one would not be shown.
    CustomInfoPopup* popup = Info(*c.popup);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->isShown);
    EXPECT_EQ(popup->descriptionField->text, c.text);
    EXPECT_EQ(popup->okButtonTextField->text, "Ok");
    EXPECT_TRUE(popup->closeButton->GetObject().ActiveSelf());
    // OK must close the popup, or the next case could find it still open and pass without showing
    // anything itself.
    PopupStage::Press(popup->okButton);
    EXPECT_FALSE(popup->isShown);
    PopupStage::Settle();
  }
  // The capture spans the whole test, so the line written during the WrongPassword creation case
  // can still be found here.
  EXPECT_TRUE(
      log_.Contains(logging::Level::Error,
                    "AccountManagementErrorHandler.CaseError source:Create type: WrongPassword response:"));
  // None of these failures may lead to the error scene; they end with the popup.
  EXPECT_FALSE(GralCloudErrorHandler::Instance()->isLoadingErrorHandlingScene);
}

// The restart is left to the player's press: the popup shows first, and the scene starts loading
// only on OK. The close button is hidden, so the popup cannot be dismissed that way without
// restarting.
TEST_F(AccountErrorsTest, AnExpiredSessionAsksForARestartThroughTheErrorScene) {
  Actions().OnLoginEmailError.Invoke(CloudResult(Type::SessionExpired, "", 0));
  CustomInfoPopup* popup = Info(stage_.Map().UnknownErrorPopupType());
  ASSERT_TRUE(popup->isShown);
  EXPECT_FALSE(popup->closeButton->GetObject().ActiveSelf());
  EXPECT_FALSE(GralCloudErrorHandler::Instance()->isLoadingErrorHandlingScene);
  PopupStage::Press(popup->okButton);
  EXPECT_TRUE(GralCloudErrorHandler::Instance()->isLoadingErrorHandlingScene);
  EXPECT_TRUE(log_.Contains("LoadErrorHandlingScene: sourceResumeError:null"));
}

TEST_F(AccountErrorsTest, AFailureOnlyANewStartMendsClosesThePopupAndLoadsTheErrorScene) {
  Open();
  // Unlike an expired session, maintenance does not wait for a press: the account popup is closed
  // and the scene load begins within this call.
  Actions().OnLoginEmailError.Invoke(CloudResult(Type::ServerMaintenance, "down", 0));
  EXPECT_FALSE(account_->isShown);
  EXPECT_TRUE(GralCloudErrorHandler::Instance()->isLoadingErrorHandlingScene);
  EXPECT_TRUE(log_.Contains("LoadErrorHandlingScene: sourceLoginError:Type: ServerMaintenance"));
  // Disabled, the handler leaves account failures to the general handling.
  engine::FindFirst<AccountManagementErrorHandler>()->SetEnabled(false);
  // With the overrides empty, the general handler no longer calls into the disabled component.
  EXPECT_TRUE(GralCloudErrorHandler::Instance()->loginEmailErrorOverride.Empty());
  EXPECT_TRUE(GralCloudErrorHandler::Instance()->createEmailErrorOverride.Empty());
}

// Follows the two callbacks through repeated shows, panel changes and a show made from inside a
// callback. The counters are never reset, so each expected value is the sum over the whole test so
// far.
TEST_F(AccountPopupTest, TheLoginErrorPopupRunsEachChoiceOnceAndKeepsARetrysNewAction) {
  int retried = 0, guest = 0;
  // Three shows are hidden without a choice. If their callbacks stayed registered, the guest press
  // after the fourth show would count 4 instead of 1.
  for (int i = 0; i < 3; ++i) {
    popups_->ShowCloudErrorCredentialsPopup([&] { ++retried; }, [&] { ++guest; });
    popups_->HideLoginErrorPopup();
    PopupStage::Settle();
  }
  popups_->ShowCloudErrorCredentialsPopup([&] { ++retried; }, [&] { ++guest; });
  SignInOnErrorPanelController& signIn = *login_->logIn;
  ASSERT_TRUE(signIn.GetObject().ActiveInHierarchy()) << "a show starts on the sign-in panel";
  PopupStage::Press(signIn.continueAsGuest);
  EXPECT_EQ(guest, 1);
  EXPECT_EQ(retried, 0);
  EXPECT_FALSE(login_->isShown);
  PopupStage::Settle();

  // The forgotten-password path and back keep what was typed.
  popups_->ShowCloudErrorCredentialsPopup([&] { ++retried; }, [&] { ++guest; });
  signIn.emailInput->SetText("anna@example.com");
  signIn.passwordInput->SetText("typed-secret");
  // Moving to the forgotten-password panel must only hide the sign-in panel and not reset it, so
  // both inputs are compared after coming back.
  PopupStage::Press(login_->restorePasswordButton);
  EXPECT_TRUE(login_->forgottenPassword->GetObject().ActiveInHierarchy());
  EXPECT_FALSE(signIn.GetObject().ActiveInHierarchy());
  PopupStage::Press(login_->forgottenPassword->backButton);
  EXPECT_TRUE(signIn.GetObject().ActiveInHierarchy());
  EXPECT_EQ(signIn.emailInput->GetText(), "anna@example.com");
  EXPECT_EQ(signIn.passwordInput->GetText(), "typed-secret");
  // The login button runs the retry callback, which takes retried from 0 to 1 and leaves guest at
  // its earlier 1.
  PopupStage::Press(signIn.loginButton);
  EXPECT_EQ(retried, 1);
  EXPECT_EQ(guest, 1);
  EXPECT_EQ(signIn.passwordInput->GetText(), "") << "a hidden popup keeps no password";
  EXPECT_FALSE(log_.Contains("typed-secret")) << "no password reaches a log line";
  PopupStage::Settle();

  // The success panel's OK takes the action before running it: a retry that
  // shows the popup again keeps the action it sets.
  int second = 0;
  popups_->ShowCloudErrorCredentialsPopup(
      [&] {
        ++retried;
        // This show happens while the popup is still handling the press. It replaces the retry
        // action with one that counts second.
        popups_->ShowCloudErrorCredentialsPopup([&] { ++second; }, nullptr);
      },
      nullptr);
  login_->ShowSuccessLoginPanel();
  ASSERT_TRUE(login_->success->GetObject().ActiveInHierarchy());
  // The name is the cloud status's user name, empty while cloud saving is off.
  EXPECT_EQ(login_->success->popupDescription->text, "Successfully logged in as: ");
  // The press runs the outer retry, so retried goes from 1 to 2. The popup must remain shown
  // afterwards, because the callback has just opened it again and a late hide would undo that.
  PopupStage::Press(login_->success->okButton);
  EXPECT_EQ(retried, 2);
  EXPECT_TRUE(login_->isShown);
  // Proves that the nested action survived: this press runs it, raising second to 1. Had the
  // action been cleared after the callback returned, second would have stayed 0.
  PopupStage::Press(signIn.loginButton);
  EXPECT_EQ(second, 1);

  PopupStage::Settle();
  // Both actions may be null. The popup still opens, and filling it with empty texts leaves the
  // sign-in panel active with an empty e-mail field.
  popups_->ShowCloudErrorCredentialsPopup(nullptr, nullptr);
  login_->FillPopupData("", "");
  EXPECT_TRUE(signIn.GetObject().ActiveInHierarchy());
  EXPECT_EQ(signIn.emailInput->GetText(), "");
}

}  // namespace
}  // namespace popuptest
