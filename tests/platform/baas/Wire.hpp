#pragma once
// A player speaking the backend's wire form directly over HTTP, for what the
// game's client never sends.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "BackendFixture.hpp"

namespace baas::test {

struct Wire {
  std::unique_ptr<Backend>& backend;  // follows a restart of the backend
  std::string session;
  std::uint64_t nextId = 1;

  static std::string Body(const std::string& session, std::uint64_t id, const nlohmann::json& messages) {
    return nlohmann::json{{"sessionId", session}, {"packetId", id}, {"messages", messages}}.dump();
  }
  // The responses of a packet; an empty array when the packet as a whole was refused.
  nlohmann::json Send(const nlohmann::json& messages) { return SendAs(nextId++, messages); }
  nlohmann::json SendAs(std::uint64_t id, const nlohmann::json& messages) {
    const auto [status, body] = backend->Raw(Body(session, id, messages));
    const nlohmann::json j = nlohmann::json::parse(body, nullptr, false);
    EXPECT_EQ(status, 200) << body;
    return j.is_object() && j.contains("responses") ? j["responses"] : nlohmann::json::array();
  }
  nlohmann::json One(const std::string& operation, const nlohmann::json& data) {
    const nlohmann::json r = Send(nlohmann::json::array({{{"operation", operation}, {"data", data}}}));
    return r.empty() ? nlohmann::json() : r[0];
  }
  // Signs in and keeps the session; the response of the sign-in.
  nlohmann::json SignIn(const std::string& operation, nlohmann::json data) {
    data["appId"] = "gralmok";
    const nlohmann::json r = One(operation, data);
    if (r.value("status", 0) == 200) session = r["data"]["sessionId"];
    return r;
  }
  nlohmann::json Anonymous(const std::string& id) {
    return SignIn("authenticate.anonymous", {{"anonymousId", id}});
  }
  nlohmann::json Email(const std::string& email, const std::string& password, bool create = true) {
    return SignIn("authenticate.email", {{"email", email}, {"password", password}, {"forceCreate", create}});
  }
  std::int64_t Statistic(const std::string& name) {
    const nlohmann::json r = One("statistics.read", nlohmann::json::object());
    return r["data"]["statistics"].value(name, std::int64_t{0});
  }
};

}  // namespace baas::test
