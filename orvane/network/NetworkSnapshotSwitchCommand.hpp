#pragma once
#include "engine/data/Fields.hpp"
#include "orvane/common/actions/Command.hpp"

namespace orvane::network {

enum class SnapshotSwitchMode { Enable = 0, Disable = 1 };
ENGINE_ENUM(SnapshotSwitchMode, Enable, Disable)

// Pauses or resumes the target character's snapshot stream, and empties its
// buffer either way, so a teleport is not played back as a slide.
class NetworkSnapshotSwitchCommand : public common::Command {
 public:
  SnapshotSwitchMode mode = SnapshotSwitchMode::Enable;

 protected:
  void OnExecute(const common::ActionParamsPtr& params) override;

  ENGINE_FIELDS_WITH_BASE(NetworkSnapshotSwitchCommand, Command, mode)
};

}  // namespace orvane::network
