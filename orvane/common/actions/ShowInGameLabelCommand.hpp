#pragma once
#include <string>

#include "orvane/common/actions/Command.hpp"
#include "orvane/common/labels/InGameLabelController.hpp"

namespace orvane::common {

// Shows a floating label at a handle of the target (at the action object
// for None, or when the target has no handles).
class ShowInGameLabelCommand : public Command {
 public:
  std::string text;
  InGameLabelType type = InGameLabelType::DamageSelf;
  HandleType handle = HandleType::None;

 protected:
  void OnExecute(const ActionParamsPtr& params) override {
    // The label's own display time applies.
    InGameLabelController::Instance()->ShowLabel(text, type, GetHandle(handle, params.get()), -1.0f);
  }

  ENGINE_FIELDS_WITH_BASE(ShowInGameLabelCommand, Command, text, type, handle)
};

}  // namespace orvane::common
