#pragma once
#include <optional>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/game/progression/SkillDetailData.hpp"
#include "orvane/game/ui/SkillDetailsBuy.hpp"
#include "orvane/game/ui/StatView.hpp"
#include "orvane/game/ui/WidthProgressBar.hpp"

namespace orvane::gralmok {

// One details view of the skill screen: icon, name, description, level bar,
// one row per displayed parameter (copies of a row template) and the buy
// area. It starts with the empty record.
class SkillDetailsView : public engine::Component {
 public:
  void OnCreate() override;

  // Null shows the empty record and no parameters.
  void SetSkill(const SkillDetailData* data);
  // Null while the view shows no skill.
  const SkillDetailData* Current() const { return current_ ? &*current_ : nullptr; }

  void RefreshInfo(const SkillDetailData& data);
  // Rows at the level shown (level 1 for a skill not yet bought), without sign.
  void RefreshParameters(const SkillDetailData& data);
  void ClearParameters();

  engine::Ref<engine::ui::Image> skillIcon;
  engine::Ref<engine::ui::Text> skillName;
  engine::Ref<engine::ui::Text> skillDescription;
  engine::Ref<SkillDetailsBuy> buy;
  engine::Ref<StatView> parameterTemplate;
  engine::Ref<engine::Object> parametersContainer;
  engine::Ref<WidthProgressBar> progressBar;

  ENGINE_FIELDS(SkillDetailsView, skillIcon, skillName, skillDescription, buy, parameterTemplate,
                parametersContainer, progressBar)

 private:
  void RefreshBuy(const SkillDetailData& data);

  std::optional<SkillDetailData> current_;
};

}  // namespace orvane::gralmok
