/*
 * Carries skill use from a character's owner to its copies through two remote calls on the view.
 * Events of the SkillController on the same object are turned into value arrays and sent only when
 * the view is owned here. On arrival the array is checked, codes and view ids are turned back into
 * skills and characters, and the controller's Force methods are called. The order and types of the
 * array elements are a contract between the sending and receiving methods, so both ends must
 * change together.
 */
#include "orvane/game/network/NetworkSkillController.hpp"

#include "engine/core/Object.hpp"
#include "log/Log.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/game/fighting/Skill.hpp"
#include "orvane/game/fighting/SkillController.hpp"
#include "orvane/network/CharacterIdLookup.hpp"
#include "orvane/network/connection/SkillCodeTable.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(NetworkSkillController);

namespace {
constexpr const char* kTag = "network";

// Null parameters, a missing target and a target without a CharacterCache all give null.
// SendUseSkill still sends the call then, with the id that GetViewId gives for null.
common::CharacterCache* TargetCharacter(const common::ActionParamsPtr& params) {
  engine::Object* target = params ? params->GetTarget() : nullptr;
  return target ? target->GetComponent<common::CharacterCache>() : nullptr;
}

rooms::RpcOptions ToEveryone() {
  rooms::RpcOptions options;
  options.ignoreGroups = true;
  return options;
}
}  // namespace

void NetworkSkillController::OnCreate() {
  NetworkBehaviour::OnCreate();
  SkillController* controller = GetComponent<SkillController>();
  skillController_ = engine::Ref<SkillController>(controller);
  if (controller) {
    controller->SkillUsed.Add(this, &NetworkSkillController::OnSkillUsed);
    controller->SkillReactionUsed.Add(this, &NetworkSkillController::OnSkillReactionUsed);
    controller->SkillReactionRemoved.Add(this, &NetworkSkillController::OnSkillReactionRemoved);
  }
  if (rooms::NetworkViewComponent* view = View()) {
    // Both handlers capture this, so OnDestroy has to take them off the view before the component
    // goes.
    view->View().AddRpc(kUseSkillRPC, [this](const rooms::Value::Array& args, const rooms::MessageInfo&) {
      UseSkillRPC(args);
    });
    view->View().AddRpc(
        kRemoveSkillReactionRPC,
        [this](const rooms::Value::Array& args, const rooms::MessageInfo&) { RemoveSkillReactionRPC(args); });
  }
}

void NetworkSkillController::OnDestroy() {
  if (rooms::NetworkViewComponent* view = View()) {
    view->View().RemoveRpc(kUseSkillRPC);
    view->View().RemoveRpc(kRemoveSkillReactionRPC);
  }
  NetworkBehaviour::OnDestroy();
}

void NetworkSkillController::OnSkillUsed(Skill* skill, const common::ActionParamsPtr& params,
                                         std::int16_t useNumber) {
  SendUseSkill(skill, params, useNumber, false);
}

void NetworkSkillController::OnSkillReactionUsed(Skill* skill, const common::ActionParamsPtr& params,
                                                 std::int16_t useNumber) {
  SendUseSkill(skill, params, useNumber, true);
}

// Casts and reactions share one remote call and differ only in the last argument.
void NetworkSkillController::SendUseSkill(Skill* skill, const common::ActionParamsPtr& params,
                                          std::int16_t useNumber, bool reaction) {
  rooms::NetworkViewComponent* view = View();
  // Only the phone that owns the view announces a cast, so the others do not announce it a second
  // time.
  if (!skill || !view || !view->IsMine()) return;
  const std::int32_t targetViewId = network::CharacterIdLookup::GetViewId(TargetCharacter(params));
  // UseSkillRPC expects exactly these types in this order: int32, uint8, uint8, int16, bool. Only
  // the low eight bits of the level travel, so levels 0 to 255 arrive unchanged.
  view->View().Rpc(
      kUseSkillRPC, rooms::RpcTarget::Others,
      {rooms::Value(targetViewId), rooms::Value(network::SkillCodeTable::GetSkillCode(skill->SkillID())),
       rooms::Value(static_cast<std::uint8_t>(skill->SkillLevel() & 0xFF)), rooms::Value(useNumber),
       rooms::Value(reaction)},
      ToEveryone());
}

void NetworkSkillController::OnSkillReactionRemoved(Skill* skill, common::CharacterCache* character,
                                                    std::int16_t useNumber) {
  // A pooled animal ends its reactions after its view has left the room:
  // there is nobody left to tell.
  rooms::NetworkViewComponent* view = View();
  if (!skill || !view || !view->IsMine() || !view->View().Client()) return;
  // RemoveSkillReactionRPC expects int32, uint8 and int16 in this order.
  view->View().Rpc(
      kRemoveSkillReactionRPC, rooms::RpcTarget::Others,
      {rooms::Value(std::int32_t{network::CharacterIdLookup::GetViewId(character)}),
       rooms::Value(network::SkillCodeTable::GetSkillCode(skill->SkillID())), rooms::Value(useNumber)},
      ToEveryone());
}

void NetworkSkillController::UseSkillRPC(const rooms::Value::Array& args) {
  // The count is tested before any element is indexed, and each pointer is set only if the one
  // before it was. A non-null reaction therefore proves that all five arguments have the right
  // type, and one test below is enough.
  const std::int32_t* viewId = args.size() == 5 ? args[0].As<std::int32_t>() : nullptr;
  const std::uint8_t* code = viewId ? args[1].As<std::uint8_t>() : nullptr;
  const std::uint8_t* level = code ? args[2].As<std::uint8_t>() : nullptr;
  const std::int16_t* useNumber = level ? args[3].As<std::int16_t>() : nullptr;
  const bool* reaction = useNumber ? args[4].As<bool>() : nullptr;
  if (!reaction) {
    logging::Warn(kTag, "{} on {}: {} arguments of the wrong kinds; dropped", kUseSkillRPC, Name(),
                  args.size());
    return;
  }
  SkillController* controller = skillController_.Get();
  common::CharacterCache* target = network::CharacterIdLookup::FindByViewId(*viewId);
  // A well-formed call whose target is not found here is dropped without a warning; the warning
  // above is for malformed calls.
  if (!controller || !target) return;
  controller->ForceSkillByID(network::SkillCodeTable::GetSkillId(*code), *level, target, *useNumber,
                             *reaction);
}

void NetworkSkillController::RemoveSkillReactionRPC(const rooms::Value::Array& args) {
  // The same chain as in UseSkillRPC, here with three arguments: useNumber is non-null only if all
  // of them fit.
  const std::int32_t* viewId = args.size() == 3 ? args[0].As<std::int32_t>() : nullptr;
  const std::uint8_t* code = viewId ? args[1].As<std::uint8_t>() : nullptr;
  const std::int16_t* useNumber = code ? args[2].As<std::int16_t>() : nullptr;
  if (!useNumber) {
    logging::Warn(kTag, "{} on {}: {} arguments of the wrong kinds; dropped", kRemoveSkillReactionRPC, Name(),
                  args.size());
    return;
  }
  SkillController* controller = skillController_.Get();
  if (!controller) return;
  // Unlike in UseSkillRPC, a character that is not found does not end the call, so
  // ForceRemoveSkillReaction has to accept a null character.
  controller->ForceRemoveSkillReaction(network::SkillCodeTable::GetSkillId(*code),
                                       network::CharacterIdLookup::FindByViewId(*viewId), *useNumber);
}

}  // namespace orvane::gralmok
