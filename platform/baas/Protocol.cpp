#include "baas/Protocol.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace baas {

using nlohmann::json;

std::string SuccessText(const json& data) {
  return SuccessTextRaw(data.dump(-1, ' ', false, json::error_handler_t::replace));
}

std::string SuccessTextRaw(std::string_view dataText) {
  std::string out;
  out.reserve(dataText.size() + 32);
  out += "{\"status\":200,\"data\":";
  out += dataText.empty() ? std::string_view("null") : dataText;
  out += '}';
  return out;
}

std::string FailureText(int statusCode, int reasonCode, std::string_view message) {
  return FailureText(statusCode, reasonCode, message, json());
}

std::string FailureText(int statusCode, int reasonCode, std::string_view message, const json& extra) {
  json j = extra.is_object() ? extra : json::object();
  j["status"] = statusCode;
  j["reason_code"] = reasonCode;
  j["status_message"] = std::string(message);
  return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

ResponseParts ReadResponseParts(std::string_view text) {
  ResponseParts parts;
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    parts.message = std::string(text);
    return parts;
  }
  if (auto it = j.find("status"); it != j.end() && it->is_number_integer()) parts.status = it->get<int>();
  if (auto it = j.find("reason_code"); it != j.end() && it->is_number_integer())
    parts.reasonCode = it->get<int>();
  if (auto it = j.find("status_message"); it != j.end() && it->is_string())
    parts.message = it->get<std::string>();
  return parts;
}

namespace {

// A strict JSON checker that builds nothing: large documents pass through the
// service as text, and this is the check that keeps that text well formed
// (valid UTF-8 included, nesting bounded).
class JsonChecker {
 public:
  explicit JsonChecker(std::string_view t) : p_(t.data()), end_(t.data() + t.size()) {}

  bool Object() {
    Space();
    if (p_ == end_ || *p_ != '{') return false;
    if (!Value(0)) return false;
    Space();
    return p_ == end_;
  }

  // Where the parts of a packet sit in its text, found while the whole of it
  // is checked: the envelope is read from these without building a tree.
  struct RawSpan {
    std::string_view key;
    std::string_view text;
  };
  struct MessageSpans {
    bool object = false;
    std::string_view operation;  // the value's text, empty when absent
    std::string_view data;       // likewise
    // The object texts of "data" and "acl" in the message's data object.
    std::vector<RawSpan> raws;
  };
  struct PacketSpans {
    std::string_view sessionId;
    std::string_view packetId;
    bool messagesArray = false;
    std::vector<MessageSpans> messages;
  };
  // A member named twice counts as its last, as a tree reader takes it; a
  // second message list is refused, so that no message is read twice.
  bool Packet(PacketSpans& out) {
    Space();
    if (p_ == end_ || *p_ != '{') return false;
    int messageLists = 0;
    const bool ok = ForEachMember(0, [&](std::string_view key, int d1) {
      const char* start = p_;
      if (key == "messages" && Peek() == '[') {
        if (++messageLists > 1) return false;
        out.messagesArray = true;
        return ForEachElement(d1,
                              [&](std::size_t, int d2) { return Message(out.messages.emplace_back(), d2); });
      }
      if (!Value(d1)) return false;
      const std::string_view text(start, static_cast<std::size_t>(p_ - start));
      if (key == "sessionId")
        out.sessionId = text;
      else if (key == "packetId")
        out.packetId = text;
      else if (key == "messages")
        out.messagesArray = false;
      return true;
    });
    Space();
    return ok && p_ == end_;
  }
  // Checks a whole object and gives the texts of the elements of its member
  // `arrayKey` (which must be an array) without building anything.
  bool ObjectWithArray(std::string_view arrayKey, std::vector<std::string_view>& elements, bool& found) {
    found = false;
    Space();
    if (p_ == end_ || *p_ != '{') return false;
    ++p_;
    Space();
    if (p_ != end_ && *p_ == '}') return ++p_, Space(), p_ == end_;
    for (;;) {
      Space();
      const char* keyStart = p_;
      if (p_ == end_ || *p_ != '"' || !String()) return false;
      const std::string_view key(keyStart + 1, static_cast<std::size_t>(p_ - keyStart - 2));
      Space();
      if (p_ == end_ || *p_ != ':') return false;
      ++p_;
      Space();
      if (key == arrayKey && p_ != end_ && *p_ == '[') {
        found = true;
        elements.clear();
        ++p_;
        Space();
        if (p_ != end_ && *p_ == ']') {
          ++p_;
        } else {
          for (;;) {
            Space();
            const char* start = p_;
            if (!Value(1)) return false;
            elements.emplace_back(start, static_cast<std::size_t>(p_ - start));
            Space();
            if (p_ == end_) return false;
            if (*p_ == ']') {
              ++p_;
              break;
            }
            if (*p_ != ',') return false;
            ++p_;
          }
        }
      } else if (!Value(1)) {
        return false;
      }
      Space();
      if (p_ == end_) return false;
      if (*p_ == '}') {
        ++p_;
        Space();
        return p_ == end_;
      }
      if (*p_ != ',') return false;
      ++p_;
    }
  }

