#pragma once
#include <memory>

#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/common/services/CommonSaveHolder.hpp"

namespace orvane::common {

// Gives every part of the game the common part of the player save.
class CommonSaveManager : public SingletonBehaviour<CommonSaveManager> {
 public:
  // The data holder's save copy; fetched again once that copy is destroyed
  // (a logout recreates it). Null when the holder has none.
  CommonSaveHolder* SaveHolder();

 private:
  std::weak_ptr<CommonSaveHolder> saveHolder_;
};

}  // namespace orvane::common
