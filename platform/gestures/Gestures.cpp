/*
 * Turns raw touches into taps, drags, swipes, pinches and twists. Before each frame the hook hands
 * the touches to Process, which first updates the tracked fingers, then handles two-finger
 * gestures, then raises the events of single fingers still down, and last settles those that
 * lifted. The order matters: later steps rely on positions and flags set by the earlier ones. A
 * finger that has been part of a pair is marked multi and raises no single-finger events until it
 * lifts.
 */
#include "gestures/Gestures.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/input/Input.hpp"

namespace gestures {

namespace {
float AngleOf(glm::vec2 a, glm::vec2 b) {
  const glm::vec2 d = b - a;
  return std::atan2(d.y, d.x) * 57.29577951f;
}
// Brings an angle difference into -180 to 180, so crossing the seam of atan2 counts as a small
// turn: from 179 to -179 the raw difference is -358, which becomes 2.
float Wrap(float degrees) {
  while (degrees > 180.0f) degrees -= 360.0f;
  while (degrees < -180.0f) degrees += 360.0f;
  return degrees;
}
}  // namespace

Gestures::Gestures(engine::World& world, GestureSettings s) : settings(s), world_(&world) {
  engine::Input::Of(world);  // its frame hook runs first
  hook_ = world.AddPhaseHook(engine::Phase::BeforeFrame, [this] {
    const auto& t = world_->GetTime();
    Process(engine::Input::Of(*world_).Touches(), t.unscaledDeltaTime, t.unscaledTime);
  });
}

Gestures::~Gestures() { world_->RemovePhaseHook(hook_); }

Gestures& Gestures::Of(engine::World& world) {
  if (auto* g = world.FindService<Gestures>()) return *g;
  return world.EmplaceService<Gestures>(world);
}

Gestures::Finger* Gestures::Find(int id) {
  for (auto& f : fingers_)
    if (f.id == id) return &f;
  return nullptr;
}

MoveGesture Gestures::MoveOf(const Finger& f, glm::vec2 last) const {
  MoveGesture m;
  m.startPosition = f.start;
  m.position = f.position;
  m.delta = f.position - last;
  m.totalDelta = f.position - f.start;
  m.elapsed = f.elapsed;
  m.fingerId = f.id;
  return m;
}

// Raises end events only for moves that had started, and clears the flags so that a second call
// raises nothing.
void Gestures::EndMoves(Finger& f) {
  if (f.dragging) onDragEnd.Invoke(MoveOf(f, f.lastDragPosition));
  if (f.swiping) onSwipeEnd.Invoke(MoveOf(f, f.lastSwipePosition));
  f.dragging = f.swiping = false;
}

void Gestures::Process(const std::vector<engine::Touch>& touches, float dt, double now) {
  using engine::TouchPhase;
  for (const engine::Touch& t : touches) {
    Finger* f = Find(t.fingerId);
    // A touch whose start was not seen is tracked from where it is now. An id that begins again
    // gets a fresh state in its old entry.
    if (t.phase == TouchPhase::Began || !f) {
      if (!f) {
        fingers_.push_back({});
        f = &fingers_.back();
      }
      *f = Finger{};
      f->id = t.fingerId;
      f->start = f->position = f->lastDragPosition = f->lastSwipePosition = t.position;
      if (t.phase == TouchPhase::Began) continue;
    }
    f->position = t.position;
    f->elapsed += dt;
    // Stays set: a finger that wanders off and comes back to its start is still no tap.
    if (glm::length(f->position - f->start) > settings.tapMaxMove) f->moved = true;
  }
  const int down = static_cast<int>(std::count_if(touches.begin(), touches.end(), [](const engine::Touch& t) {
    return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
  }));

  // twoActive_ keeps this branch open when the count falls below two, so the pinch and twist still
  // get their end events.
  if (down >= 2 || twoActive_) {
    for (auto& f : fingers_) {
      if (!f.multi) EndMoves(f);
      f.multi = true;
    }
    if (down >= 2)
      TwoFingers(dt);
    else
      EndTwoFingers();
  }

  for (const engine::Touch& t : touches) {
    Finger* f = Find(t.fingerId);
    if (!f || f->multi) continue;
    const float travelled = glm::length(f->position - f->start);
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
    if (!f->moved && !f->longTapped && f->elapsed >= settings.longTapTime) {
      f->longTapped = true;
      onLongTap.Invoke({f->position, f->id});
    }
    if (!f->dragging && travelled > settings.dragThreshold) {
      f->dragging = true;
      // lastDragPosition is left alone here, so the first onDrag follows in the same frame with
      // the whole travel. With a threshold of 10, a finger at 6 and then 12 pixels raises nothing,
      // then a start and a drag, both with a delta of 12. Swipes work the same way with their own
      // threshold.
      onDragStart.Invoke(MoveOf(*f, f->lastDragPosition));
    }
    if (!f->swiping && travelled > settings.swipeThreshold) {
      f->swiping = true;
      onSwipeStart.Invoke(MoveOf(*f, f->lastSwipePosition));
    }
    if (f->dragging && f->position != f->lastDragPosition) {
      onDrag.Invoke(MoveOf(*f, f->lastDragPosition));
      f->lastDragPosition = f->position;
    }
    if (f->swiping && f->position != f->lastSwipePosition) {
      onSwipe.Invoke(MoveOf(*f, f->lastSwipePosition));
      f->lastSwipePosition = f->position;
    }
  }

  // Fingers that lifted.
  for (const engine::Touch& t : touches) {
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) continue;
    Finger* f = Find(t.fingerId);
    if (!f) continue;
    if (!f->multi) {
      EndMoves(*f);
      // A canceled touch ends its moves but never counts as a tap.
      const bool tap =
          t.phase == TouchPhase::Ended && !f->moved && !f->longTapped && f->elapsed < settings.longTapTime;
      if (tap) {
        // The first tap is raised as a simple tap at once, without waiting for a second.
        const bool isDouble = now - lastTapTime_ <= settings.doubleTapTime &&
                              glm::length(f->position - lastTapPosition_) <= settings.doubleTapMaxDistance;
        if (isDouble) {
          // Forgets the pair, so a third quick tap starts anew: with the default settings, taps in
          // one place at 5.0, 5.2 and 5.4 seconds give simple, double, simple.
          lastTapTime_ = -1e9;
          onDoubleTap.Invoke({f->position, f->id});
        } else {
          lastTapTime_ = now;
          lastTapPosition_ = f->position;
          onSimpleTap.Invoke({f->position, f->id});
        }
      }
    }
    // Copied because f points into the vector that erase_if is about to shift.
    const int id = f->id;
    std::erase_if(fingers_, [id](const Finger& x) { return x.id == id; });
  }
  if (fingers_.empty()) twoActive_ = false;
}

