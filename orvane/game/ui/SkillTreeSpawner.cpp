/*
 * Loads a tree template by name, copies it under the parent and wires the copy's nodes before
 * showing it. The order matters: the copy is switched off, mediators and controllers receive the
 * details controller, icons are set, and then the copy is switched on.
 */
#include "orvane/game/ui/SkillTreeSpawner.hpp"

#include <vector>

#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "log/Log.hpp"
#include "orvane/game/fighting/SkillTreeController.hpp"
#include "orvane/game/ui/SkillNodeButton.hpp"
#include "orvane/game/ui/SkillNodeButtonController.hpp"
#include "orvane/game/ui/SkillNodeButtonMediator.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(SkillTreeSpawner);
ENGINE_TYPE(SkillTreeSpawner);

void SkillTreeSpawner::OnCreate() {
  std::shared_ptr<engine::Template> tree = engine::Resources::Load<engine::Template>(treeToSpawn);
  // Without a template nothing is built and Spawned() stays null.
  if (!tree) {
    logging::Error("ui", "Object: {} does not exist!", treeToSpawn);
    return;
  }
  engine::Object* parent = spawnParent.Get() ? spawnParent.Get() : &GetObject();
  engine::Object* copy = engine::Instantiate(*tree, &parent->GetTransform());
  if (!copy) return;
  spawned_ = engine::Ref<engine::Object>(copy);
  // Off while the nodes are wired, whatever the template says.
  copy->SetActive(false);
  SkillDetailsController* details = skillDetailsController.Get();
  std::vector<SkillNodeButtonMediator*> mediators;
  // The copy is inactive at this point, so the search has to take in inactive objects.
  copy->GetComponentsInChildren(mediators, true);
  for (SkillNodeButtonMediator* m : mediators) {
    m->SetSkillDetailsController(details);
    auto* node = m->GetComponent<SkillNodeButton>();
    const SkillTreeNode* treeNode =
        node ? SkillTreeController::Instance()->FindSkillNode(node->skillId) : nullptr;
    // A node whose skill no tree holds keeps no icon.
    if (auto* image = m->GetComponent<engine::ui::Image>())
      image->sprite = treeNode ? treeNode->IconNormal() : "";
  }
  std::vector<SkillNodeButtonController*> controllers;
  copy->GetComponentsInChildren(controllers, true);
  for (SkillNodeButtonController* c : controllers) c->SetSkillDetailsController(details);
  // Last, because enabling the nodes makes them subscribe to the details controller and possibly
  // show their skill in it, which needs the reference set above.
  copy->SetActive(true);
}

}  // namespace orvane::gralmok
