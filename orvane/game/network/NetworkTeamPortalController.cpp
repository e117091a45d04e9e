/*
 * Keeps the team portals of a room in step by two routes. The start and the interruption of an
 * opening go out as remote calls carrying a view id, and the receivers replay them on their own
 * TeamPortalController. A completed opening is stored as three room properties, which
 * OpenPortalFromRoom turns into a portal both at creation and on a change notification. The stored
 * time is server time, so a phone can work out how long ago the portal opened. Remote-call
 * handlers last from creation to destruction, event subscriptions from enabling to disabling.
 */
#include "orvane/game/network/NetworkTeamPortalController.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "log/Log.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/game/teams/TeamPortalController.hpp"
#include "orvane/network/CharacterIdLookup.hpp"
#include "orvane/network/connection/NetworkCallbacks.hpp"
#include "orvane/network/connection/TeamProperty.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(NetworkTeamPortalController);

namespace {
constexpr const char* kPortalTag = "network";

// Joins prefix and team name with no separator, so OnRoomPropertiesChanged gets the name back by
// cutting off the prefix length.
std::string Key(std::string_view prefix, Team team) {
  std::string key(prefix);
  key += engine::EnumName(team);
  return key;
}

// A team by its name, whatever the letter case.
std::optional<Team> TeamNamed(std::string_view name) {
  for (Team team : {Team::none, Team::red, Team::blue}) {
    const std::string_view known = engine::EnumName(team);
    // The sizes are compared first because this form of std::equal reads as many characters from
    // name as known has.
    if (known.size() == name.size() &&
        std::equal(known.begin(), known.end(), name.begin(), [](char a, char b) {
          // std::tolower is undefined for negative values other than EOF, and a plain char may be
          // negative, hence the casts.
          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        }))
      return team;
  }
  return std::nullopt;
}
}  // namespace

void NetworkTeamPortalController::OnCreate() {
  NetworkBehaviour::OnCreate();
  TeamPortalController* portals = engine::FindFirst<TeamPortalController>();
  // Instance() is asked only when FindFirst finds no controller.
  portalController_ = engine::Ref<TeamPortalController>(portals ? portals : TeamPortalController::Instance());
  if (rooms::NetworkViewComponent* view = View()) {
    view->View().AddRpc(kPortalOpenStartRPC, [this](const rooms::Value::Array& args,
                                                    const rooms::MessageInfo&) { PortalOpenStartRPC(args); });
    view->View().AddRpc(
        kInterruptPortalOpenRPC,
        [this](const rooms::Value::Array& args, const rooms::MessageInfo&) { InterruptPortalOpenRPC(args); });
  }
  // Portals recorded before this component existed were announced before it could listen, so their
  // records are read here. A team without a record is passed over.
  for (Team team : portalController_->ActiveTeams()) OpenPortalFromRoom(team);
}

void NetworkTeamPortalController::OnDestroy() {
  if (rooms::NetworkViewComponent* view = View()) {
    view->View().RemoveRpc(kPortalOpenStartRPC);
    view->View().RemoveRpc(kInterruptPortalOpenRPC);
  }
  NetworkBehaviour::OnDestroy();
}

void NetworkTeamPortalController::OnEnable() {
  if (TeamPortalController* portals = portalController_.Get()) {
    portals->PortalOpeningStarted.Add(this, &NetworkTeamPortalController::OnPortalOpeningStarted);
    portals->PortalOpeningInterrupted.Add(this, &NetworkTeamPortalController::OnPortalOpeningInterrupted);
    portals->PortalOpeningCompleted.Add(this, &NetworkTeamPortalController::OnPortalOpened);
  }
  network::NetworkCallbacks::Instance()->RoomPropertiesChanged.Add(
      this, &NetworkTeamPortalController::OnRoomPropertiesChanged);
}

void NetworkTeamPortalController::OnDisable() {
  if (TeamPortalController* portals = portalController_.Get()) {
    portals->PortalOpeningStarted.RemoveOwner(this);
    portals->PortalOpeningInterrupted.RemoveOwner(this);
    portals->PortalOpeningCompleted.RemoveOwner(this);
  }
  if (network::NetworkCallbacks::hasInstance())
    network::NetworkCallbacks::Instance()->RoomPropertiesChanged.RemoveOwner(this);
}

void NetworkTeamPortalController::SendAboutLocalPlayer(const char* method,
                                                       common::CharacterCache* character) {
  rooms::NetworkViewComponent* view = View();
  // Only the local player's events go out. If replaying a call raises the same event on a
  // receiving phone, the character is not that phone's local player, so nothing is sent back.
  if (!view || !character || character != common::CharacterCaches::Instance()->GetPlayerCache()) return;
  view->View().Rpc(method, rooms::RpcTarget::Others,
                   {rooms::Value(std::int32_t{network::CharacterIdLookup::GetViewId(character)})});
}

void NetworkTeamPortalController::OnPortalOpeningStarted(common::CharacterCache* character) {
  SendAboutLocalPlayer(kPortalOpenStartRPC, character);
}