 private:
  static constexpr int kMaxDepth = 128;

  // One element of the message list, at its first byte.
  bool Message(MessageSpans& m, int depth) {
    if (Peek() != '{') return Value(depth);
    m.object = true;
    return ForEachMember(depth, [&](std::string_view key, int d1) {
      const char* start = p_;
      const bool data = key == "data";
      if (data) m.raws.clear();
      if (data && Peek() == '{') {
        if (!ForEachMember(d1, [&](std::string_view k2, int d2) {
              const char* at = p_;
              if (!Value(d2)) return false;
              if ((k2 == "data" || k2 == "acl") && *at == '{') {
                const std::string_view text(at, static_cast<std::size_t>(p_ - at));
                auto same =
                    std::find_if(m.raws.begin(), m.raws.end(), [&](const RawSpan& r) { return r.key == k2; });
                if (same != m.raws.end()) m.raws.erase(same);
                m.raws.push_back(RawSpan{k2, text});
              }
              return true;
            }))
          return false;
      } else if (!Value(d1)) {
        return false;
      }
      const std::string_view text(start, static_cast<std::size_t>(p_ - start));
      if (data)
        m.data = text;
      else if (key == "operation")
        m.operation = text;
      return true;
    });
  }

  char Peek() {
    Space();
    return p_ == end_ ? '\0' : *p_;
  }
  // At '{': calls f(key, depth) with the position at each member's value; f consumes it.
  template <class F>
  bool ForEachMember(int depth, F&& f) {
    if (depth > kMaxDepth) return false;
    ++p_;
    Space();
    if (p_ != end_ && *p_ == '}') return ++p_, true;
    for (;;) {
      Space();
      const char* keyStart = p_;
      if (p_ == end_ || *p_ != '"' || !String()) return false;
      const std::string_view key(keyStart + 1, static_cast<std::size_t>(p_ - keyStart - 2));
      Space();
      if (p_ == end_ || *p_ != ':') return false;
      ++p_;
      Space();
      if (!f(key, depth + 1)) return false;
      Space();
      if (p_ == end_) return false;
      if (*p_ == '}') return ++p_, true;
      if (*p_ != ',') return false;
      ++p_;
    }
  }
  // At '[': calls f(index, depth) at each element; f consumes it.
  template <class F>
  bool ForEachElement(int depth, F&& f) {
    if (depth > kMaxDepth) return false;
    ++p_;
    Space();
    if (p_ != end_ && *p_ == ']') return ++p_, true;
    for (std::size_t i = 0;; ++i) {
      Space();
      if (!f(i, depth + 1)) return false;
      Space();
      if (p_ == end_) return false;
      if (*p_ == ']') return ++p_, true;
      if (*p_ != ',') return false;
      ++p_;
    }
  }

