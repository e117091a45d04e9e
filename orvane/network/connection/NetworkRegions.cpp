/*
 * Edits and reads the room client's enabled regions, kept there as one bit per region, so no copy
 * is held here. Both setters end by clearing the stored best region, since it was chosen from the
 * previous set. Without a room client, the operations that need one log an error and change
 * nothing or give an empty or false answer.
 */
#include "orvane/network/connection/NetworkRegions.hpp"

#include "log/Log.hpp"
#include "rooms/Regions.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::network {

namespace {
rooms::RoomClient* Client(const char* operation) {
  rooms::RoomClient* client = rooms::RoomClient::Find();
  if (!client) logging::Error("network", "NetworkRegions::{}: this world runs no room client", operation);
  return client;
}
}  // namespace

void NetworkRegions::SetAvailableRegions(const std::vector<std::string>& regions) {
  rooms::RoomClient* client = Client("SetAvailableRegions");
  if (!client) return;
  // Starting from no regions makes the list exact: "eu" and "asia" take the bits from 0 to 1 and
  // then to 5. A repeated name changes nothing.
  client->SetEnabledRegions(0);
  std::string names;
  for (const std::string& region : regions) {
    SetRegionEnabled(region, true);
    // Names are added as given, so an unknown one shows in the log although it enables nothing.
    names += region;
    names += ", ";
  }
  // The separator after the last name gives way to the full stop (an empty
  // list loses the prefix's trailing blank and colon the same way).
  std::string line = "Available network regions set to: " + names;
  line.resize(line.size() - 2);
  logging::Info("network", "{}.", line);
  ClearStoredBestRegion();
}

void NetworkRegions::SetRegionEnabled(std::string_view region, bool enabled) {
  rooms::RoomClient* client = Client("SetRegionEnabled");
  if (!client) return;
  const std::uint32_t flag = rooms::Regions::Flag(region);
  const std::uint32_t set = client->EnabledRegions();
  // Other regions keep their bits: switching "asia" (4) off in 5 leaves 1. An unknown name has
  // flag 0 and leaves the set as it was.
  client->SetEnabledRegions(enabled ? set | flag : set & ~flag);
  ClearStoredBestRegion();
}

int NetworkRegions::GetRegionFlag(std::string_view region) {
  return static_cast<int>(rooms::Regions::Flag(region));
}

bool NetworkRegions::IsRegionEnabled(std::string_view region) {
  rooms::RoomClient* client = Client("IsRegionEnabled");
  const std::uint32_t flag = rooms::Regions::Flag(region);
  return client && flag != 0 && (client->EnabledRegions() & flag) != 0;
}

std::vector<std::string> NetworkRegions::GetEnabledRegions() {
  std::vector<std::string> names;
  rooms::RoomClient* client = Client("GetEnabledRegions");
  if (!client) return names;
  // The table sets the order, not the order of enabling.
  for (const rooms::Regions::Entry& e : rooms::Regions::kAll)
    if (client->EnabledRegions() & e.flag) names.emplace_back(e.name);
  return names;
}

void NetworkRegions::ClearStoredBestRegion() {
  if (rooms::RoomClient* client = Client("ClearStoredBestRegion")) client->ClearStoredBestRegion();
}

}  // namespace orvane::network
