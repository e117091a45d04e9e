#pragma once
#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"

namespace engine::ui {

// A part of the interface that can be switched off as a whole: while off its
// subtree is neither drawn nor reached by the pointer, and keeps its state.
class UIRoot : public Component {
 public:
  bool IsOn() const { return on_; }
  void SetOn(bool on);

  ENGINE_FIELDS(UIRoot, on_)

 private:
  bool on_ = true;
};

}  // namespace engine::ui