  void Space() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r')) ++p_;
  }
  bool Literal(std::string_view word) {
    if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word)
      return false;
    p_ += word.size();
    return true;
  }
  bool Value(int depth) {
    if (depth > kMaxDepth) return false;
    Space();
    if (p_ == end_) return false;
    switch (*p_) {
      case '{':
        return Members(depth);
      case '[':
        return Elements(depth);
      case '"':
        return String();
      case 't':
        return Literal("true");
      case 'f':
        return Literal("false");
      case 'n':
        return Literal("null");
      default:
        return Number();
    }
  }
  bool Members(int depth) {
    ++p_;
    Space();
    if (p_ != end_ && *p_ == '}') return ++p_, true;
    for (;;) {
      Space();
      if (p_ == end_ || *p_ != '"' || !String()) return false;
      Space();
      if (p_ == end_ || *p_ != ':') return false;
      ++p_;
      if (!Value(depth + 1)) return false;
      Space();
      if (p_ == end_) return false;
      if (*p_ == '}') return ++p_, true;
      if (*p_ != ',') return false;
      ++p_;
    }
  }
  bool Elements(int depth) {
    ++p_;
    Space();
    if (p_ != end_ && *p_ == ']') return ++p_, true;
    for (;;) {
      if (!Value(depth + 1)) return false;
      Space();
      if (p_ == end_) return false;
      if (*p_ == ']') return ++p_, true;
      if (*p_ != ',') return false;
      ++p_;
    }
  }
  static int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }
  // At the u of a four-digit escape: the code unit it names.
  bool Escape(const char* at, unsigned& unit) const {
    if (end_ - at < 5 || at[0] != 'u') return false;
    unit = 0;
    for (int i = 1; i <= 4; ++i) {
      const int h = HexValue(at[i]);
      if (h < 0) return false;
      unit = unit * 16 + static_cast<unsigned>(h);
    }
    return true;
  }
  // Bytes a string may hold as they are: printable ASCII but '"' and '\\'.
  static constexpr std::array<bool, 256> kPlain = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
  }();
  // A mark in the high bit of each of the eight bytes that is not plain. A
  // mark may also fall on a plain byte, but only above one that is not: the
  // lowest mark is always exact.
  static std::uint64_t NotPlain(std::uint64_t x) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kHigh = 0x8080808080808080ull;
    const std::uint64_t control = (x - 0x20 * kOnes) & ~x;
    const std::uint64_t quote = x ^ ('"' * kOnes);
    const std::uint64_t backslash = x ^ ('\\' * kOnes);
    return (x | control | ((quote - kOnes) & ~quote) | ((backslash - kOnes) & ~backslash)) & kHigh;
  }
  // Past the run of plain bytes, eight at a time: saves are texts of them,
  // checked on every write. The first byte that is not plain is found within
  // its word at once, so short strings cost no byte-by-byte look either.
  // Works on a local pointer: a store through p_ would be read back after
  // every step, as the bytes read might alias it.
  static const char* SkipPlain(const char* p, const char* end) {
#if defined(__SSE2__)
    // Sixteen at a time, so that most strings take one step whatever their
    // length. A signed byte below 0x20 is a control byte or one of 0x80 and up.
    while (end - p >= 16) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      const __m128i stop = _mm_or_si128(
          _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('"')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\\'))),
          _mm_cmplt_epi8(v, _mm_set1_epi8(0x20)));
      const int marks = _mm_movemask_epi8(stop);
      if (marks != 0) return p + std::countr_zero(static_cast<unsigned>(marks));
      p += 16;
    }
