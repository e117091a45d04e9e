#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/actions/ActionParams.hpp"
#include "orvane/common/characters/HandleType.hpp"

namespace orvane::common {

// One unit of effect of an action: a component on the action's object that
// does one thing when the action runs. The base owns the life cycle the
// action drives (initialise once, execute, stop and reset, an optional delay
// and a reset once its duration is over); subclasses fill in the hooks.
class Command : public engine::Component {
 public:
  Command() = default;
  // A copy takes the settings only: it starts uninitialised, whatever the
  // original was doing.
  Command(const Command& o)
      : Component(o),
        onlyIfTargetIsMine(o.onlyIfTargetIsMine),
        resetUponDurationExpired(o.resetUponDurationExpired),
        delay(o.delay) {}
  Command& operator=(const Command& o) {
    onlyIfTargetIsMine = o.onlyIfTargetIsMine;
    resetUponDurationExpired = o.resetUponDurationExpired;
    delay = o.delay;
    return *this;
  }

  // How long one execution lasts.
  virtual float Duration() const { return 0.0f; }

  // The one-time set-up, on the first call only.
  void Initialize();
  // Runs the command when its gate passes and, unless it is reset by hand,
  // schedules its reset once Duration() has passed.
  void Execute(const ActionParamsPtr& params, bool flag);
  // Cancels a scheduled reset and undoes a running execution (once).
  void StopAndReset();

  bool IsReset() const { return isReset_; }
  bool IsInitialized() const { return isInitialized_; }

  void OnCreate() override { mTransform = &GetTransform(); }

  // Not executed when the target's character is not controlled on this device.
  bool onlyIfTargetIsMine = false;
  // Resets itself when its duration is over; false leaves the reset to whoever
  // stops the action.
  bool resetUponDurationExpired = true;
  // Seconds after the action's execution; 0 or less runs at once.
  float delay = 0.0f;

 protected:
  virtual void OnInitialize() {}
  virtual void OnExecute(const ActionParamsPtr& /*params*/) {}
  virtual void OnStopAndReset() {}

  // The attach point of a kind: None is the command's own transform,
  // CastObject the cast object of the context, other kinds a handle of the
  // target's character (the command's own transform when it has no handles).
  engine::Transform* GetHandle(HandleType type, const ActionParams* params);

  engine::Transform* mTransform = nullptr;

 private:
  bool isReset_ = false;
  bool isInitialized_ = false;
  const engine::MethodEntry* stopAndReset_ = nullptr;  // this type's, once looked up

  ENGINE_FIELDS(Command, onlyIfTargetIsMine, resetUponDurationExpired, delay)
};

}  // namespace orvane::common
