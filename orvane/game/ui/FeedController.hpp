#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::common {
class CharacterCache;
}

namespace orvane::gralmok {

// Posts a join line when a remote player's character appears in the
// character registry and a leave line when it goes. The characters already
// in the room when the feed starts arrive in its first five seconds and are
// not announced; a player who enters the room after the feed started is,
// however soon (under delay a newcomer often arrives within those seconds).
class FeedController : public engine::Component {
 public:
  static constexpr double kJoinQuietSeconds = 5.0;

  void OnCreate() override { TakeStartTime(); }
  void OnStart() override { TakeStartTime(); }
  void OnEnable() override;
  void OnDisable() override;

  void OnPlayerJoined(common::CharacterCache* character);
  void OnPlayerLeft(common::CharacterCache* character);

  // Real time since the application started, taken when the feed starts
  // (and already on creation, for characters enabled before that).
  double startTime = 0.0;

 private:
  // Takes the start time and who is in the room then.
  void TakeStartTime();
  bool PresentAtStart(int actor) const;
  // A line for the character's owner, when the owner is still in the room.
  static void Post(common::CharacterCache* character, bool joined);

  std::vector<int> presentAtStart_;  // actor numbers

  ENGINE_FIELDS(FeedController)
};

}  // namespace orvane::gralmok
