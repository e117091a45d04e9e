// Reading a message's arguments within their limits, and the failure
// answers that refusals take.
#include <algorithm>

#include "baas/ServiceInternal.hpp"

namespace baas {

using nlohmann::json;

std::string Fail(int reasonCode, std::string_view message) {
  int st = status::kForbidden;
  switch (reasonCode) {
    case reason::kBadRequest:
    case reason::kFieldTooLong:
    case reason::kUnknownOperation:
    case reason::kWeakPassword:
      st = status::kBadRequest;
      break;
    case reason::kRequestTooLarge:
      st = status::kTooLarge;
      break;
    case reason::kTooManyAttempts:
      st = status::kTooManyRequests;
      break;
    case reason::kNotFound:
      st = status::kNotFound;
      break;
    case reason::kVersionConflict:
    case reason::kDuplicateEntity:
    case reason::kDuplicateIdentity:
    case reason::kEmailAlreadyAttached:
      st = status::kConflict;
      break;
    case reason::kSwitchingProfiles:
      st = status::kRetryWithReset;
      break;
    case reason::kServerError:
      st = status::kServerError;
      break;
    case reason::kServerMaintenance:
      st = status::kUnavailable;
      break;
    default:
      break;
  }
  return FailureText(st, reasonCode, message);
}

std::string StoreFailure(StoreStatus s) {
  switch (s) {
    case StoreStatus::NotFound:
      return Fail(reason::kNotFound, "no such entity");
    case StoreStatus::Conflict:
      return Fail(reason::kVersionConflict, "the entity has changed since that version");
    case StoreStatus::Duplicate:
      return Fail(reason::kDuplicateEntity, "an entity with that indexed id exists");
    default:
      return Fail(reason::kServerError, "storage failure");
  }
}

bool ReadString(const json& d, const char* key, std::size_t maxLen, bool required, std::string& out,
                std::string& failure) {
  auto it = d.find(key);
  if (it == d.end() || it->is_null()) {
    if (!required) return true;
    failure = Fail(reason::kBadRequest, std::string("missing ") + key);
    return false;
  }
  if (!it->is_string()) {
    failure = Fail(reason::kBadRequest, std::string(key) + " must be a string");
    return false;
  }
  const auto& s = it->get_ref<const std::string&>();
  if (s.size() > maxLen) {
    failure = Fail(reason::kFieldTooLong, std::string(key) + " longer than " + std::to_string(maxLen));
    return false;
  }
  if (required && s.empty()) {
    failure = Fail(reason::kBadRequest, std::string(key) + " is empty");
    return false;
  }
  for (unsigned char c : s) {
    if (c < 0x20 || c == 0x7f) {
      failure = Fail(reason::kBadRequest, std::string(key) + " holds control characters");
      return false;
    }
  }
  out = s;
  return true;
}

bool AsInt64(const json& v, std::int64_t& out) {
  if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(INT64_MAX)) return false;
    out = static_cast<std::int64_t>(u);
    return true;
  }
  if (!v.is_number_integer()) return false;
  out = v.get<std::int64_t>();
  return true;
}

bool ReadInt(const json& d, const char* key, std::int64_t fallback, std::int64_t minValue,
             std::int64_t maxValue, std::int64_t& out, std::string& failure) {
  auto it = d.find(key);
  if (it == d.end() || it->is_null()) {
    out = fallback;
    return true;
  }
  std::int64_t v = 0;
  if (!it->is_number_integer()) {
    failure = Fail(reason::kBadRequest, std::string(key) + " must be an integer");
    return false;
  }
  if (!AsInt64(*it, v) || v < minValue || v > maxValue) {
    failure = Fail(reason::kBadRequest, std::string(key) + " out of range");
    return false;
  }
  out = v;
  return true;
}

bool ReadBool(const json& d, const char* key, bool fallback, bool& out, std::string& failure) {
  auto it = d.find(key);
  if (it == d.end() || it->is_null()) {
    out = fallback;
    return true;
  }
  if (!it->is_boolean()) {
    failure = Fail(reason::kBadRequest, std::string(key) + " must be true or false");
    return false;
  }
  out = it->get<bool>();
  return true;
}

bool ReadNumber(const json& d, const char* key, double minValue, double maxValue, double& out,
                std::string& failure) {
  auto it = d.find(key);
  if (it == d.end() || it->is_null()) return true;
  if (!it->is_number()) {
    failure = Fail(reason::kBadRequest, std::string(key) + " must be a number");
    return false;
  }
  const double v = it->get<double>();
  if (!(v >= minValue && v <= maxValue)) {
    failure = Fail(reason::kBadRequest, std::string(key) + " out of range");
    return false;
  }
  out = v;
  return true;
}

bool IsPlainName(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || c == '-' || c == ':';
  });
}

bool ReadName(const json& d, const char* key, std::size_t maxLen, std::string& out, std::string& failure) {
  if (!ReadString(d, key, maxLen, true, out, failure)) return false;
  if (!IsPlainName(out)) {
    failure = Fail(reason::kBadRequest, std::string(key) + " may hold only letters, digits and _.-:");
    return false;
  }
  return true;
}

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

bool ReadEmail(const json& d, std::string& out, std::string& failure) {
  if (!ReadString(d, "email", limit::kMaxEmail, true, out, failure)) return false;
  const auto at = out.find('@');
  const bool shape = at != std::string::npos && at > 0 && out.find('@', at + 1) == std::string::npos &&
                     out.find('.', at) != std::string::npos && out.back() != '.' &&
                     out.find(' ') == std::string::npos;
  if (!shape) {
    failure = Fail(reason::kBadRequest, "email is not an e-mail address");
    return false;
  }
  out = Lower(out);
  return true;
}

bool ReadPassword(const json& d, const char* key, std::string& out, std::string& failure) {
  auto it = d.find(key);
  if (it == d.end() || !it->is_string()) {
    failure = Fail(reason::kBadRequest, std::string("missing ") + key);
    return false;
  }
  const auto& s = it->get_ref<const std::string&>();
  if (s.size() > limit::kMaxPassword) {
    failure = Fail(reason::kFieldTooLong, "password too long");
    return false;
  }
  out = s;
  return true;
}

bool PasswordAcceptable(std::string_view p) {
  return p.size() >= limit::kMinPassword &&
         std::all_of(p.begin(), p.end(), [](unsigned char c) { return c >= '!' && c <= '~'; });
}

std::string NewId() {
  const std::string h = Secrets::RandomHex(16);
  return h.substr(0, 8) + "-" + h.substr(8, 4) + "-" + h.substr(12, 4) + "-" + h.substr(16, 4) + "-" +
         h.substr(20);
}

}  // namespace baas
