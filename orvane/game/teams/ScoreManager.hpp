#pragma once
#include "engine/core/Callbacks.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "rooms/Player.hpp"
#include "rooms/PropertyTable.hpp"

namespace orvane::gralmok {

// Tells that scores may have changed: on entering a room and whenever a
// participant's "S" changed.
class ScoreManager : public common::SingletonBehaviour<ScoreManager> {
 public:
  ScoreManager() = default;
  ScoreManager(const ScoreManager& o) : SingletonBehaviour(o) {}
  ScoreManager& operator=(const ScoreManager&) { return *this; }

  engine::Callbacks<> ScoresChanged;
  void RaiseScoresChanged();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnJoinedRoom() { RaiseScoresChanged(); }
  void HandlePlayerPropertiesChanged(const rooms::Player& player, const rooms::PropertyTable& changed);
};

}  // namespace orvane::gralmok
