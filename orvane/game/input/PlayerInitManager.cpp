/*
 * Builds the players' characters and connects the local one to the scene. The local path spawns an
 * inactive character, binds it to the save, announces it to the room as a byte record and then
 * activates it; its registration in CharacterCaches later leads to SetUpPlayer, which connects
 * input, camera and network groups. The remote path turns a received record into a character with
 * the recorded owner and view id. Both go through SpawnCharacter, and spawned_ covers the time
 * until the registry lists a new character.
 */
#include "orvane/game/input/PlayerInitManager.hpp"

#include "engine/core/Object.hpp"
#include "engine/data/Template.hpp"
#include "log/Log.hpp"
#include "orvane/common/cameras/CameraController.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/common/characters/CharacterCaches.hpp"
#include "orvane/common/characters/CharacterInitializer.hpp"
#include "orvane/common/characters/HandleController.hpp"
#include "orvane/common/characters/IMovementController.hpp"
#include "orvane/game/config/GameConfigManager.hpp"
#include "orvane/game/input/CharacterInputController.hpp"
#include "orvane/game/progression/PlayerDataHolder.hpp"
#include "orvane/game/progression/PlayerInfo.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/teams/CharacterRelation.hpp"
#include "orvane/network/NetworkPlayerLowRateSync.hpp"
#include "orvane/network/PlayerGroupManager.hpp"
#include "orvane/network/connection/NetworkCallbacks.hpp"
#include "rooms/NetworkViewComponent.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(PlayerInitManager);
ENGINE_TYPE(PlayerInitManager);

void PlayerInitManager::OnStart() {
  auto* registry = common::CharacterCaches::Instance();
  addedId_ = registry->OnMyCacheAdded.Add(this, &PlayerInitManager::SetUpPlayer);
  // The callback tells only of later arrivals, so a player registered before this start is set up
  // here.
  if (common::CharacterCache* player = registry->GetPlayerCache()) SetUpPlayer(player);
}

void PlayerInitManager::OnDestroy() {
  // When the world is torn down the registry may go first, so its existence is asked before the
  // callback is removed.
  if (common::CharacterCaches::hasInstance())
    common::CharacterCaches::Instance()->OnMyCacheAdded.Remove(addedId_);
}

void PlayerInitManager::OnEnable() {
  ListenToRoom();
  if (network::NetworkCallbacks::hasInstance())
    network::NetworkCallbacks::Instance()->PlayerDisconnected.Add(this,
                                                                  &PlayerInitManager::RemoveCharacterOf);
}

void PlayerInitManager::OnDisable() {
  if (network::NetworkCallbacks::hasInstance())
    network::NetworkCallbacks::Instance()->PlayerDisconnected.RemoveOwner(this);
  // The client may be gone already when the world is torn down.
  if (client_ && rooms::RoomClient::Find(GetWorld()) == client_) client_->RemoveEventHandler(eventHandlerId_);
  // InitializeMyPlayerFrom looks the client up afresh when this is null, so no old pointer is used
  // while the component is disabled.
  client_ = nullptr;
}

// The room client may appear only after this component is enabled, so the search is repeated each
// frame until it succeeds. Once client_ is set it stops, which keeps a second event handler from
// being added.
void PlayerInitManager::OnFrame() {
  if (!client_) ListenToRoom();
}

void PlayerInitManager::ListenToRoom() {
  client_ = rooms::RoomClient::Find(GetWorld());
  if (!client_) return;
  // The handler captures this component, which is why OnDisable has to remove it by the id kept
  // here. Events with other codes pass through it too and are ignored, and only a byte payload
  // goes on to OnNetworkEvent.
  eventHandlerId_ =
      client_->AddEventHandler([this](std::uint8_t code, const rooms::Value& content, int sender) {
        if (code != kPlayerInitEventCode) return;
        if (const auto* bytes = content.As<rooms::Bytes>()) {
          OnNetworkEvent(code, *bytes, sender);
        } else {
          logging::Warn("progression", "PlayerInitManager: a player announcement of kind {} dropped",
                        static_cast<int>(content.Kind()));
        }
      });
}

const engine::Template* PlayerInitManager::MainCharacterTemplate() const {
  const engine::Template* characterTemplate =
      GameConfigManager::Instance()->Get<PlayerDataHolder>().MainCharacterTemplate();
  if (!characterTemplate)
    logging::Error("progression", "PlayerInitManager: the player data has no character template");
  return characterTemplate;
}

common::CharacterCache* PlayerInitManager::InitializeMyPlayer() {
  const engine::Template* characterTemplate = MainCharacterTemplate();
  return characterTemplate ? InitializeMyPlayerFrom(*characterTemplate) : nullptr;
}

