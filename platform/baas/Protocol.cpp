#include "baas/Protocol.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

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

  struct RawSpan {
    std::size_t message;
    std::string_view key;
    std::string_view text;
  };
  // Checks a whole packet and finds the object texts of "data" and "acl" in
  // every message's "data", so they need not be parsed into a tree.
  bool PacketRawSpans(std::vector<RawSpan>& spans) {
    Space();
    if (p_ == end_ || *p_ != '{') return false;
    int messageLists = 0;
    const bool ok = ForEachMember(0, [&](std::string_view key, int d1) {
      if (key != "messages" || Peek() != '[') return Value(d1);
      if (++messageLists > 1) return false;  // spans must belong to the one list that is read
      return ForEachElement(d1, [&](std::size_t index, int d2) {
        if (Peek() != '{') return Value(d2);
        return ForEachMember(d2, [&](std::string_view k2, int d3) {
          if (k2 != "data" || Peek() != '{') return Value(d3);
          return ForEachMember(d3, [&](std::string_view k3, int d4) {
            const char* start = p_;
            if (!Value(d4)) return false;
            if ((k3 == "data" || k3 == "acl") && *start == '{') {
              spans.push_back(
                  RawSpan{index, k3, std::string_view(start, static_cast<std::size_t>(p_ - start))});
            }
            return true;
          });
        });
      });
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
  // Whether any of the eight bytes is not plain (it may also say so of a
  // plain byte beside one that is not: the bytes are then looked at one by one).
  static bool AnyNotPlain(std::uint64_t x) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kHigh = 0x8080808080808080ull;
    const std::uint64_t control = (x - 0x20 * kOnes) & ~x;
    const std::uint64_t quote = x ^ ('"' * kOnes);
    const std::uint64_t backslash = x ^ ('\\' * kOnes);
    return ((x | control | ((quote - kOnes) & ~quote) | ((backslash - kOnes) & ~backslash)) & kHigh) != 0;
  }
  // Past the run of plain bytes, eight at a time while it lasts: saves are
  // long texts of them, checked on every write and read.
  void SkipPlain() {
    while (end_ - p_ >= 8) {
      std::uint64_t x;
      std::memcpy(&x, p_, sizeof x);
      if (AnyNotPlain(x)) break;
      p_ += 8;
    }
    while (p_ != end_ && kPlain[static_cast<unsigned char>(*p_)]) ++p_;
  }
  bool String() {
    ++p_;
    while (p_ != end_) {
      SkipPlain();
      if (p_ == end_) return false;
      const auto c = static_cast<unsigned char>(*p_);
      if (c == '"') return ++p_, true;
      if (c < 0x20) return false;
      if (c == '\\') {
        if (++p_ == end_) return false;
        const char e = *p_;
        if (e == 'u') {
          // A surrogate escape must be a high one followed by a low one, as
          // every JSON reader of ours demands.
          unsigned unit = 0;
          if (!Escape(p_, unit)) return false;
          p_ += 5;
          if (unit >= 0xDC00 && unit <= 0xDFFF) return false;
          if (unit >= 0xD800 && unit <= 0xDBFF) {
            unsigned low = 0;
            if (end_ - p_ < 6 || p_[0] != '\\' || !Escape(p_ + 1, low) || low < 0xDC00 || low > 0xDFFF)
              return false;
            p_ += 6;
          }
          continue;
        }
        if (e != '"' && e != '\\' && e != '/' && e != 'b' && e != 'f' && e != 'n' && e != 'r' && e != 't')
          return false;
        ++p_;
        continue;
      }
      if (c < 0x80) {
        ++p_;
        continue;
      }
      if (!Utf8()) return false;
    }
    return false;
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

DecodedPacket DecodePacket(std::string_view body) {
  DecodedPacket out;
  if (body.size() > limit::kMaxRequestBytes) {
    out.status = status::kTooLarge;
    out.reasonCode = reason::kRequestTooLarge;
    out.error = "request larger than " + std::to_string(limit::kMaxRequestBytes) + " bytes";
    return out;
  }
  // Checked before parsing: the checker bounds the nesting, which the tree's
  // recursive printer would otherwise turn into a stack overflow. It also
  // finds the entity documents, which stay text: only the rest is parsed.
  std::vector<JsonChecker::RawSpan> spans;
  if (!JsonChecker(body).PacketRawSpans(spans)) {
    out.error = "request is not a JSON object (or nests deeper than 128 levels)";
    return out;
  }
  std::string reduced;
  std::string_view toParse = body;
  if (!spans.empty()) {
    reduced.reserve(512);
    const char* at = body.data();
    for (const auto& span : spans) {
      reduced.append(at, span.text.data());
      reduced += "{}";
      at = span.text.data() + span.text.size();
    }
    reduced.append(at, body.data() + body.size());
    toParse = reduced;
  }
  json j = json::parse(toParse, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    out.error = "request is not a JSON object";
    return out;
  }
  if (auto it = j.find("sessionId"); it != j.end()) {
    if (!it->is_string()) {
      out.error = "sessionId must be a string";
      return out;
    }
    out.packet.sessionId = it->get<std::string>();
    if (out.packet.sessionId.size() > limit::kMaxSessionId) {
      out.reasonCode = reason::kFieldTooLong;
      out.error = "sessionId too long";
      return out;
    }
  }
  if (auto it = j.find("packetId"); it != j.end()) {
    if (!it->is_number_unsigned()) {
      out.error = "packetId must be a non-negative integer";
      return out;
    }
    out.packet.packetId = it->get<std::uint64_t>();
  }
  auto messages = j.find("messages");
  if (messages == j.end() || !messages->is_array()) {
    out.error = "messages must be an array";
    return out;
  }
  if (messages->empty() || messages->size() > limit::kMaxMessagesPerPacket) {
    out.error = "a packet holds 1 to " + std::to_string(limit::kMaxMessagesPerPacket) + " messages";
    return out;
  }
  out.packet.messages.reserve(messages->size());
  for (json& m : *messages) {
    if (!m.is_object()) {
      out.error = "every message must be an object";
      return out;
    }
    auto opIt = m.find("operation");
    if (opIt == m.end() || !opIt->is_string() || opIt->get_ref<const std::string&>().size() > 64) {
      out.error = "every message needs an operation name";
      return out;
    }
    Message msg;
    msg.operation = opIt->get<std::string>();
    if (auto d = m.find("data"); d != m.end()) {
      if (!d->is_object()) {
        out.error = "message data must be an object";
        return out;
      }
      msg.data = std::move(*d);
    }
    out.packet.messages.push_back(std::move(msg));
  }
  for (const auto& span : spans) {
    if (span.message >= out.packet.messages.size()) continue;
    Message& m = out.packet.messages[span.message];
    m.data.erase(std::string(span.key));
    m.rawObjects.emplace_back(std::string(span.key), std::string(span.text));
    m.rawObjectsChecked = true;  // the whole body was checked above, these objects with it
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
