/*
 * Looks up the common save through a weak pointer, which does not keep a discarded save alive, and
 * asks CommonDataHolder again once it has expired.
 */
#include "orvane/common/settings/CommonSaveManager.hpp"

#include "engine/core/ComponentType.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"

namespace orvane::common {

CommonSaveHolder* CommonSaveManager::SaveHolder() {
  if (std::shared_ptr<CommonSaveHolder> kept = saveHolder_.lock()) return kept.get();
  std::shared_ptr<CommonSaveHolder> fetched;
  if (CommonDataHolder* holder = CommonDataHolder::Instance()) fetched = holder->GetSave<CommonSaveHolder>();
  saveHolder_ = fetched;
  // The local share ends here; the data holder must keep the save alive.
  return fetched.get();
}

ENGINE_COMPONENT(CommonSaveManager);

}  // namespace orvane::common
