#pragma once
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/common/services/CommonSaveHolder.hpp"

namespace orvane::common {

// Gives every part of the game the common part of the player save.
class CommonSaveManager : public SingletonBehaviour<CommonSaveManager> {
 public:
  // From the cloud data holder on first use; null when it has none.
  CommonSaveHolder* SaveHolder();

 private:
  CommonSaveHolder* saveHolder_ = nullptr;
};

}  // namespace orvane::common