void NetworkTeamPortalController::OnPortalOpeningInterrupted(common::CharacterCache* character) {
  SendAboutLocalPlayer(kInterruptPortalOpenRPC, character);
}

void NetworkTeamPortalController::OnPortalOpened(common::CharacterCache* character) {
  rooms::RoomClient* client = rooms::RoomClient::Find(GetWorld());
  // The same filter as for the remote calls: of all the phones that see the opening complete, only
  // the opener's writes the record.
  if (!client || !character || character != common::CharacterCaches::Instance()->GetPlayerCache()) return;
  const Team team = network::TeamProperty::GetTeam(character);
  const engine::Transform& t = character->GetTransform();
  rooms::PropertyTable props;
  // The three values go out in one call because OpenPortalFromRoom refuses a record with a part
  // missing. It reads the time as a double and the other two as vectors, so the types must stay as
  // they are.
  props.Set(Key(kOpenTimeKey, team), rooms::Value(client->ServerTime()));
  props.Set(Key(kPositionKey, team), rooms::Value(t.Position()));
  props.Set(Key(kDirectionKey, team), rooms::Value(t.Forward()));
  client->SetRoomProperties(props);
}

void NetworkTeamPortalController::OnRoomPropertiesChanged(const rooms::PropertyTable& changed) {
  for (const rooms::PropertyTable::Entry& e : changed) {
    // Only the open time triggers an opening. Position and direction are not looked for among the
    // changes, since OpenPortalFromRoom reads them from the room.
    if (!e.key.starts_with(kOpenTimeKey)) continue;
    const std::optional<Team> team = TeamNamed(std::string_view(e.key).substr(kOpenTimeKey.size()));
    if (!team) {
      logging::Warn(kPortalTag, "room property {} names no team; ignored", e.key);
      return;
    }
    OpenPortalFromRoom(*team);
    return;
  }
}

void NetworkTeamPortalController::OpenPortalFromRoom(Team team) {
  const rooms::RoomClient* client = rooms::RoomClient::Find(GetWorld());
  const rooms::Room* room = client ? client->CurrentRoom() : nullptr;
  TeamPortalController* portals = portalController_.Get();
  if (!room || !portals) return;
  const rooms::Value* openTime = room->properties.Find(Key(kOpenTimeKey, team));
  // No open time means there is no record for this team, which is normal and not logged. An open
  // time without its other parts is logged below.
  if (!openTime) return;
  // Gives null both for a missing property and for one of another type, so a single test covers
  // the two cases.
  auto stored = [&](std::string_view prefix) -> const glm::vec3* {
    const rooms::Value* v = room->properties.Find(Key(prefix, team));
    return v ? v->As<glm::vec3>() : nullptr;
  };
  const double* at = openTime->As<double>();
  const glm::vec3* position = stored(kPositionKey);
  const glm::vec3* direction = stored(kDirectionKey);
  if (!at || !position || !direction) {
    logging::Warn(kPortalTag, "the open portal of team {} in the room properties is incomplete; not opened",
                  engine::EnumName(team));
    return;
  }
  // The subtraction is done in double and only the difference becomes a float, so a large server
  // time costs no precision. A portal opened at 1000.0 and read at 1012.5 gives 12.5.
  const auto elapsed = static_cast<float>(client->ServerTime() - *at);
  // A portal already closed still hands its team what is left of the
  // cooldown, so its leader cannot open again early; past the cooldown the
  // record means nothing more.
  if (elapsed < 0.0f || elapsed >= portals->Cooldown()) return;
  portals->OpenActualPortal(team, *position, *direction, nullptr, elapsed);
}

// Null stands for a malformed call, which is logged, as well as for a view id that finds no
// character. The two callers do nothing in either case.
common::CharacterCache* NetworkTeamPortalController::CharacterOfCall(const char* method,
                                                                     const rooms::Value::Array& args) {
  const std::int32_t* viewId = args.size() == 1 ? args[0].As<std::int32_t>() : nullptr;
  if (!viewId) {
    logging::Warn(kPortalTag, "{} with {} arguments of the wrong kinds; dropped", method, args.size());
    return nullptr;
  }
  return network::CharacterIdLookup::FindByViewId(*viewId);
}

// Replays only the opening phase. If it runs to completion here, OnPortalOpened ignores it,
// because the character is not the local player, and the portal itself comes from the room
// properties.
void NetworkTeamPortalController::PortalOpenStartRPC(const rooms::Value::Array& args) {
  common::CharacterCache* character = CharacterOfCall(kPortalOpenStartRPC, args);
  if (TeamPortalController* portals = portalController_.Get(); portals && character)
    portals->OpenPortalAction(character);
}

void NetworkTeamPortalController::InterruptPortalOpenRPC(const rooms::Value::Array& args) {
  common::CharacterCache* character = CharacterOfCall(kInterruptPortalOpenRPC, args);
  if (TeamPortalController* portals = portalController_.Get(); portals && character)
    portals->InterruptPortalOpening(character);
}

}  // namespace orvane::gralmok
