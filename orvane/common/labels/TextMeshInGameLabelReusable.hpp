#pragma once
#include "engine/ui/Text.hpp"
#include "orvane/common/labels/InGameLabelReusable.hpp"

namespace orvane::common {

// A floating label whose text is a world text.
class TextMeshInGameLabelReusable : public InGameLabelReusable {
 public:
  void OnCreate() override;
  void ApplyStyle(const InGameLabelStyleData& style) override;
  void Show(std::string_view text) override;
  std::string_view Text() const override;

  engine::Ref<engine::ui::Text3D> textMesh;

  ENGINE_FIELDS_WITH_BASE(TextMeshInGameLabelReusable, InGameLabelReusable, textMesh)
};

}  // namespace orvane::common