common::CharacterCache* PlayerInitManager::InitializeMyPlayerFrom(const engine::Template& characterTemplate) {
  rooms::RoomClient* client = client_ ? client_ : rooms::RoomClient::Find(GetWorld());
  const bool inRoom = client && client->InRoom();
  // The id is taken before the spawn because the view and the announcement must carry the same
  // one. Outside a room it stays 0, and SpawnCharacter then lets the view take an id of its own
  // once there is a room.
  const int viewId = inRoom ? client->AllocateViewId() : 0;
  const int owner = inRoom ? client->LocalActor() : 0;
  common::CharacterCache* cache = SpawnCharacter(owner, viewId, glm::vec3(0.0f), characterTemplate, true);
  if (!cache) return nullptr;
  cache->GetObject().SetName("Player");
  PlayerRPGController& controller = PlayerSaveManager::Instance()->GetMainPlayerRPGController();
  if (auto* info = cache->GetComponent<PlayerInfo>()) info->Initialize(&controller);
  const PlayerSetup* setup = controller.GetPlayerSetup();
  if (client && setup) client->SetNickname(setup->Name());

  if (inRoom) {
    PlayerInitRecord record;
    record.ownerId = owner;
    record.viewId = viewId;
    record.position = cache->GetTransform().Position();
    if (setup) {
      record.name = setup->Name();
      record.gender = setup->Gender();
      record.skin = setup->SelectedSkin();
    }
    // The buffer is sized once the fields are filled in; without a player set-up, name, gender and
    // skin keep the record's defaults. If Write fails nothing is announced, but the local
    // character still starts.
    rooms::Bytes bytes(record.Size());
    if (record.Write(bytes, 0))
      client->RaiseEvent(kPlayerInitEventCode, rooms::Value(std::move(bytes)), {}, true);
  }
  // Everything the character's start hooks may read, such as the view, the layer and the player's
  // information, has been set by now. Activating earlier would run them on a half-prepared
  // character.
  cache->GetObject().SetActive(true);
  InitializeCharacterData(cache);
  return cache;
}

void PlayerInitManager::InitializeCharacterData(common::CharacterCache* character) const {
  auto* initializer = character->GetComponent<common::CharacterInitializer>();
  // Data the character already has wins, so a template that brings its own, as a bot's may, is not
  // overwritten with characterData.
  if (!initializer || initializer->CharacterData()) return;
  const std::shared_ptr<common::SpecificCharacterData> data = characterData.Shared();
  if (!data) {
    logging::Error("progression", "PlayerInitManager: no player character data at \"{}\"; {} keeps no model",
                   characterData.Path(), character->Name());
    return;
  }
  initializer->Initialize(data);
}

void PlayerInitManager::SetUpPlayer(common::CharacterCache* player) {
  // The registry callback and OnStart both lead here. The steps below are independent of one
  // another: a scene without a character input or a camera handle still gets the network part.
  if (!player || !player->IsPlayer()) return;
  if (auto* input = engine::FindFirst<CharacterInputController>()) input->SetCharacterCache(player);
  auto* handles = player->GetCachedComponent<common::HandleController>();
  engine::Transform* cameraHandle = handles ? handles->GetHandle(common::HandleType::Camera) : nullptr;
  auto* camera = common::CameraController::FindActive();
  if (camera && cameraHandle) camera->ChangeTarget(cameraHandle, true);
  // The player sends and receives in the groups around it from now on.
  if (network::PlayerGroupManager::hasInstance()) network::PlayerGroupManager::Instance()->SetPlayer(player);
  // Its position also reaches the phones that have it switched off.
  if (network::NetworkPlayerLowRateSync::hasInstance())
    network::NetworkPlayerLowRateSync::Instance()->SetLocalPlayer(player);
}

common::CharacterCache* PlayerInitManager::FindCharacterByViewID(int viewId) const {
  auto hasView = [viewId](common::CharacterCache* c) {
    const auto* view = c ? c->GetCachedComponent<rooms::NetworkViewComponent>() : nullptr;
    return view && view->ViewID() == viewId;
  };
  auto* registry = common::CharacterCaches::Instance();
  for (auto* list : {&registry->PlayerCaches(), &registry->NPCCaches()})
    for (common::CharacterCache* c : *list)
      if (hasView(c)) return c;
  // The registry lists a character only some time after its spawn. Without this second pass, an
  // announcement repeated in the meantime would build a second character for the same view.
  for (const auto& ref : spawned_)
    if (hasView(ref.Get())) return ref.Get();
  return nullptr;
}

