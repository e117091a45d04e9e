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

std::string EncodePacket(const Packet& packet) {
  json j;
  j["sessionId"] = packet.sessionId;
  j["packetId"] = packet.packetId;
  json& messages = j["messages"] = json::array();
  for (const Message& m : packet.messages) messages.push_back(json{{"operation", m.operation}, {"data", m.data}});
  return j.dump(-1, ' ', false, json::error_handler_t::replace);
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
