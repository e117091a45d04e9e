#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/game/progression/MightProvider.hpp"
#include "orvane/game/ui/StatView.hpp"

namespace orvane::gralmok {

// A character's might in a stat view on that character's canvas, written on
// every change (nothing before the first). With might display switched off
// the view's whole object goes the first time it becomes active.
class MightGUIMediator : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  // The provider of the character above this view, looked up on first use.
  MightProvider* MMightProvider();

  engine::Ref<StatView> statview;

 private:
  void OnMightChange(float might);

  engine::Ref<MightProvider> mightProvider_;
  engine::Ref<common::CharacterCache> characterCache_;

  ENGINE_FIELDS(MightGUIMediator, statview)
};

}  // namespace orvane::gralmok