#endif
    while (end - p >= 8) {
      std::uint64_t x;
      std::memcpy(&x, p, sizeof x);
      const std::uint64_t marks = NotPlain(x);
      if (marks != 0) {
        if constexpr (std::endian::native == std::endian::little) return p + std::countr_zero(marks) / 8;
        break;
      }
      p += 8;
    }
    while (p != end && kPlain[static_cast<unsigned char>(*p)]) ++p;
    return p;
  }
  // Most strings (keys, names, numbers as text) end within sixteen bytes of
  // plain ones: that case is settled here, in line, the rest below.
  bool String() {
#if defined(__SSE2__)
    const char* p = p_ + 1;
    if (end_ - p >= 16) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      const __m128i quote = _mm_cmpeq_epi8(v, _mm_set1_epi8('"'));
      const __m128i stop = _mm_or_si128(_mm_or_si128(quote, _mm_cmpeq_epi8(v, _mm_set1_epi8('\\'))),
                                        _mm_cmplt_epi8(v, _mm_set1_epi8(0x20)));
      const auto marks = static_cast<unsigned>(_mm_movemask_epi8(stop));
      const unsigned first = marks & (0u - marks);
      if ((first & static_cast<unsigned>(_mm_movemask_epi8(quote))) != 0) {
        p_ = p + std::countr_zero(first) + 1;
        return true;
      }
    }
#endif
    return StringRest();
  }
  [[gnu::noinline]] bool StringRest() {
    const char* p = p_ + 1;
    const char* const end = end_;
    for (;;) {
      p = SkipPlain(p, end);
      if (p == end) return false;
      const auto c = static_cast<unsigned char>(*p);
      if (c == '"') {
        p_ = p + 1;
        return true;
      }
      if (c < 0x20) return false;
      if (c == '\\') {
        if (++p == end) return false;
        const char e = *p;
        if (e == 'u') {
          // A surrogate escape must be a high one followed by a low one, as
          // every JSON reader of ours demands.
          unsigned unit = 0;
          if (!Escape(p, unit)) return false;
          p += 5;
          if (unit >= 0xDC00 && unit <= 0xDFFF) return false;
          if (unit >= 0xD800 && unit <= 0xDBFF) {
            unsigned low = 0;
            if (end - p < 6 || p[0] != '\\' || !Escape(p + 1, low) || low < 0xDC00 || low > 0xDFFF)
              return false;
            p += 6;
          }
          continue;
        }
        if (e != '"' && e != '\\' && e != '/' && e != 'b' && e != 'f' && e != 'n' && e != 'r' && e != 't')
          return false;
        ++p;
        continue;
      }
      // What is left begins a multi-byte sequence: every other ASCII byte is plain.
      p_ = p;
      if (!Utf8()) return false;
      p = p_;
    }
  }
  // One multi-byte UTF-8 sequence, shortest form, no surrogates, at most U+10FFFF.
  bool Utf8() {
    const auto c = static_cast<unsigned char>(*p_);
    int n = 0;
    unsigned cp = 0;
    if (c >= 0xC2 && c <= 0xDF)
      n = 1, cp = c & 0x1Fu;
    else if (c >= 0xE0 && c <= 0xEF)
      n = 2, cp = c & 0x0Fu;
    else if (c >= 0xF0 && c <= 0xF4)
      n = 3, cp = c & 0x07u;
    else
      return false;
    if (end_ - p_ <= n) return false;
    for (int i = 1; i <= n; ++i) {
      const auto k = static_cast<unsigned char>(p_[i]);
      if ((k & 0xC0u) != 0x80u) return false;
      cp = (cp << 6) | (k & 0x3Fu);
    }
    if ((n == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
        (n == 3 && (cp < 0x10000 || cp > 0x10FFFF))) {
      return false;
    }
    p_ += n + 1;
    return true;
  }
  static bool Digit(char c) { return c >= '0' && c <= '9'; }
  bool Number() {
    const char* start = p_;
    if (p_ != end_ && *p_ == '-') ++p_;
    if (p_ == end_) return false;
    if (*p_ == '0') {
      ++p_;
    } else if (Digit(*p_)) {
      while (p_ != end_ && Digit(*p_)) ++p_;
    } else {
      return false;
    }
    if (p_ != end_ && *p_ == '.') {
      ++p_;
      if (p_ == end_ || !Digit(*p_)) return false;
      while (p_ != end_ && Digit(*p_)) ++p_;
    }
    bool exponent = false;
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      exponent = true;
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (p_ == end_ || !Digit(*p_)) return false;
      while (p_ != end_ && Digit(*p_)) ++p_;
    }
    // A number beyond the range of a double (1e999) is refused, as readers refuse it.
    if (exponent || p_ - start > 300)
      return std::isfinite(std::strtod(std::string(start, p_).c_str(), nullptr));
    return true;
  }

  const char* p_;
  const char* end_;
};

}  // namespace

