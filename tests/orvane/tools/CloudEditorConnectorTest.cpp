/*
 * Checks a component that turns the outcomes of cloud actions into log lines. The tests invoke the
 * wrapper's actions by hand, without a server, and read the captured log. The connector must react
 * while its object is active and stay silent otherwise. Deleting player data is tested directly
 * through its effect on the saved flag and on the world.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/cloud/backend/SavedProgressFlag.hpp"
#include "orvane/cloud/client/CloudDataWrapper.hpp"
#include "orvane/tools/CloudEditorConnector.hpp"

namespace orvane::tools {
namespace {

using cloud::CloudResult;

class CloudEditorConnectorTest : public ::testing::Test {
 protected:
  CloudEditorConnectorTest() {
    // The wrapper is created before the connector, and Actions() reaches it through Instance(), so
    // it has to exist before any action is invoked.
    engine::Object::Create("CloudLayer")->AddComponent<cloud::CloudDataWrapper>();
    connectorObject_ = engine::Object::Create("EditorCloud");
    connector_ = connectorObject_->AddComponent<CloudEditorConnector>();
  }
  cloud::CloudDataWrapper::CloudActions& Actions() { return cloud::CloudDataWrapper::Instance()->Actions(); }

  // The scope refers to the world and must be declared after it. Both are ready before the
  // constructor body creates objects.
  engine::World world_;
  engine::World::Scope scope_{world_};
  logging::Capture log_;
  engine::Object* connectorObject_ = nullptr;
  CloudEditorConnector* connector_ = nullptr;
};

TEST_F(CloudEditorConnectorTest, LogsOutcomesOnlyWhileEnabled) {
  const CloudResult failure(CloudResult::CloudResultType::InternetConnection, "offline", 0);
  Actions().OnLogoutEmailSuccess.Invoke();
  Actions().OnSendConfigError.Invoke(failure);
  EXPECT_TRUE(log_.Contains("TempGameLoader.onSuccessLogout"));
  EXPECT_TRUE(log_.Contains(logging::Level::Error, "CANNOT SEND GLOBAL CONFIG : " + failure.ToString()));

  connectorObject_->SetActive(false);
  // Removes the lines logged while the object was active, so the final check sees just what the
  // five actions below produce.
  log_.Clear();
  Actions().OnStartSuccess.Invoke();
  Actions().OnCreateEmailSuccess.Invoke();
  Actions().OnAdminLoginSuccess.Invoke();
  Actions().OnLogoutEmailSuccess.Invoke();
  Actions().OnSendConfigSuccess.Invoke();
  EXPECT_FALSE(log_.Contains("TempGameLoader."));
}

TEST_F(CloudEditorConnectorTest, AccountCreationErrorNamesTheRefusedCredential) {
  const CloudResult format(CloudResult::CloudResultType::InalidCredentialsFormat, "bad", 0);
  Actions().OnCreateEmailError.Invoke(format, cloud::CredentialsValidationResult::PasswordsDoNotMatch);
  // The name of the validation result is appended directly to the text of the cloud result, with
  // no separator.
  EXPECT_TRUE(log_.Contains("CANNOT Create : " + format.ToString() + "PasswordsDoNotMatch"));

  const CloudResult other(CloudResult::CloudResultType::InternetConnection, "offline", 0);
  log_.Clear();
  // The failure is a connection problem, so the validation value passed along says nothing about
  // it and must be left out of the message.
  Actions().OnCreateEmailError.Invoke(other, cloud::CredentialsValidationResult::PasswordToShort);
  EXPECT_TRUE(log_.Contains("CANNOT Create : " + other.ToString()));
  EXPECT_FALSE(log_.Contains("PasswordToShort"));
}

TEST_F(CloudEditorConnectorTest, DeletePlayerDataClearsTheFlagAndEndsTheRun) {
  // Set first, so the later check shows that the call cleared the flag and that it was not merely
  // unset.
  cloud::SavedProgressFlag::Store(true);
  connector_->DeletePlayerData();
  EXPECT_FALSE(cloud::SavedProgressFlag::IsSet());
  EXPECT_TRUE(world_.QuitRequested());
}

}  // namespace
}  // namespace orvane::tools
