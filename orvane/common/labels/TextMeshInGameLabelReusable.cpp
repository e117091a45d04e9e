/*
 * Puts the label's string, size and colour into a world text, then leaves placing, playing and
 * facing to the base class.
 */
#include "orvane/common/labels/TextMeshInGameLabelReusable.hpp"

#include "engine/core/ComponentType.hpp"

namespace orvane::common {

ENGINE_COMPONENT(TextMeshInGameLabelReusable);
ENGINE_TYPE(TextMeshInGameLabelReusable);

// A text already set is kept; otherwise one on the label's own object is used. The base turns
// textTransform upright apart from the roll, unless it is the label's own node, which then keeps
// the roll.
void TextMeshInGameLabelReusable::OnCreate() {
  InGameLabelReusable::OnCreate();
  if (!textMesh) textMesh = engine::Ref<engine::ui::Text3D>(GetComponent<engine::ui::Text3D>());
  if (engine::ui::Text3D* mesh = textMesh.Get())
    textTransform = engine::Ref<engine::Transform>(&mesh->GetTransform());
}

void TextMeshInGameLabelReusable::ApplyStyle(const InGameLabelStyleData& style) {
  if (engine::ui::Text3D* mesh = textMesh.Get()) {
    mesh->fontSize = style.TextSize;
    mesh->color = style.Color;
  }
  InGameLabelReusable::ApplyStyle(style);
}

// The string is in place before the base activates the object and starts the clip.
void TextMeshInGameLabelReusable::Show(std::string_view text) {
  if (engine::ui::Text3D* mesh = textMesh.Get()) mesh->text.assign(text);
  InGameLabelReusable::Show(text);
}

// The view points into the text component's string, so the next Show can invalidate it.
std::string_view TextMeshInGameLabelReusable::Text() const {
  const engine::ui::Text3D* mesh = textMesh.Get();
  return mesh ? std::string_view(mesh->text) : std::string_view();
}

}  // namespace orvane::common
