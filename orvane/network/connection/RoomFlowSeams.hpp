#pragma once
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "orvane/game/config/GameMode.hpp"
#include "orvane/game/config/RoomDifficulty.hpp"
#include "orvane/network/connection/RoomErrorKind.hpp"

namespace orvane::network {

// What the room flow asks of the game around it. Each is provided by a later
// layer through a Seam (the game mode and the gameplay scene by the game
// flow, the level by progression, the room difficulties by teams, the popups
// by the interface); the flow falls back where one is missing.

class IGameModeSource {
 public:
  virtual ~IGameModeSource() = default;
  // The mode of the game being entered.
  virtual gralmok::GameMode CurrentGameMode() = 0;
};

class IMainPlayerLevel {
 public:
  virtual ~IMainPlayerLevel() = default;
  virtual int MainPlayerLevel() = 0;
};

class IRoomDifficulties {
 public:
  virtual ~IRoomDifficulties() = default;
  // The ids of the mode's difficulties that the level and region admit, in
  // configuration order.
  virtual std::vector<int> GetActiveRoomDifficulties(gralmok::GameMode mode, int level,
                                                     std::string_view region) = 0;
  // One admitted id by weight; when none is admitted, one the player's kind
  // (flagged by the save-integrity check or not) may have; -1 when none.
  virtual int PickRoomDifficultyForANewRoom(gralmok::GameMode mode, int level, std::string_view region) = 0;
  // The mode's whole list, unfiltered; it lives as long as the setup in use.
  virtual const std::vector<gralmok::RoomDifficulty>& GetRoomDifficultiesForMode(gralmok::GameMode mode,
                                                                                 std::string_view region) = 0;
};

class IGameplaySceneLoader {
 public:
  virtual ~IGameplaySceneLoader() = default;
  virtual void LoadGameplayScene() = 0;
};

class INetworkErrorPopups {
 public:
  using Action = std::function<void()>;
  virtual ~INetworkErrorPopups() = default;
  virtual void HideAllPopups(bool alsoLoading, bool alsoShop) = 0;
  virtual void ShowSimpleLoading() = 0;
  virtual void HideSimpleLoading() = 0;
  // No description keeps the popup's own text.
  virtual void ShowNetworkErrorInfoPopup(RoomErrorKind kind, std::optional<std::string_view> description,
                                         Action onOk, Action onClose) = 0;
  virtual void ShowNetworkErrorQueryPopup(RoomErrorKind kind, std::optional<std::string_view> description,
                                          Action onOk, Action onClose, Action onNo) = 0;
};

}  // namespace orvane::network
