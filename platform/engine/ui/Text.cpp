/*
 * Gives the text as shown, with markup removed only when richText is on; otherwise tags remain as
 * ordinary characters.
 */
#include "engine/ui/Text.hpp"

#include "engine/core/Object.hpp"
#include "engine/ui/RichText.hpp"

namespace engine::ui {

ENGINE_TYPE(Text);
ENGINE_TYPE(Text3D);
ENGINE_TYPE(Outline);

std::string Text::DisplayedText() const { return richText ? RichText::Strip(text) : text; }
std::string Text3D::DisplayedText() const { return richText ? RichText::Strip(text) : text; }

}  // namespace engine::ui
