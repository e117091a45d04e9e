#include "engine/ui/Text.hpp"

#include "engine/core/Object.hpp"
#include "engine/ui/RichText.hpp"

namespace engine::ui {

std::string Text::DisplayedText() const { return richText ? RichText::Strip(text) : text; }
std::string Text3D::DisplayedText() const { return richText ? RichText::Strip(text) : text; }

}  // namespace engine::ui
