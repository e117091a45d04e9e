#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "orvane/cloud/accounts/CredentialsValidationResult.hpp"
#include "orvane/common/result/CloudResult.hpp"

namespace orvane::cloud {
class CloudFeaturesConfig;
}

namespace orvane::tools {

// The developer screen on which the backend is tried by hand before the game
// is entered: the four cloud switches, connect, e-mail login, account
// creation, logout, password reset, wiping the stored settings and starting
// the game. Every step shows in the status field and in the log. The screen
// is busy (its controls hidden) while an operation waits for its answer.
class MockConnectionController : public engine::Component {
 public:
  static constexpr float kInitializeDelay = 0.5f;  // seconds of real time
  static constexpr float kRegularSaveInterval = 60.0f;
  static constexpr const char* kGameScene = "RoomConnect";

  void ConnectOnStart();
  void StartGame();
  void DeleteStoredSettings();
  void Login();
  void Create();
  void Logout();
  void RestorePassword();
  void onConnectToggleChanged();
  void onConfigToggleChanged();
  void onABToggleChanged();
  void onSaveToggleChanged();

  void onSuccessStart();
  void onErrorStart(const cloud::CloudResult& result);
  void onSuccessLogin();
  void onErrorLogin(const cloud::CloudResult& result);
  void onSuccessLogout();
  void onErrorLogout(const cloud::CloudResult& result);
  void onSuccessCreate();
  void onErrorCreate(const cloud::CloudResult& result, cloud::CredentialsValidationResult validation);
  void OnSuccessRestorePassword();
  void OnErrorRestorePassword(const cloud::CloudResult& result);
  // Offered for a save pair; the screen does not subscribe them itself.
  void onSuccessSave();
  void onErrorSave(const cloud::CloudResult& result);

  bool IsBusy() const { return isBusy; }
  bool ConnectedOnStart() const { return connectedOnStart; }

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  engine::Ref<engine::ui::Button> connect;
  engine::Ref<engine::ui::Button> startGame;
  engine::Ref<engine::ui::Button> deletePrefs;
  engine::Ref<engine::ui::Button> login;
  engine::Ref<engine::ui::Button> create;
  engine::Ref<engine::ui::Button> logout;
  engine::Ref<engine::ui::Button> restorePassword;
  engine::Ref<engine::ui::Toggle> cloudConnectToggle;
  engine::Ref<engine::ui::Toggle> cloudConfigToggle;
  engine::Ref<engine::ui::Toggle> cloudABToggle;
  engine::Ref<engine::ui::Toggle> cloudSaveToggle;
  engine::Ref<engine::ui::Text> loginTest;
  engine::Ref<engine::ui::InputField> loginField;
  engine::Ref<engine::ui::Text> passText;
  engine::Ref<engine::ui::InputField> passField;
  engine::Ref<engine::ui::InputField> debugField;
  // The scene that starting the game loads in place of this one.
  std::string gameScene = kGameScene;

  ENGINE_FIELDS(MockConnectionController, connect, startGame, deletePrefs, login, create, logout,
                restorePassword, cloudConnectToggle, cloudConfigToggle, cloudABToggle, cloudSaveToggle,
                loginTest, loginField, passText, passField, debugField, gameScene)

 private:
  void checkLayoutChange();
  void LogText(std::string_view text, bool logToConsole, bool isError);
  void InitializeValues();
  engine::Routine initializeWithDelay();
  void SetBusy(bool busy);
  void Subscribe();
  void Unsubscribe();

  cloud::CloudFeaturesConfig* cloudFeatures = nullptr;
  bool connectedOnStart = false;
  bool isBusy = true;
  double timeStartPossible = 0.0;
  bool subscribed_ = false;
};

}  // namespace orvane::tools