bool IsJsonObjectText(std::string_view text) { return JsonChecker(text).Object(); }

std::string EncodePacket(const Packet& packet) {
  std::string out = "{\"sessionId\":";
  out += json(packet.sessionId).dump();
  out += ",\"packetId\":";
  out += std::to_string(packet.packetId);
  out += ",\"messages\":[";
  for (std::size_t i = 0; i < packet.messages.size(); ++i) {
    const Message& m = packet.messages[i];
    if (i) out += ',';
    out += "{\"operation\":";
    out += json(m.operation).dump(-1, ' ', false, json::error_handler_t::replace);
    out += ",\"data\":";
    std::string data =
        m.data.is_object() ? m.data.dump(-1, ' ', false, json::error_handler_t::replace) : "{}";
    if (!m.rawObjects.empty()) {
      data.pop_back();
      bool empty = data.size() == 1;
      for (const auto& [key, text] : m.rawObjects) {
        if (!empty) data += ',';
        empty = false;
        data += json(key).dump();
        data += ':';
        data += text;
      }
      data += '}';
    }
    out += data;
    out += '}';
  }
  out += "]}";
  return out;
}

namespace {

// The string a checked string token names: taken as it is unless it holds an escape.
std::string StringOf(std::string_view token) {
  if (token.find('\\') == std::string_view::npos) return std::string(token.substr(1, token.size() - 2));
  const json j = json::parse(token, nullptr, false);
  return j.is_string() ? j.get<std::string>() : std::string();
}

// The text of an object that has only spaces between its braces.
bool EmptyObjectText(std::string_view object) {
  return object.find_first_not_of(" \t\r\n", 1) == object.size() - 1;
}

}  // namespace

