#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/game/progression/PlayerInitRecord.hpp"

namespace engine {
class Template;
}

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

  void SetUpPlayer(common::CharacterCache* player);

  // A character of the template at the position with its networked view set,
  // built inactive and switched on by the caller once it is set up.
  common::CharacterCache* SpawnCharacter(int ownerId, int viewId, const glm::vec3& position,
                                         const engine::Template& characterTemplate, bool mine);
  // Null when a character already has the announced view.
  common::CharacterCache* InitializeOtherPlayer(const PlayerInitRecord& record);
  // Player announcements only; a record cut short is dropped (logged).
  void OnNetworkEvent(std::uint8_t code, std::span<const std::uint8_t> content, int senderId);
  // The player or animal character of a networked view, or null.
  common::CharacterCache* FindCharacterByViewID(int viewId) const;

 private:
  engine::CallbackId addedId_ = 0;
  // Built but not registered yet (registration comes at the end of the frame).
  std::vector<engine::Ref<common::CharacterCache>> spawned_;

  ENGINE_FIELDS(PlayerInitManager)
};

}  // namespace orvane::gralmok
