#pragma once
// The service's own bookkeeping and argument readers, shared by the files
// Service is split into. Nothing outside the service includes this.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "baas/Service.hpp"

namespace baas {

// What one packet runs under: the session it started with or one that an
// authentication in it opened.
struct Service::Context {
  std::string token;    // as the client sent it
  std::string digest;   // of the token, worked out once per packet
  std::string address;  // where the packet came from
  bool resolved = false;
  std::optional<Session> session;
  std::int64_t now = 0;
  std::string newToken;        // set when a message of this packet opened a session
  std::string sessionFailure;  // why the packet's session is refused, once resolved
};

// What a copy of a packet sent again is answered with, in rising order of
// demand: a packet is as its most demanding message.
enum class Service::Resend : std::uint8_t {
  Rerun,     // a read: it is simply run again
  Recorded,  // a change: answered from the record the store keeps with the change
  // A change whose run hashes a password or sends a mail: that slow work
  // must not hold the store's writer, so its answer is remembered in memory.
  Remembered,
};

struct Service::Operation {
  std::string_view name;
  // Runs only under a live session of the packet.
  bool needsSession = true;
  Resend resend = Resend::Rerun;
  std::string (Service::*run)(Context&, const Message&) = nullptr;
};

namespace servicedetail {
inline constexpr std::string_view kTag = "baas";
}  // namespace servicedetail

// A failure response; its status follows from the reason.
std::string Fail(int reasonCode, std::string_view message);
std::string StoreFailure(StoreStatus s);

// Reading arguments. Each returns false with a failure response in `failure`.
bool ReadString(const nlohmann::json& d, const char* key, std::size_t maxLen, bool required, std::string& out,
                std::string& failure);
// An integer of the 64-bit signed range; the parser keeps larger ones as
// unsigned, which a plain get would wrap to negative numbers.
bool AsInt64(const nlohmann::json& v, std::int64_t& out);
bool ReadInt(const nlohmann::json& d, const char* key, std::int64_t fallback, std::int64_t minValue,
             std::int64_t maxValue, std::int64_t& out, std::string& failure);
bool ReadBool(const nlohmann::json& d, const char* key, bool fallback, bool& out, std::string& failure);
bool ReadNumber(const nlohmann::json& d, const char* key, double minValue, double maxValue, double& out,
                std::string& failure);
// A name-like key: letters, digits and "_.-:" only.
bool IsPlainName(std::string_view s);
bool ReadName(const nlohmann::json& d, const char* key, std::size_t maxLen, std::string& out,
              std::string& failure);
std::string Lower(std::string s);
bool ReadEmail(const nlohmann::json& d, std::string& out, std::string& failure);
bool ReadPassword(const nlohmann::json& d, const char* key, std::string& out, std::string& failure);
// The rules a new password must meet: printable ASCII without blanks, at least 6 long.
bool PasswordAcceptable(std::string_view p);

// A fresh id in the 8-4-4-4-12 hex form.
std::string NewId();

}  // namespace baas
