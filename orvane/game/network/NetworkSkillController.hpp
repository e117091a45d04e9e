#pragma once
#include <cstdint>

#include "engine/core/Ref.hpp"
#include "orvane/common/actions/ActionParams.hpp"
#include "orvane/network/NetworkBehaviour.hpp"
#include "rooms/Value.hpp"

namespace orvane::common {
class CharacterCache;
}

namespace orvane::gralmok {

class Skill;
class SkillController;

// Replays a character's casts on every other phone. The owner's phone sends
// each cast and each reaction it starts (target view id, skill code, level,
// use number, reaction flag) and each reaction's end; the others force the
// same skill on their copy with the same use number, which raises nothing,
// so nothing is echoed. Calls reach everyone, whatever their groups.
class NetworkSkillController : public network::NetworkBehaviour {
 public:
  static constexpr const char* kUseSkillRPC = "UseSkillRPC";
  static constexpr const char* kRemoveSkillReactionRPC = "RemoveSkillReactionRPC";

  void OnCreate() override;
  void OnDestroy() override;

  // The receiving ends; arguments of another kind or count are refused.
  void UseSkillRPC(const rooms::Value::Array& args);
  void RemoveSkillReactionRPC(const rooms::Value::Array& args);

 private:
  void OnSkillUsed(Skill* skill, const common::ActionParamsPtr& params, std::int16_t useNumber);
  void OnSkillReactionUsed(Skill* skill, const common::ActionParamsPtr& params, std::int16_t useNumber);
  void OnSkillReactionRemoved(Skill* skill, common::CharacterCache* character, std::int16_t useNumber);
  void SendUseSkill(Skill* skill, const common::ActionParamsPtr& params, std::int16_t useNumber,
                    bool reaction);

  engine::Ref<SkillController> skillController_;
};

}  // namespace orvane::gralmok
