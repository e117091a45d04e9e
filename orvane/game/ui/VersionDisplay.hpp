#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"
#include "engine/ui/Text.hpp"

namespace orvane::gralmok {

// A version label the game never shows: it removes its own object when
// created, before `text` is ever filled.
class VersionDisplay : public engine::Component {
 public:
  void OnCreate() override;

  engine::Ref<engine::ui::Text> text;

  ENGINE_FIELDS(VersionDisplay, text)
};

}  // namespace orvane::gralmok
