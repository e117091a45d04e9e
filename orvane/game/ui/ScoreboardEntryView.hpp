#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/game/ui/ImageSwitch.hpp"
#include "orvane/game/ui/StatView.hpp"

namespace orvane::gralmok {

// One row of a scoreboard tab. A row whose object stays shown while it is
// not Active keeps its place in the layout and shows nothing.
class ScoreboardEntryView : public engine::Component {
 public:
  bool Active() const { return active; }
  void SetActive(bool value);
  // Fetched on first use and kept.
  engine::ui::RectTransform* CachedRectTransform();

  engine::Ref<engine::ui::Image> headImage;
  engine::Ref<StatView> levelView;
  engine::Ref<ImageSwitch> genderSwitch;
  engine::Ref<engine::ui::Text> nameText;
  engine::Ref<StatView> scoreView;  // optional
  engine::Ref<StatView> rankView;   // optional
  engine::Ref<engine::Object> leaderBadge;
  engine::Ref<engine::Object> content;  // optional: what Active hides
  bool active = true;

 private:
  engine::Ref<engine::ui::RectTransform> rectTransform_;

  ENGINE_FIELDS(ScoreboardEntryView, headImage, levelView, genderSwitch, nameText, scoreView, rankView,
                leaderBadge, content, active)
};

}  // namespace orvane::gralmok
