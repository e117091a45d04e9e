#include "baas/Protocol.hpp"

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
  json j;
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
  if (auto it = j.find("reason_code"); it != j.end() && it->is_number_integer()) parts.reasonCode = it->get<int>();
  if (auto it = j.find("status_message"); it != j.end() && it->is_string()) parts.message = it->get<std::string>();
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

 private:
  static constexpr int kMaxDepth = 128;

  void Space() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r')) ++p_;
  }
  bool Literal(std::string_view word) {
    if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
    p_ += word.size();
    return true;
  }
  bool Value(int depth) {
    if (depth > kMaxDepth) return false;
    Space();
    if (p_ == end_) return false;
    switch (*p_) {
      case '{': return Members(depth);
      case '[': return Elements(depth);
      case '"': return String();
      case 't': return Literal("true");
      case 'f': return Literal("false");
      case 'n': return Literal("null");
      default: return Number();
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
  static bool Hex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
  bool String() {
    ++p_;
    while (p_ != end_) {
      const auto c = static_cast<unsigned char>(*p_);
      if (c == '"') return ++p_, true;
      if (c < 0x20) return false;
      if (c == '\\') {
        if (++p_ == end_) return false;
        const char e = *p_;
        if (e == 'u') {
          if (end_ - p_ < 5 || !Hex(p_[1]) || !Hex(p_[2]) || !Hex(p_[3]) || !Hex(p_[4])) return false;
          p_ += 5;
          continue;
        }
        if (e != '"' && e != '\\' && e != '/' && e != 'b' && e != 'f' && e != 'n' && e != 'r' && e != 't') return false;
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
    if (c >= 0xC2 && c <= 0xDF) n = 1, cp = c & 0x1Fu;
    else if (c >= 0xE0 && c <= 0xEF) n = 2, cp = c & 0x0Fu;
    else if (c >= 0xF0 && c <= 0xF4) n = 3, cp = c & 0x07u;
    else return false;
    if (end_ - p_ <= n) return false;
    for (int i = 1; i <= n; ++i) {
      const auto k = static_cast<unsigned char>(p_[i]);
      if ((k & 0xC0u) != 0x80u) return false;
      cp = (cp << 6) | (k & 0x3Fu);
    }
    if ((n == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (n == 3 && (cp < 0x10000 || cp > 0x10FFFF))) {
      return false;
    }
    p_ += n + 1;
    return true;
  }
  static bool Digit(char c) { return c >= '0' && c <= '9'; }
  bool Number() {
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
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (p_ == end_ || !Digit(*p_)) return false;
      while (p_ != end_ && Digit(*p_)) ++p_;
    }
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
    std::string data = m.data.is_object() ? m.data.dump(-1, ' ', false, json::error_handler_t::replace) : "{}";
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
  json j = json::parse(body, nullptr, false);
  if (j.is_discarded()) {
    out.error = "request is not JSON";
    return out;
  }
  if (!j.is_object()) {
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
  json j = json::parse(body, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "response is not a JSON object";
    return false;
  }
  auto it = j.find("responses");
  if (it == j.end() || !it->is_array() || it->size() != expected) {
    error = "response does not answer every message";
    return false;
  }
  responses.clear();
  responses.reserve(expected);
  for (const json& r : *it) {
    if (!r.is_object()) {
      error = "a response is not an object";
      return false;
    }
    // Re-written in the service's own key order, so a success is known by its first bytes.
    auto st = r.find("status");
    if (st != r.end() && st->is_number_integer() && st->get<int>() == status::kOk) {
      auto d = r.find("data");
      responses.push_back(
          SuccessTextRaw(d == r.end() ? std::string("null") : d->dump(-1, ' ', false, json::error_handler_t::replace)));
    } else {
      responses.push_back(r.dump(-1, ' ', false, json::error_handler_t::replace));
    }
  }
  return true;
}

}  // namespace baas
