#pragma once
#include <string>

#include "engine/core/Callbacks.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/AbstractMediator.hpp"
#include "orvane/game/fighting/GralSkillController.hpp"

namespace orvane::gralmok {

// Counts the local player's casts per skill in the save; other characters'
// casts are not counted, so their mediator removes itself.
class SkillUsageMediator : public common::AbstractMediator<GralSkillController> {
 public:
  void OnStart() override;
  void CountCast(const std::string& skillID);

 protected:
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  engine::CallbackId castId_ = 0;

  ENGINE_FIELDS(SkillUsageMediator)
};

}  // namespace orvane::gralmok
