/*
 * Sends error results into the callback lists for login and password reset and compares the
 * screens that CredentialsFailedErrorHandler opens in response. RecordingScreens takes the place
 * of the real screens and turns each call into a line of text, so both the choice of screen and
 * the order of calls can be compared as a vector. The handler listens to both lists as long as its
 * object is active.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "orvane/cloud/accounts/CredentialsFailedErrorHandler.hpp"
#include "orvane/cloud/accounts/ICloudErrorScreens.hpp"

namespace orvane::cloud {
namespace {

using Type = CloudResult::CloudResultType;
using Kind = CloudErrorPopupKind;

// Writes down what the error handler and its popups were asked to do, in order.
struct RecordingScreens : ICloudErrorScreens {
  engine::Callbacks<const CloudResult&> login;
  engine::Callbacks<const CloudResult&> reset;
  std::vector<std::string> calls;

  engine::Callbacks<const CloudResult&>& LoginEmailErrorOverride() override { return login; }
  engine::Callbacks<const CloudResult&>& ResetPassErrorOverride() override { return reset; }
  void ShowCloudErrorInfoPopup(Kind kind, std::string_view text, std::string_view ok, bool close,
                               bool hideOnOk) override {
    // One line per popup: the kind as a number, the text, the button in brackets, then a word for
    // each flag that is set. Kind 0 with text "Hi", button "Ok" and both flags gives "popup 0 Hi
    // [Ok] close hide".
    calls.push_back("popup " + std::to_string(static_cast<int>(kind)) + " " + std::string(text) + " [" +
                    std::string(ok) + "]" + (close ? " close" : "") + (hideOnOk ? " hide" : ""));
  }
  void HideLoginErrorPopup() override { calls.push_back("hide LoginError"); }
  // The plus sign records that the second argument was true. The table below relies on it to tell
  // ServerMaintenance from InvalidGameId, which open the same screen with different arguments.
  void ShowForceUpdate(const CloudResult&, bool d) override { calls.push_back(d ? "update+" : "update"); }
  void ShowMaintenaceBreak(const CloudResult&, bool d) override {
    calls.push_back(d ? "maintenance+" : "maintenance");
  }
  void ShowPlayerDataLoadFailed() override { calls.push_back("data failed"); }
  void TempDisableCloudConfig() override { calls.push_back("config off"); }
};

class CredentialsFailedErrorHandlerTest : public ::testing::Test {
 protected:
  CredentialsFailedErrorHandlerTest() {
    // The screens are installed before the component is added, so that the handler finds their
    // callback lists when it starts to listen. The tests invoke those lists without running a
    // frame, so it has to be listening once AddComponent returns.
    ICloudErrorScreens::Install(&screens_);
    object_ = engine::Object::Create("AccountPanel");
    handler_ = object_->AddComponent<CredentialsFailedErrorHandler>();
  }
  // The body of a destructor runs before the members are destroyed, so the installed pointer is
  // withdrawn while screens_ still exists.
  ~CredentialsFailedErrorHandlerTest() override { ICloudErrorScreens::Install(nullptr); }
  std::vector<std::string> Shown(Type type) {
    // Calls from an earlier error are dropped, so the returned list belongs to this error alone.
    screens_.calls.clear();
    screens_.login.Invoke(CloudResult(type, "text", 1));
    return screens_.calls;
  }

  engine::World world_;
  // Members are constructed in the order of declaration. The scope refers to world_ and therefore
  // has to stand after it.
  engine::World::Scope scope_{world_};
  RecordingScreens screens_;
  engine::Object* object_ = nullptr;
  CredentialsFailedErrorHandler* handler_ = nullptr;
};

// The handler's own popups share the "Ok" button and have both flags set. Only the kind and the
// text differ from case to case.
std::string Popup(Kind kind, const char* text) {
  return "popup " + std::to_string(static_cast<int>(kind)) + " " + text + " [Ok] close hide";
}

TEST_F(CredentialsFailedErrorHandlerTest, EachErrorGetsItsMessageOrItsSpecialPopup) {
  const std::string wrong = "Something went wrong.\nPlease try again later.";
  struct Case {
    Type type;
    std::vector<std::string> calls;
  };
  // Errors with a message of their own get an Info, NoInternet or MultipleDevices popup, some open
  // a special screen, and the rest fall back to the general text with kind Unknown. The value 99
  // checks that a type without a case of its own also gets that fallback. The order inside a row
  // counts: the login popup is hidden before the screen that replaces it opens, and
  // PermissionDenied turns the cloud configuration off before its popup.
  const Case cases[] = {
      {Type::InternetConnection,
       {Popup(Kind::NoInternet, "Check your internet connection \nand try again!")}},
      {Type::UsernameTaken, {Popup(Kind::Info, "User with given email already exists.")}},
      {Type::UserNotExist, {Popup(Kind::Info, "User does not exist.")}},
      {Type::WrongPassword, {Popup(Kind::Info, "Wrong password.")}},
      {Type::MultipleLogins,
       {Popup(Kind::MultipleDevices, "Please log out on other \ndevices and try again.")}},
      {Type::PermissionDenied, {"config off", Popup(Kind::Unknown, wrong.c_str())}},
      {Type::AppVersionUnsupported, {"update+"}},
      {Type::PlayerDataLoadFailed, {"hide LoginError", "data failed"}},
      {Type::ServerMaintenance, {"hide LoginError", "maintenance+"}},
      {Type::InvalidGameId, {"hide LoginError", "maintenance"}},
      {Type::InvalidSignature, {"hide LoginError", "maintenance"}},
      {Type::SessionExpired, {Popup(Kind::Unknown, wrong.c_str())}},
      {Type::ExpiredLocalSave, {Popup(Kind::Unknown, wrong.c_str())}},
      {Type::CloudBackendInternal, {Popup(Kind::Unknown, wrong.c_str())}},
      {Type::InalidCredentialsFormat, {Popup(Kind::Unknown, wrong.c_str())}},
      {static_cast<Type>(99), {Popup(Kind::Unknown, wrong.c_str())}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_EQ(Shown(c.type), c.calls);
  }
}

TEST_F(CredentialsFailedErrorHandlerTest, TakesResetErrorsTooBesideOtherHandlersUntilDisabled) {
  int panelCalls = 0;
  // Stands for a panel with its own listener on the login list. The handler has to work beside it
  // without displacing it.
  screens_.login.Add([&](const CloudResult&) { ++panelCalls; });
  screens_.reset.Invoke(CloudResult(Type::UserNotExist, "", 40206));
  EXPECT_EQ(screens_.calls, (std::vector<std::string>{Popup(Kind::Info, "User does not exist.")}));
  EXPECT_EQ(Shown(Type::WrongPassword).size(), 1u);
  // The reset error above went to the other list, so only the login error has been counted here.
  EXPECT_EQ(panelCalls, 1);

  // Deactivating the object has to remove the handler from both lists. The panel's listener stays:
  // it receives the next login error and its count rises to 2, while no screen is opened.
  object_->SetActive(false);
  EXPECT_TRUE(Shown(Type::WrongPassword).empty());
  EXPECT_EQ(screens_.reset.Count(), 0u);
  EXPECT_EQ(panelCalls, 2);
}

}  // namespace
}  // namespace orvane::cloud
