/*
 * Checks how region names become the bit mask of enabled regions in the room client, and how they
 * are read back. The calls work on the client attached to the world in scope, so each test
 * attaches one first.
 */
#include <gtest/gtest.h>

#include "engine/core/World.hpp"
#include "log/CaptureSink.hpp"
#include "orvane/network/connection/NetworkRegions.hpp"
#include "rooms/RoomClient.hpp"
#include "rooms/SettingsStore.hpp"

namespace orvane::network {
namespace {

TEST(NetworkRegions, SetAvailableRegionsEnablesExactlyTheKnownNames) {
  struct Case {
    std::vector<std::string> names;
    std::uint32_t bits;
    const char* line;
  };
  // Each known name adds its bit: eu 1 and jp 8 make 9. "mars" adds none but still appears in the
  // log line, which repeats the names as given.
  const Case cases[] = {
      {{"eu", "jp"}, 1 | 8, "Available network regions set to: eu, jp."},
      {{"cae", "mars"}, 128, "Available network regions set to: cae, mars."},
      {{}, 0, "Available network regions set to."},
  };
  for (const Case& c : cases) {
    engine::World world;
    engine::World::Scope scope(world);
    // Declared before the client, which holds a pointer to it, and so destroyed after it.
    rooms::MemorySettingsStore settings;
    rooms::ClientDef def;
    def.settings = &settings;
    rooms::RoomClient client(def);
    client.AttachToWorld(world);
    // Stored beforehand to show that setting the regions also forgets the remembered best one.
    settings.SetString(def.bestRegionKey, "us");
    logging::Capture capture;
    NetworkRegions::SetAvailableRegions(c.names);
    EXPECT_EQ(client.EnabledRegions(), c.bits) << c.line;
    EXPECT_TRUE(capture.Contains(c.line)) << c.line;
    EXPECT_FALSE(client.StoredBestRegion()) << c.line;
  }
}

TEST(NetworkRegions, OneRegionAtATime) {
  engine::World world;
  engine::World::Scope scope(world);
  rooms::RoomClient client;
  client.AttachToWorld(world);
  NetworkRegions::SetAvailableRegions({"eu", "us", "asia"});
  NetworkRegions::SetRegionEnabled("us", false);
  // An unknown name is ignored, and names are case-sensitive: "EU" has no flag.
  NetworkRegions::SetRegionEnabled("nowhere", true);
  EXPECT_EQ(NetworkRegions::GetEnabledRegions(), (std::vector<std::string>{"eu", "asia"}));
  EXPECT_TRUE(NetworkRegions::IsRegionEnabled("asia"));
  EXPECT_FALSE(NetworkRegions::IsRegionEnabled("us"));
  EXPECT_FALSE(NetworkRegions::IsRegionEnabled("nowhere"));
  EXPECT_EQ(NetworkRegions::GetRegionFlag("usw"), 32);
  EXPECT_EQ(NetworkRegions::GetRegionFlag("EU"), 0);
}

}  // namespace
}  // namespace orvane::network
