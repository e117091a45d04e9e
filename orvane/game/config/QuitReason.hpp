#pragma once
#include "engine/data/Fields.hpp"

namespace orvane::gralmok {

// Why a match was left.
enum class QuitReason : int {
  QuitButton = 0,
  IAP = 1,
  FocusLost = 2,
  NetworkError = 3,
  CloudError = 4,
  Pause = 5
};
ENGINE_ENUM(QuitReason, QuitButton, IAP, FocusLost, NetworkError, CloudError, Pause)

}  // namespace orvane::gralmok
