#pragma once
// The scene's part that team portals need, built in the current world: the
// two dens at ±300 on z, the teleports (a trip of one second), the portals of
// both teams (an opening of three seconds, portals that take a second to
// appear) and the heads-up portal buttons.
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Button.hpp"
#include "orvane/game/animals/SpawnController.hpp"
#include "orvane/game/network/NetworkTeamPortalController.hpp"
#include "orvane/game/teams/OpenTeamPortalButton.hpp"
#include "orvane/game/teams/TeamPortalButtonsMediator.hpp"
#include "orvane/game/teams/TeamPortalController.hpp"
#include "orvane/game/teams/TeamPortalMediator.hpp"
#include "orvane/game/teams/TeamSpawnController.hpp"
#include "orvane/game/teams/TeleportController.hpp"
#include "orvane/game/teams/UseTeamPortalButton.hpp"
#include "rooms/NetworkViewComponent.hpp"

namespace orvane::gralmok::portalstest {

constexpr glm::vec3 kRedDen{0.0f, 0.0f, -300.0f};
constexpr glm::vec3 kBlueDen{0.0f, 0.0f, 300.0f};

// `settings` sees the portal controller before it starts.
template <class Settings>
void BuildPortalScene(Settings&& settings) {
  for (auto [team, at] : {std::pair{Team::red, kRedDen}, std::pair{Team::blue, kBlueDen}}) {
    engine::Object* den = engine::Object::Create("Den");
    den->GetTransform().SetPosition(at);
    den->AddComponent<SpawnController>();
    den->AddComponent<TeamSpawnController>()->team = team;
  }
  auto* teleports = engine::Object::Create("Teleports")->AddComponent<TeleportController>();
  teleports->denTeleportAction = "Actions/TeleportToSpawnArea";
  teleports->alphaTeleportAction = "Actions/TeleportToSpawnArea";
  engine::Object* o = engine::Object::Create("Portals");
  o->SetActive(false);
  o->AddComponent<rooms::NetworkViewComponent>()->viewId = 3;
  auto* portals = o->AddComponent<TeamPortalController>();
  portals->openPortalActionPrefab = "Actions/OpenTeamPortal";
  portals->teamPortalPrefabs = {engine::AssetRef<engine::Template>("Teams/TeamPortalRed"),
                                engine::AssetRef<engine::Template>("Teams/TeamPortalBlue")};
  settings(*portals);
  o->AddComponent<TeamPortalMediator>();
  o->AddComponent<NetworkTeamPortalController>();
  o->SetActive(true);

  engine::Object* hud = engine::Object::Create("Hud");
  hud->SetActive(false);
  auto* buttons = hud->AddComponent<TeamPortalButtonsMediator>();
  engine::Object* open = engine::Object::Create("Open");
  auto* openButton = open->AddComponent<OpenTeamPortalButton>();
  openButton->button = open->AddComponent<engine::ui::Button>();
  buttons->openPortalButton = openButton;
  engine::Object* use = engine::Object::Create("Use");
  auto* useButton = use->AddComponent<UseTeamPortalButton>();
  useButton->button = use->AddComponent<engine::ui::Button>();
  buttons->usePortalButton = useButton;
  hud->SetActive(true);
}

inline void BuildPortalScene() {
  BuildPortalScene([](TeamPortalController&) {});
}

}  // namespace orvane::gralmok::portalstest
