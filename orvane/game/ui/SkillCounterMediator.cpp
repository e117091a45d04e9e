/*
 * Counts the skills that are unlearned, not yet clicked and available, and puts the number on a
 * badge. Subscribe draws the badge once and then hooks three player events, whose handlers lead
 * back to Refresh. Refresh takes the number from CountNewSkills and hides the container at zero.
 */
#include "orvane/game/ui/SkillCounterMediator.hpp"

#include <vector>

#include "engine/core/ComponentType.hpp"
#include "orvane/game/fighting/SkillTreeController.hpp"
#include "orvane/game/progression/PlayerRPGController.hpp"
#include "orvane/game/progression/PlayerSaveManager.hpp"
#include "orvane/game/progression/ProgressionQueries.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(SkillCounterMediator);
ENGINE_TYPE(SkillCounterMediator);

void SkillCounterMediator::OnCreate() {
  rpgController = &PlayerSaveManager::Instance()->GetMainPlayerRPGController();
}

void SkillCounterMediator::Subscribe() {
  // Comes before the null check, so without a controller the badge is set to 0 and its container
  // is hidden.
  Refresh();
  if (!rpgController) return;
  rpgController->OnSkillClickedAsNew.Add(this, &SkillCounterMediator::HandleSkillClickedAsNew);
  rpgController->OnLevelChange.Add(this, &SkillCounterMediator::HandleLevelChange);
  rpgController->OnSkillLevelChange.Add(this, &SkillCounterMediator::HandleSkillLevelChange);
}

void SkillCounterMediator::Unsubscribe() {
  if (!rpgController) return;
  rpgController->OnSkillClickedAsNew.RemoveOwner(this);
  rpgController->OnLevelChange.RemoveOwner(this);
  rpgController->OnSkillLevelChange.RemoveOwner(this);
}

int SkillCounterMediator::CountNewSkills() {
  PlayerProgress* progress = rpgController ? rpgController->GetPlayerProgress() : nullptr;
  if (!progress) return 0;
  SkillTreeController* trees = SkillTreeController::Instance();
  const std::vector<const SkillTreeNode*> nodes =
      slotID == -1 ? trees->GetSkillNodes() : trees->GetSkillNodes(slotID);
  int count = 0;
  for (const SkillTreeNode* node : nodes) {
    if (!node) continue;
    const std::string& id = node->ID();
    // A skill must pass the three tests together: of one at level 1, one at level 0 already
    // clicked, and one at level 0 unclicked and available, only the last counts. rpgController is
    // not null here, as progress came from it.
    if (rpgController->GetSkillLevel(id) <= 0 && !rpgController->WasSkillClickedAsNew(id) &&
        ProgressionQueries::IsSkillAvailable(id, *progress))
      ++count;
  }
  return count;
}

void SkillCounterMediator::Refresh() {
  const int n = CountNewSkills();
  if (StatView* view = MediatedComponent()) view->SetValue(static_cast<float>(n));
  if (engine::Object* container = viewContainer.Get()) container->SetActive(n > 0);
}

}  // namespace orvane::gralmok
