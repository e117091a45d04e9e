/*
 * Splits markup into runs of equally styled text in one pass from left to right. An opening tag
 * counts only if its close tag is found at once, and that position is kept on a stack with the
 * style to return to. Whatever is not accepted as a tag or entity is copied as text. Strip joins
 * the runs that Parse returns, and Escape writes text that Parse reads back unchanged.
 */
#include "engine/ui/RichText.hpp"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace engine::ui {

namespace {
enum class TagKind { Bold, Italic, Color, Size };
struct Open {
  TagKind kind;
  std::size_t closeAt;  // position of the matching close tag
};
int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
struct Entity {
  std::string_view name;
  char stands;
};
constexpr Entity kEntities[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}};

std::string_view CloseTagOf(TagKind k) {
  switch (k) {
    case TagKind::Bold:
      return "</b>";
    case TagKind::Italic:
      return "</i>";
    case TagKind::Color:
      return "</color>";
    case TagKind::Size:
      return "</size>";
  }
  return {};
}
}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view t) {
  // Quotes are optional, so color="red" and color=red give the same result.
  if (!t.empty() && t.front() == '"' && t.back() == '"' && t.size() >= 2) t = t.substr(1, t.size() - 2);
  if (!t.empty() && t[0] == '#') {
    t.remove_prefix(1);
    if (t.size() != 6 && t.size() != 8) return std::nullopt;
    float c[4] = {1, 1, 1, 1};
    // Two digits make one channel: "ff8000" gives 255, 128 and 0, each divided by 255. With six
    // digits alpha keeps its initial 1.
    for (std::size_t i = 0; i < t.size(); i += 2) {
      const int hi = Hex(t[i]), lo = Hex(t[i + 1]);
      if (hi < 0 || lo < 0) return std::nullopt;
      c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{c[0], c[1], c[2], c[3]};
  }
  struct Named {
    std::string_view name;
    Color c;
  };
  // Names match in lower case only, while hex digits may be in either case.
  static const Named kNames[] = {{"red", {1, 0, 0, 1}},           {"green", {0, 1, 0, 1}},
                                 {"blue", {0, 0, 1, 1}},          {"white", {1, 1, 1, 1}},
                                 {"black", {0, 0, 0, 1}},         {"yellow", {1, 0.92f, 0.016f, 1}},
                                 {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.65f, 0, 1}}};
  for (const auto& n : kNames)
    if (n.name == t) return n.c;
  return std::nullopt;
}

// "a<b>b</b>c" gives three runs: plain "a", bold "b", plain "c".
std::vector<RichText::Run> RichText::Parse(std::string_view s) {
  std::vector<Run> runs;
  struct Style {
    bool bold = false, italic = false;
    std::optional<Color> color;
    std::optional<int> size;
  };
  std::vector<std::pair<Open, Style>> stack;  // open tags and the style before them
  Style style;
  std::string text;
  // Must run before each change of style, since the pending text belongs to the old one. Empty
  // text makes no run, so "<b></b>" yields nothing.
  auto flush = [&] {
    if (text.empty()) return;
    runs.push_back({text, style.bold, style.italic, style.color, style.size});
    text.clear();
  };
  std::size_t i = 0;
  while (i < s.size()) {
    if (s[i] == '<') {
      // A close tag of the innermost open tag.
      if (!stack.empty() && stack.back().first.closeAt == i) {
        flush();
        const std::size_t len = CloseTagOf(stack.back().first.kind).size();
        // Restoring the saved style, rather than clearing one property, brings back an outer
        // colour or size when an inner one ends.
        style = stack.back().second;
        stack.pop_back();
        i += len;
        continue;
      }
      const std::size_t end = s.find('>', i);
      if (end != std::string_view::npos) {
        const std::string_view tag = s.substr(i + 1, end - i - 1);
        std::optional<TagKind> kind;
        // Changes go to a copy, which becomes current only once the close tag is found.
        Style next = style;
        if (tag == "b") {
          kind = TagKind::Bold;
          next.bold = true;
        } else if (tag == "i") {
          kind = TagKind::Italic;
          next.italic = true;
        } else if (tag.substr(0, 6) == "color=") {
          if (auto c = ParseColor(tag.substr(6))) {
            kind = TagKind::Color;
            next.color = c;
          }
        } else if (tag.substr(0, 5) == "size=") {
          int v = 0;
          const auto num = tag.substr(5);
          auto [p, ec] = std::from_chars(num.data(), num.data() + num.size(), v);
          // The whole value must be a positive integer: "12px" stops before its end and "0" is
          // refused, so both tags stay as text.
          if (ec == std::errc() && p == num.data() + num.size() && v > 0) {
            kind = TagKind::Size;
            next.size = v;
          }
        }
        if (kind) {
          // Only a tag closed before the enclosing one closes counts.
          const std::size_t limit = stack.empty() ? s.size() : stack.back().first.closeAt;
          // The search stops where the enclosing tag closes, so tags cannot overlap: in
          // "<b>x<i>y</b>z</i>" both italic tags stay as text. The cut-down view starts at 0, so
          // positions still hold for s.
          const std::size_t close = s.substr(0, limit).find(CloseTagOf(*kind), end + 1);
          if (close != std::string_view::npos) {
            flush();
            stack.push_back({{*kind, close}, style});
            style = next;
            i = end + 1;
            continue;
          }
        }
      }
    }
    if (s[i] == '&') {
      const std::string_view rest = s.substr(i);
      const auto* e = std::find_if(std::begin(kEntities), std::end(kEntities),
                                   [rest](const Entity& x) { return rest.starts_with(x.name); });
      if (e != std::end(kEntities)) {
        // The decoded character goes straight to the text and is not scanned again: "&amp;lt;"
        // shows as "&lt;" and cannot open a tag.
        text.push_back(e->stands);
        i += e->name.size();
        continue;
      }
    }
    // A "<" that opens nothing is copied alone, so a valid tag right after it is still found.
    text.push_back(s[i]);
    ++i;
  }
  flush();
  return runs;
}

std::string RichText::Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendEscaped(text, out);
  return out;
}

// ">" needs no escape, as no tag starts without "<". "&" does, or a typed "&lt;" would turn into
// "<".
void RichText::AppendEscaped(std::string_view text, std::string& out) {
  for (const char c : text) {
    if (c == '<')
      out += "&lt;";
    else if (c == '&')
      out += "&amp;";
    else
      out.push_back(c);
  }
}

std::string RichText::Strip(std::string_view markup) {
  std::string out;
  for (const auto& r : Parse(markup)) out += r.text;
  return out;
}

}  // namespace engine::ui