void Gestures::TwoFingers(float /*dt*/) {
  const Finger* a = nullptr;
  const Finger* b = nullptr;
  // The first two tracked fingers make the pair; further ones have no influence.
  for (const auto& f : fingers_) {
    if (!a)
      a = &f;
    else if (!b)
      b = &f;
  }
  if (!a || !b) return;
  const float distance = glm::length(b->position - a->position);
  const float angle = AngleOf(a->position, b->position);
  const glm::vec2 center = (a->position + b->position) * 0.5f;
  // The first frame of a pair only records the baseline and raises no event.
  if (!twoActive_) {
    twoActive_ = true;
    startDistance_ = lastDistance_ = distance;
    startAngle_ = lastAngle_ = angle;
    pinching_ = twisting_ = false;
    return;
  }
  // Pinch and twist start independently and may run together. Once started, either goes on below
  // its threshold until EndTwoFingers. The last distance stays at the baseline until then, so a
  // spread from 100 to 108 to 112 pixels with a threshold of 10 gives one event with a delta of
  // 12.
  if (!pinching_ && std::fabs(distance - startDistance_) > settings.pinchThreshold) pinching_ = true;
  if (!twisting_ && std::fabs(Wrap(angle - startAngle_)) > settings.twistThreshold) twisting_ = true;
  if (pinching_ && distance != lastDistance_) {
    onPinch.Invoke({center, distance - lastDistance_});
    lastDistance_ = distance;
  }
  if (twisting_ && angle != lastAngle_) {
    onTwist.Invoke({center, Wrap(angle - lastAngle_), Wrap(angle - startAngle_)});
    lastAngle_ = angle;
  }
}

void Gestures::EndTwoFingers() {
  if (!twoActive_) return;
  if (pinching_) onPinchEnd.Invoke();
  if (twisting_) onTwistEnd.Invoke();
  pinching_ = twisting_ = false;
  twoActive_ = false;
}

}  // namespace gestures
