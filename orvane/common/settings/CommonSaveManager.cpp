#include "orvane/common/settings/CommonSaveManager.hpp"

#include "engine/core/ComponentType.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"

namespace orvane::common {

CommonSaveHolder* CommonSaveManager::SaveHolder() {
  if (!saveHolder_) {
    if (CommonDataHolder* holder = CommonDataHolder::Instance())
      saveHolder_ = holder->GetSaveHolder<CommonSaveHolder>();
  }
  return saveHolder_;
}

ENGINE_COMPONENT(CommonSaveManager);

}  // namespace orvane::common
