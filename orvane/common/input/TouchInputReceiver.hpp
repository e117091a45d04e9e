#pragma once
#include "engine/core/Callbacks.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/input/InputBindings.hpp"

namespace gestures {
struct MoveGesture;
struct PinchGesture;
struct TwistGesture;
struct TapGesture;
}  // namespace gestures

namespace orvane::common {

// Turns the touch gestures of the world's recogniser into input events while
// it is enabled: one-finger movement (drags or swipes, by `dragEnabled`) into
// swipes, two-finger pinches and twists, and the three taps.
class TouchInputReceiver : public engine::Component {
 public:
  TouchInputReceiver() = default;
  TouchInputReceiver(const TouchInputReceiver& o)
      : Component(o), dragEnabled(o.dragEnabled), inputBindings(o.inputBindings) {}
  TouchInputReceiver& operator=(const TouchInputReceiver& o) {
    dragEnabled = o.dragEnabled;
    inputBindings = o.inputBindings;
    return *this;
  }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  bool dragEnabled = false;
  engine::Ref<InputBindings> inputBindings;  // the first in the scene when none is set

 private:
  void MoveStarted(const gestures::MoveGesture& g);
  void Moved(const gestures::MoveGesture& g);
  void MoveEnded(const gestures::MoveGesture& g);
  void Pinched(const gestures::PinchGesture& g);
  void PinchEnded();
  void Twisted(const gestures::TwistGesture& g);
  void TwistEnded();
  void Tapped(const gestures::TapGesture& g);
  void LongTapped(const gestures::TapGesture& g);
  void DoubleTapped(const gestures::TapGesture& g);

  // What OnEnable subscribed, so OnDisable removes the same set even when
  // dragEnabled changed in between.
  bool subscribedDrag_ = false;
  engine::CallbackId ids_[10] = {};

  ENGINE_FIELDS(TouchInputReceiver, dragEnabled, inputBindings)
};

}  // namespace orvane::common
