// Server time: the clock the service answers and stamps with.
#include <charconv>
#include <chrono>

#include "baas/Service.hpp"
#include "baas/ServiceInternal.hpp"
#include "log/Log.hpp"

namespace baas {

using nlohmann::json;

namespace {

// The most frequent answer, written as its bytes: {"status":200,"data":{"server_time":N}}.
std::string ServerTimeText(std::int64_t now) {
  constexpr std::string_view kHead = "{\"status\":200,\"data\":{\"server_time\":";
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, now).ptr;
  std::string out;
  out.reserve(kHead.size() + static_cast<std::size_t>(end - digits) + 2);
  out += kHead;
  out.append(digits, end);
  out += "}}";
  return out;
}

}  // namespace

std::int64_t Service::Now() const {
  if (def_.clock) return def_.clock();
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::string Service::ReadServerTime(Context& ctx, const Message&) { return ServerTimeText(ctx.now); }

}  // namespace baas
