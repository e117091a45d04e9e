/*
 * Checks the advert configs that the shared data holder serves and the switch that turns an ad
 * network off per device. The first test asks the holder for four config types and looks at values
 * adverts depend on, such as ids and URLs. The second builds its own device lists and changes the
 * platform and model of the current application. Both open a World::Scope before the first static
 * lookup, such as Instance() or Application::Current().
 */
#include <gtest/gtest.h>

#include "engine/core/World.hpp"
#include "engine/render/Application.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/game/adverts/AdsConfig.hpp"
#include "orvane/game/adverts/DisabledAdNetworkDevices.hpp"
#include "orvane/game/adverts/GlobalInHouseAdConfig.hpp"
#include "orvane/game/adverts/InHouseAdsParsableConfig.hpp"

namespace orvane::gralmok {
namespace {

TEST(ShippedAdvertConfigs, TheDataHolderHoldsAllFourWithUsableValues) {
  engine::World world;
  engine::World::Scope scope(world);
  common::CommonDataHolder& holder = *common::CommonDataHolder::Instance();
  const AdsConfig* ads = holder.GetConfig<AdsConfig>();
  ASSERT_NE(ads, nullptr);
  EXPECT_EQ(ads, holder.GetConfig<AdsConfig>());  // one object, which split tests change
  // The networks refuse an empty id.
  EXPECT_FALSE(ads->VireoAdsAndroidID.empty());
  const InHouseAdsParsableConfig* inHouse = holder.GetConfig<InHouseAdsParsableConfig>();
  ASSERT_NE(inHouse, nullptr);
  EXPECT_TRUE(inHouse->adsEnabled);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test; no
  // match gives npos.
  EXPECT_EQ(inHouse->configUrl.rfind("https://", 0), 0u);
  const GlobalInHouseAdConfig* global = holder.GetConfig<GlobalInHouseAdConfig>();
  ASSERT_NE(global, nullptr);
  EXPECT_FALSE(global->graphicsUrl.empty());
  const DisabledAdNetworkDevices* devices = holder.GetConfig<DisabledAdNetworkDevices>();
  ASSERT_NE(devices, nullptr);
  // An Android build switches no network off, whatever the lists hold.
  EXPECT_FALSE(devices->IsNetworkDisabled(AdNetwork::VireoAds));
  EXPECT_FALSE(devices->IsNetworkDisabled(AdNetwork::Admob));
}

TEST(ShippedAdvertConfigs, AnIPhoneOnANetworksListHasItOff) {
  engine::World world;
  engine::World::Scope scope(world);
  engine::Application::Current().platform = engine::RuntimePlatform::IPhone;
  engine::Application::Current().deviceModel = "iPhone5";
  DisabledAdNetworkDevices devices;
  devices.admobDisabledIOSDevices = {"iPhone4", "iPhone5"};
  EXPECT_TRUE(devices.IsNetworkDisabled(AdNetwork::Admob));
  // Only Admob's list was filled, so the match must not spill over to another network.
  EXPECT_FALSE(devices.IsNetworkDisabled(AdNetwork::VireoAds));
  EXPECT_FALSE(DisabledAdNetworkDevices::IsDeviceOnList({}, "iPhone5"));
}

}  // namespace
}  // namespace orvane::gralmok
