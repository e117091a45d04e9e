#include "orvane/game/ui/SkillDetailsView.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Object.hpp"
#include "orvane/game/ui/DisplayedSkillParameters.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(SkillDetailsView);
ENGINE_TYPE(SkillDetailsView);

void SkillDetailsView::OnCreate() { SetSkill(Current()); }

void SkillDetailsView::SetSkill(const SkillDetailData* data) {
  if (data) {
    // The record may be this view's own: copy before it is replaced.
    SkillDetailData copy = *data;
    current_ = std::move(copy);
    RefreshInfo(*current_);
    RefreshParameters(*current_);
    return;
  }
  current_.reset();
  RefreshInfo(SkillDetailData::Empty());
  ClearParameters();
}

void SkillDetailsView::RefreshInfo(const SkillDetailData& data) {
  if (engine::ui::Image* icon = skillIcon.Get()) {
    icon->sprite = data.icon;
    icon->color =
        data.icon.empty() ? engine::Color{0.0f, 0.0f, 0.0f, 0.0f} : engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
  }
  if (engine::ui::Text* t = skillName.Get()) t->text = data.displayName;
  if (engine::ui::Text* t = skillDescription.Get()) t->text = data.description;
  if (WidthProgressBar* bar = progressBar.Get()) {
    bar->SetValue(static_cast<float>(data.level));
    bar->SetMax(static_cast<float>(data.maxLevel));
  }
  RefreshBuy(data);
}

void SkillDetailsView::RefreshBuy(const SkillDetailData& data) {
  SkillDetailsBuy* area = buy.Get();
  if (!area) return;
  switch (data.lockState) {
    case SkillLockState::PreviousLocked:
      area->ShowLockedPrevious();
      return;
    case SkillLockState::LevelLocked: {
      const float required = data.skillData ? data.skillData->RequiredCharacterLevel() : 0.0f;
      // To the nearest, a half to the even neighbour (the default rounding mode).
      area->ShowLockedLevel(static_cast<int>(std::lrint(required)));
      return;
    }
    case SkillLockState::Unlocked:
      break;
  }
  if (data.IsMaxLevel())
    area->ShowLockedMax();
  else if (data.level < 1)
    area->ShowUnlock(data.nextLevelPrice, data.canAffordNextLevel);
  else
    area->ShowUpgrade(data.nextLevelPrice, data.canAffordNextLevel);
}

void SkillDetailsView::RefreshParameters(const SkillDetailData& data) {
  ClearParameters();
  const StatView* row = parameterTemplate.Get();
  engine::Object* container = parametersContainer.Get();
  if (!row || !container) return;
  const int level = std::max(data.level, 1);
  ForEachDisplayedParameter(
      data.skillData.get(), [&](const SkillParameterData& p, const SkillParameterMapData& entry) {
        engine::Object* copy = engine::Instantiate(row->GetObject(), &container->GetTransform());
        if (!copy) return;
        if (StatView* view = copy->GetComponent<StatView>()) {
          // The fields first, then one drawing with the last: the same text as
          // after five setters, for a fifth of the formatting.
          view->value = std::fabs(p.GetValue(level));
          view->percent = entry.percentage;
          view->precision = entry.precision;
          view->sufix = entry.sufix;
          view->SetLabelText(DisplayedParameterLabel(entry));
        }
        copy->SetActive(true);
      });
}

void SkillDetailsView::ClearParameters() {
  engine::Object* container = parametersContainer.Get();
  if (!container) return;
  engine::Transform& t = container->GetTransform();
  // Taken out at once so a refill in the same frame starts from an empty list.
  while (t.ChildCount() > 0) {
    engine::Object& child = t.Child(t.ChildCount() - 1)->GetObject();
    child.GetTransform().SetParent(nullptr, false);
    engine::Destroy(&child, 0.0f);
  }
}

}  // namespace orvane::gralmok
