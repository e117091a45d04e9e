#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/characters/SpecificCharacterData.hpp"
#include "orvane/game/progression/PlayerInitRecord.hpp"

namespace engine {
class Template;
}

namespace rooms {
class RoomClient;
struct Player;
}  // namespace rooms

namespace orvane::common {
class CharacterCache;
}

namespace orvane::gralmok {

// The player set-up of the gameplay scene: the local player's character,
// once it is registered (and again whenever another takes its place), is
// handed to the scene's character input and gives the camera its Camera
// handle. The other players' characters are built from their announcements,
// one per networked view.
class PlayerInitManager : public engine::Component {
 public:
  static constexpr std::uint8_t kPlayerInitEventCode = 1;

  void OnStart() override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  void SetUpPlayer(common::CharacterCache* player);

  // The local player's character at the origin, named "Player", bound to the
  // save's main progression and announced to the room (event 1). It is set
  // up for input, camera and synchronisation once registered. Null, logged,
  // when the player data has no character template.
  virtual common::CharacterCache* InitializeMyPlayer();

  // A character of the template at the position with its networked view set,
  // built inactive and switched on by the caller once it is set up.
  common::CharacterCache* SpawnCharacter(int ownerId, int viewId, const glm::vec3& position,
                                         const engine::Template& characterTemplate, bool mine);
  // Null when a character already has the announced view, or (in a room)
  // when its owner is no longer there.
  common::CharacterCache* InitializeOtherPlayer(const PlayerInitRecord& record);
  // Player announcements only; a record cut short is dropped (logged).
  void OnNetworkEvent(std::uint8_t code, std::span<const std::uint8_t> content, int senderId);
  // The player or animal character of a networked view, or null.
  common::CharacterCache* FindCharacterByViewID(int viewId) const;
  // A player who leaves the room takes its character along.
  void RemoveCharacterOf(const rooms::Player& player);

  // What every player's character is built from (model, sizes, sounds,
  // animation speeds): given to each spawned character once it is switched
  // on, so the components that follow the data have subscribed.
  engine::AssetRef<common::SpecificCharacterData> characterData{std::string("Characters/PlayerData")};

 protected:
  // The local player's start from that character template: every step but
  // the choice of template.
  common::CharacterCache* InitializeMyPlayerFrom(const engine::Template& characterTemplate);
  // The player data's character template; null, logged, when it has none.
  const engine::Template* MainCharacterTemplate() const;

 private:
  void ListenToRoom();
  void InitializeCharacterData(common::CharacterCache* character) const;

  engine::CallbackId addedId_ = 0;
  rooms::RoomClient* client_ = nullptr;
  int eventHandlerId_ = 0;
  // Built but not registered yet (registration comes at the end of the frame).
  std::vector<engine::Ref<common::CharacterCache>> spawned_;

  ENGINE_FIELDS(PlayerInitManager, characterData)
};

}  // namespace orvane::gralmok
