#pragma once
#include <string>

#include "engine/data/Fields.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine::ui {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
ENGINE_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
            LowerCenter, LowerRight)

// A label in a canvas, with rich-text markup when richText is on.
class Text : public Graphic {
 public:
  std::string text;
  int fontSize = 14;
  std::string font;
  bool richText = true;
  TextAnchor alignment = TextAnchor::UpperLeft;

  // What a reader sees: the text without markup.
  std::string DisplayedText() const;

  ENGINE_FIELDS_WITH_BASE(Text, Graphic, text, fontSize, font, richText, alignment)
};

// Text placed in the 3D world (names over characters).
class Text3D : public Component {
 public:
  std::string text;
  float characterSize = 1.0f;
  int fontSize = 0;
  Color color;
  TextAnchor anchor = TextAnchor::MiddleCenter;
  bool richText = true;
  std::string DisplayedText() const;
  ENGINE_FIELDS(Text3D, text, characterSize, fontSize, color, anchor, richText)
};

// Draws an outline around its object's graphic.
class Outline : public Component {
 public:
  Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
  glm::vec2 effectDistance{1.0f, -1.0f};
  bool useGraphicAlpha = true;
  ENGINE_FIELDS(Outline, effectColor, effectDistance, useGraphicAlpha)
};

}  // namespace engine::ui
