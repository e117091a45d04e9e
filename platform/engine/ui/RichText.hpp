#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Color.hpp"

namespace engine::ui {

// Rich-text markup: <b>, <i>, <color=#RRGGBB[AA]> or <color=red>, <size=N>,
// each closed by its </tag>. A tag that is not one of these, or is not
// closed, stays in the text as written. "&lt;", "&gt;" and "&amp;" stand for
// "<", ">" and "&" as plain text, never as part of a tag.
class RichText {
 public:
  struct Run {
    std::string text;
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;
    std::optional<int> size;
  };
  static std::vector<Run> Parse(std::string_view markup);
  // The text without its tags.
  static std::string Strip(std::string_view markup);
  // Text a player typed, as markup that shows it exactly as typed: a "<b>"
  // in a chat line or name stays "<b>" on screen and styles nothing.
  static std::string Escape(std::string_view text);
  // The same, appended to out: nothing allocated once out has grown.
  static void AppendEscaped(std::string_view text, std::string& out);
  // "#ff8000", "#ff800080" or a colour name ("red", "white", ...).
  static std::optional<Color> ParseColor(std::string_view text);
};

}  // namespace engine::ui