DecodedPacket DecodePacket(std::string_view body) {
  DecodedPacket out;
  if (body.size() > limit::kMaxRequestBytes) {
    out.status = status::kTooLarge;
    out.reasonCode = reason::kRequestTooLarge;
    out.error = "request larger than " + std::to_string(limit::kMaxRequestBytes) + " bytes";
    return out;
  }
  // One strict walk checks the whole body (the nesting bounded, which a
  // tree's recursive printer would otherwise turn into a stack overflow) and
  // finds its parts: the envelope is read from their texts, entity documents
  // stay text, and only the rest of each message's data becomes a tree.
  JsonChecker::PacketSpans spans;
  if (!JsonChecker(body).Packet(spans)) {
    out.error = "request is not a JSON object (or nests deeper than 128 levels)";
    return out;
  }
  if (!spans.sessionId.empty()) {
    if (spans.sessionId.front() != '"') {
      out.error = "sessionId must be a string";
      return out;
    }
    out.packet.sessionId = StringOf(spans.sessionId);
    if (out.packet.sessionId.size() > limit::kMaxSessionId) {
      out.reasonCode = reason::kFieldTooLong;
      out.error = "sessionId too long";
      return out;
    }
  }
  if (!spans.packetId.empty()) {
    // Digits only: a sign, a fraction, an exponent or more than 64 bits is refused.
    const char* first = spans.packetId.data();
    const char* last = first + spans.packetId.size();
    const auto [at, ec] = std::from_chars(first, last, out.packet.packetId);
    if (ec != std::errc() || at != last || *first == '-') {
      out.error = "packetId must be a non-negative integer";
      return out;
    }
  }
  if (!spans.messagesArray) {
    out.error = "messages must be an array";
    return out;
  }
  if (spans.messages.empty() || spans.messages.size() > limit::kMaxMessagesPerPacket) {
    out.error = "a packet holds 1 to " + std::to_string(limit::kMaxMessagesPerPacket) + " messages";
    return out;
  }
  out.packet.messages.resize(spans.messages.size());
  for (std::size_t i = 0; i < spans.messages.size(); ++i) {
    const JsonChecker::MessageSpans& m = spans.messages[i];
    if (!m.object) {
      out.error = "every message must be an object";
      return out;
    }
    Message& msg = out.packet.messages[i];
    if (!m.operation.empty() && m.operation.front() == '"') msg.operation = StringOf(m.operation);
    if (m.operation.empty() || m.operation.front() != '"' || msg.operation.size() > 64) {
      out.error = "every message needs an operation name";
      return out;
    }
    if (m.data.empty()) continue;
    if (m.data.front() != '{') {
      out.error = "message data must be an object";
      return out;
    }
    if (m.raws.empty() && EmptyObjectText(m.data)) continue;  // most reads carry nothing
    std::string reduced;
    std::string_view toParse = m.data;
    if (!m.raws.empty()) {
      // Each document stands in as an empty object, taken out of the tree after.
      std::vector<JsonChecker::RawSpan> inOrder = m.raws;
      std::sort(inOrder.begin(), inOrder.end(),
                [](const auto& x, const auto& y) { return x.text.data() < y.text.data(); });
      reduced.reserve(256);
      const char* at = m.data.data();
      for (const auto& raw : inOrder) {
        reduced.append(at, raw.text.data());
        reduced += "{}";
        at = raw.text.data() + raw.text.size();
      }
      reduced.append(at, m.data.data() + m.data.size());
      toParse = reduced;
    }
    msg.data = json::parse(toParse, nullptr, false);
    if (!msg.data.is_object()) {
      out.error = "message data must be an object";
      return out;
    }
    for (const auto& raw : m.raws) {
      msg.data.erase(std::string(raw.key));
      msg.rawObjects.emplace_back(std::string(raw.key), std::string(raw.text));
    }
    msg.rawObjectsChecked = !msg.rawObjects.empty();  // the whole body was checked above, these with it
  }
  out.ok = true;
  return out;
}

std::string EncodePacketResponse(std::uint64_t packetId, const std::vector<std::string>& responses) {
  std::size_t size = 48;
  for (const std::string& r : responses) size += r.size() + 1;
  std::string out;
  out.reserve(size);
  out += "{\"packetId\":";
  out += std::to_string(packetId);
  out += ",\"responses\":[";
  for (std::size_t i = 0; i < responses.size(); ++i) {
    if (i) out += ',';
    out += responses[i];
  }
  out += "]}";
  return out;
}

bool DecodePacketResponse(std::string_view body, std::size_t expected, std::vector<std::string>& responses,
                          std::string& error) {
  // Split as text: a 20 KB document in an answer is not parsed and printed
  // again just to be handed on.
  std::vector<std::string_view> elements;
  bool found = false;
  if (!JsonChecker(body).ObjectWithArray("responses", elements, found)) {
    error = "response is not a JSON object";
    return false;
  }
  if (!found || elements.size() != expected) {
    error = "response does not answer every message";
    return false;
  }
  responses.clear();
  responses.reserve(expected);
  constexpr std::string_view kSuccessPrefix = "{\"status\":200,\"data\":";
  for (std::string_view e : elements) {
    if (e.empty() || e.front() != '{') {
      error = "a response is not an object";
      return false;
    }
    if (e.substr(0, kSuccessPrefix.size()) == kSuccessPrefix) {
      responses.emplace_back(e);
      continue;
    }
    // Another key order: re-written in the service's own, so a success is
    // known by its first bytes.
    const json r = json::parse(e, nullptr, false);
    auto st = r.find("status");
    if (st != r.end() && st->is_number_integer() && st->get<int>() == status::kOk) {
      auto d = r.find("data");
      responses.push_back(SuccessTextRaw(
          d == r.end() ? std::string("null") : d->dump(-1, ' ', false, json::error_handler_t::replace)));
    } else {
      responses.emplace_back(e);
    }
  }
  return true;
}

}  // namespace baas
