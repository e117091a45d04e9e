/*
 * Turns a physics contact into an action run: an entering object that passes the layer mask
 * becomes the target of a template taken by reference or, failing that, by path.
 */
#include "orvane/common/actions/ActionTrigger.hpp"

#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"
#include "orvane/common/actions/ActionManager.hpp"
#include "orvane/common/actions/ActionParamsFactory.hpp"

namespace orvane::common {

ENGINE_COMPONENT(ActionTrigger);
ENGINE_TYPE(ActionTrigger);

void ActionTrigger::OnTriggerEnter(engine::Collider& other) {
  engine::Object& entering = other.GetObject();
  const int layer = entering.Layer();
  // The range is checked first because shifting a 32-bit value by a negative count or by 32 and
  // more is undefined. Layer 3 tests bit 8.
  if (layer < 0 || layer > 31 || (triggerLayers & (1u << layer)) == 0) return;
  if (!actionSource) actionSource = &GetObject();
  ActionManager* manager = ActionManager::Instance();
  Action* tmpl = actionTemplateObject.Get();
  if (!tmpl && !actionTemplate.empty()) tmpl = manager->GetTemplate(actionTemplate);
  if (!tmpl) return;
  manager->ExecuteAction(tmpl, ActionParamsFactory::CreateActionParams(actionSource.Get(), &entering), true);
}

}  // namespace orvane::common
