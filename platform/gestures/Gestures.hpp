#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Callbacks.hpp"
#include "engine/core/World.hpp"
#include "engine/input/Touch.hpp"
#include "gestures/GestureSettings.hpp"

namespace gestures {

struct TapGesture {
  glm::vec2 position{0.0f};
  int fingerId = 0;
};

// A drag or a swipe of one finger.
struct MoveGesture {
  glm::vec2 startPosition{0.0f};
  glm::vec2 position{0.0f};
  glm::vec2 delta{0.0f};       // since the previous event
  glm::vec2 totalDelta{0.0f};  // since the finger went down
  float elapsed = 0.0f;        // seconds since the finger went down
  int fingerId = 0;
};

struct PinchGesture {
  glm::vec2 center{0.0f};
  float deltaPinch = 0.0f;  // change of finger distance since the previous event, pixels
};

struct TwistGesture {
  glm::vec2 center{0.0f};
  float deltaAngle = 0.0f;  // degrees since the previous event, counter-clockwise positive
  float totalAngle = 0.0f;
};

// Recognises gestures from the touches of a world's Input every frame (before
// the components' frame hooks) and raises them as callbacks. Process() takes
// touches directly, for a recogniser outside a world's frame.
class Gestures {
 public:
  explicit Gestures(engine::World& world, GestureSettings settings = {});
  ~Gestures();
  Gestures(const Gestures&) = delete;
  Gestures& operator=(const Gestures&) = delete;

  static Gestures& Of(engine::World& world);

  GestureSettings settings;

  engine::Callbacks<const TapGesture&> onSimpleTap, onDoubleTap, onLongTap;
  engine::Callbacks<const MoveGesture&> onDragStart, onDrag, onDragEnd;
  engine::Callbacks<const MoveGesture&> onSwipeStart, onSwipe, onSwipeEnd;
  engine::Callbacks<const PinchGesture&> onPinch;
  engine::Callbacks<> onPinchEnd;
  engine::Callbacks<const TwistGesture&> onTwist;
  engine::Callbacks<> onTwistEnd;

  void Process(const std::vector<engine::Touch>& touches, float dt, double now);

 private:
  struct Finger {
    int id = 0;
    glm::vec2 start{0.0f};
    glm::vec2 position{0.0f};
    glm::vec2 lastDragPosition{0.0f};  // drags and swipes start at different distances
    glm::vec2 lastSwipePosition{0.0f};
    float elapsed = 0.0f;
    bool moved = false;  // went past the tap distance
    bool longTapped = false;
    bool dragging = false;
    bool swiping = false;
    bool multi = false;  // part of a two-finger gesture
  };
  Finger* Find(int id);
  MoveGesture MoveOf(const Finger& f, glm::vec2 last) const;
  void EndMoves(Finger& f);
  void TwoFingers(float dt);
  void EndTwoFingers();

  engine::World* world_;
  engine::World::HookId hook_ = 0;
  std::vector<Finger> fingers_;
  // Two-finger state.
  bool twoActive_ = false;
  float startDistance_ = 0.0f, lastDistance_ = 0.0f;
  float startAngle_ = 0.0f, lastAngle_ = 0.0f;
  bool pinching_ = false, twisting_ = false;
  // The last tap, for double taps.
  double lastTapTime_ = -1e9;
  glm::vec2 lastTapPosition_{0.0f};
};

}  // namespace gestures
