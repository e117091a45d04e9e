/*
 * Checks how the cloud settings turn into entity ids, clamped timings and enabled features, and
 * what the shipped configuration holds. The tests run on the fixture's world without starting a
 * backend, so no client is installed and the connection answer depends on the switches alone.
 * Shipped settings are reached through the shared data holder and config manager, while local
 * CloudConfig and DynamicCloudConfig objects serve where a row needs a fresh start. Three of the
 * four tests walk a table and name the current row in a trace.
 */
#include <gtest/gtest.h>

#include "engine/render/Application.hpp"
#include "orvane/cloud/backend/CloudConfig.hpp"
#include "orvane/cloud/backend/CloudEntityNames.hpp"
#include "orvane/cloud/backend/GralDeveloperSettings.hpp"
#include "orvane/common/core/DocumentConfig.hpp"
#include "tests/orvane/cloud/backend/CloudFixture.hpp"
#include "text/Json.hpp"

namespace orvane::cloud::test {
namespace {

using CloudConfigTest = CloudFixture;

TEST_F(CloudConfigTest, EntityIdsFollowModeVersionAndPlatform) {
  const struct {
    CloudMode mode;
    bool global;
    std::string version;
    std::string platform;
    std::string id;
  } cases[] = {
      {CloudMode::Production, true, "0.0.7", "", "Production_globalConfig_700_android"},
      {CloudMode::Production, true, "0.0.7", "universal", "Production_globalConfig"},
      {CloudMode::Production, false, "0.0.7", "ios", "Production_abtestConfig_700_ios"},
      {CloudMode::Development, true, "0.0.7", "universal-test", "Development_globalConfig"},
      {CloudMode::Development, true, "0.0.9.5", "", "Development_globalConfig_905_android"},
      // Only the exact lower-case word counts.
      {CloudMode::Development, false, "1.2.3", "Universal", "Development_abtestConfig_1020300_Universal"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // The id functions take no version argument, so the application's version has to be set before
    // they are called.
    engine::Application::Current().version = c.version;
    CloudConfig config;
    config.mode = c.mode;
    EXPECT_EQ(c.global ? CloudEntityNames::GlobalConfigEntityId(config, c.platform)
                       : CloudEntityNames::ABTestConfigEntityId(config, c.platform),
              c.id);
  }
}

// Each row sends one value down two paths that must agree: straight through the setter, and as
// text through the document reader. The rows pin the ranges 1 to 30 for SaveDelay, 10 to 300 for
// RegularGameplaySaveTime, 30 to 1200 for SaveRetryExpirationTime and 300 to 500000 for
// IAPSaveRetryExpirationTime. StatisticsSaveTime accepts 0 unchanged.
TEST_F(CloudConfigTest, TimingSettersClampAndTheDocumentGoesThroughThem) {
  const struct {
    const char* member;
    void (DynamicCloudConfig::*set)(float);
    float (DynamicCloudConfig::*get)() const;
    float value;
    float stored;
  } cases[] = {
      {"SaveDelay", &DynamicCloudConfig::SetSaveDelay, &DynamicCloudConfig::SaveDelay, 0.0f, 1.0f},
      {"SaveDelay", &DynamicCloudConfig::SetSaveDelay, &DynamicCloudConfig::SaveDelay, 45.0f, 30.0f},
      {"SaveDelay", &DynamicCloudConfig::SetSaveDelay, &DynamicCloudConfig::SaveDelay, 12.5f, 12.5f},
      {"RegularGameplaySaveTime", &DynamicCloudConfig::SetRegularGameplaySaveTime,
       &DynamicCloudConfig::RegularGameplaySaveTime, 5.0f, 10.0f},
      {"RegularGameplaySaveTime", &DynamicCloudConfig::SetRegularGameplaySaveTime,
       &DynamicCloudConfig::RegularGameplaySaveTime, 301.0f, 300.0f},
      {"SaveRetryExpirationTime", &DynamicCloudConfig::SetSaveRetryExpirationTime,
       &DynamicCloudConfig::SaveRetryExpirationTime, 0.0f, 30.0f},
      {"SaveRetryExpirationTime", &DynamicCloudConfig::SetSaveRetryExpirationTime,
       &DynamicCloudConfig::SaveRetryExpirationTime, 5000.0f, 1200.0f},
      {"IAPSaveRetryExpirationTime", &DynamicCloudConfig::SetIAPSaveRetryExpirationTime,
       &DynamicCloudConfig::IAPSaveRetryExpirationTime, 600000.0f, 500000.0f},
      {"IAPSaveRetryExpirationTime", &DynamicCloudConfig::SetIAPSaveRetryExpirationTime,
       &DynamicCloudConfig::IAPSaveRetryExpirationTime, 10.0f, 300.0f},
      {"StatisticsSaveTime", &DynamicCloudConfig::SetStatisticsSaveTime,
       &DynamicCloudConfig::StatisticsSaveTime, 0.0f, 0.0f},
  };
  const common::DocumentConfig* document = common::DocumentConfigRegistry::Find(
      "Assets/CustomGameData/Resources/DataModule/Configs/DynamicCloudConfig");
  ASSERT_NE(document, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.member) + " " + std::to_string(c.value));
    DynamicCloudConfig set;
    (set.*c.set)(c.value);
    EXPECT_EQ((set.*c.get)(), c.stored);

    // A second, untouched object keeps the value stored by the setter from passing for the
    // document's result.
    DynamicCloudConfig read;
    text::Json object = text::Json::Object();
    // The value arrives as text, 45 as "45.000000", so it has to be converted before it can be
    // clamped to 30.
    object.Set(c.member, text::Json::String(std::to_string(c.value)));
    common::DocumentReader reader;
    ASSERT_TRUE(document->Read(read, &object, reader));
    EXPECT_EQ((read.*c.get)(), c.stored);
  }
}

// Connect is the master switch: without it the other three count as off whatever they hold. The
// split-test config also needs the global config, so the third row, with only global off, leaves
// just connect and save enabled. Save depends on connect and player alone.
TEST_F(CloudConfigTest, SwitchCombinationsDecideWhatIsEnabled) {
  const struct {
    Switches on;
    bool connect, global, abtest, save;
  } cases[] = {
      {{true, true, true, true}, true, true, true, true},
      {{false, true, true, true}, false, false, false, false},
      {{true, false, true, true}, true, false, false, true},
      {{true, true, false, false}, true, true, false, false},
      {{true, false, false, true}, true, false, false, true},
      {{false, false, false, false}, false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.on.connect << c.on.global << c.on.abtest << c.on.player);
    SetSwitches(c.on);
    EXPECT_EQ(Status().IsCloudConnectEnabled(), c.connect);
    EXPECT_EQ(Status().IsCloudGlobalConfigEnabled(), c.global);
    EXPECT_EQ(Status().IsCloudABTestConfigEnabled(), c.abtest);
    EXPECT_EQ(Status().IsCloudSaveEnabled(), c.save);
    // Offline play counts as connected; online it needs a signed-in client.
    EXPECT_EQ(Status().GetIsConnected(), !c.connect);
  }
}

// The expected values mirror the shipped data, so a changed default there has to be matched here.
TEST_F(CloudConfigTest, ShippedConfigurationsHoldTheDefaultsWithEverySwitchOn) {
  CloudConfig* config = CloudConfigManager::Instance()->Config();
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->mode, CloudMode::Development);
  EXPECT_EQ(config->packetTimeouts, (std::vector<int>{12, 12, 12}));
  EXPECT_EQ(config->shortPacketTimeouts, (std::vector<int>{4, 4}));
  EXPECT_EQ(config->authenticationPacketTimeout, 25);
  EXPECT_EQ(config->maxResetProfileAttempts, 2);
  EXPECT_EQ(text::Json::Parse(config->globalConfigEntityACL).value["other"].AsInt(), 1);
  // The config must point at the data holder's own object; with a copy, switches changed through
  // SetSwitches would not reach code that reads them through the config.
  EXPECT_EQ(config->FeaturesConfig(), &Features());
  const CloudFeaturesConfig& f = Features();
  EXPECT_TRUE(f.enableCloudConnect && f.enableCloudGlobalConfig && f.enableCloudABTestConfig &&
              f.enableCloudPlayerData);
  const DynamicCloudConfig& t = Timing();
  // The shipped timings lie inside the setters' ranges, for example 55 within 30 to 1200, so
  // passing them through the setters would not alter them.
  EXPECT_EQ(t.RegularGameplaySaveTime(), 30.0f);
  EXPECT_EQ(t.SaveDelay(), 10.0f);
  EXPECT_EQ(t.SaveRetryExpirationTime(), 55.0f);
  EXPECT_EQ(t.IAPSaveRetryExpirationTime(), 90000.0f);
  EXPECT_EQ(t.StatisticsSaveTime(), 900.0f);
  EXPECT_TRUE(t.SendStatistics());
  ASSERT_NE(GralDeveloperSettings::Instance(), nullptr);
  EXPECT_FALSE(GralDeveloperSettings::Instance()->DisconectOnFocusLostInEditor());
}

}  // namespace
}  // namespace orvane::cloud::test
