#pragma once
// Text from outside (user ids, room and lobby names, filters, messages) as
// it goes into a log line: control characters escaped, so that no name can
// break a line and forge the ones after it.
#include <fmt/format.h>

#include <string_view>

namespace rooms {

struct Printable {
  std::string_view text;
};

}  // namespace rooms

template <>
struct fmt::formatter<rooms::Printable> : fmt::formatter<std::string_view> {
  template <class Context>
  auto format(const rooms::Printable& p, Context& ctx) const {
    auto out = ctx.out();
    for (const char c : p.text) {
      const auto u = static_cast<unsigned char>(c);
      if (c == '\n') {
        out = fmt::format_to(out, "\\n");
      } else if (c == '\r') {
        out = fmt::format_to(out, "\\r");
      } else if (c == '\\') {
        out = fmt::format_to(out, "\\\\");
      } else if (u < 0x20 || u == 0x7F) {
        out = fmt::format_to(out, "\\x{:02x}", u);
      } else {
        *out++ = c;
      }
    }
    return out;
  }
};