// By the time the room reports the leave, the character's view has fallen
// to the room (owner 0: the master's to run, its own character as the
// master sees it), so it is found by the player whose range its id is of.
// Left standing, animals would chase it and be handed to nobody.
void PlayerInitManager::RemoveCharacterOf(const rooms::Player& player) {
  auto madeBy = [&player](common::CharacterCache* c) {
    const auto* view = c ? c->GetCachedComponent<rooms::NetworkViewComponent>() : nullptr;
    // An id of 0 belongs to a character made outside a room, so it is ruled out before its creator
    // is compared with the player who left.
    return view && view->ViewID() > 0 && view->View().CreatorActor() == player.actorNumber;
  };
  for (common::CharacterCache* c : common::CharacterCaches::Instance()->PlayerCaches())
    if (madeBy(c)) engine::Destroy(&c->GetObject());
  for (const auto& ref : spawned_)
    if (madeBy(ref.Get())) engine::Destroy(&ref.Get()->GetObject());
}

// Returns the character inactive and without a parent, with view, owner, layer and position set;
// the caller adds the player's information and then switches it on. Null when the template cannot
// be instantiated or has no CharacterCache on its root object.
common::CharacterCache* PlayerInitManager::SpawnCharacter(int ownerId, int viewId, const glm::vec3& position,
                                                          const engine::Template& characterTemplate,
                                                          bool mine) {
  // Under an inactive holder no hook runs before the view and the player's
  // information are set.
  engine::Object* holder = engine::Object::Create("Spawning");
  holder->SetActive(false);
  engine::Object* o = engine::Instantiate(characterTemplate, &holder->GetTransform());
  auto* cache = o ? o->GetComponent<common::CharacterCache>() : nullptr;
  if (!cache) {
    // The instance is the holder's child, so a half-built character goes with it.
    engine::DestroyImmediate(holder);
    return nullptr;
  }
  auto* view = o->GetComponent<rooms::NetworkViewComponent>();
  if (!view) view = o->AddComponent<rooms::NetworkViewComponent>();
  // Only this device's own character, when no id is given, takes one of its
  // own range in the room; the others keep the id and owner they come with.
  view->allocateInRoom = mine && viewId == 0;
  view->viewId = viewId;
  view->SetOwner(ownerId);
  // The view knows its client only once active, so it cannot tell yet that
  // this device's own character is its own.
  if (mine) {
    // An unknown layer name gives a negative number, and the character then keeps the layer of its
    // template.
    const int layer = o->GetWorld().Layers().NameToLayer(CharacterRelation::kPlayerLayer);
    if (layer >= 0) o->SetLayer(layer);
  } else {
    CharacterRelation::ApplyRelationLayer(cache);
  }
  // The order matters. The character is switched off itself before it leaves the inactive holder,
  // or detaching it would make it active and run its hooks before the caller is done. The holder
  // is destroyed only after that, or it would take the character along.
  o->SetActive(false);
  o->GetTransform().SetParent(nullptr, false);
  o->GetTransform().SetPosition(position);
  engine::DestroyImmediate(holder);
  // Recorded at once, so that lookups by view find the character before it is registered. The
  // entry stays after registration and is swept out by InitializeOtherPlayer once the character is
  // gone.
  spawned_.emplace_back(cache);
  return cache;
}

common::CharacterCache* PlayerInitManager::InitializeOtherPlayer(const PlayerInitRecord& record) {
  // Sweeping here keeps the list from growing as players come and go.
  std::erase_if(spawned_, [](const engine::Ref<common::CharacterCache>& r) { return r.Get() == nullptr; });
  if (FindCharacterByViewID(record.viewId)) return nullptr;
  // An announcement that arrives after its player left makes no character.
  if (client_ && client_->InRoom() && !client_->FindPlayer(record.ownerId)) return nullptr;
  const engine::Template* characterTemplate = MainCharacterTemplate();
  if (!characterTemplate) return nullptr;
  common::CharacterCache* cache =
      SpawnCharacter(record.ownerId, record.viewId, record.position, *characterTemplate, false);
  if (!cache) return nullptr;
  if (auto* info = cache->GetComponent<PlayerInfo>())
    info->InitializeRemote(record.name, record.gender, record.skin);
  cache->GetObject().SetActive(true);
  InitializeCharacterData(cache);
  // Another player owns this character, so this device's movement controller must not drive it.
  // The interface is not itself a component, hence the cast; it gives null, and nothing is done,
  // when the character has no such controller.
  if (auto* movement =
          dynamic_cast<engine::Component*>(cache->GetCachedComponent<common::IMovementController>()))
    movement->SetEnabled(false);
  return cache;
}

void PlayerInitManager::OnNetworkEvent(std::uint8_t code, std::span<const std::uint8_t> content,
                                       int /*senderId*/) {
  // The room handler has already tested the code, but this method is public and tests it again for
  // direct callers.
  if (code != kPlayerInitEventCode) return;
  if (const auto record = PlayerInitRecord::Read(content, 0)) InitializeOtherPlayer(*record);
}

}  // namespace orvane::gralmok
