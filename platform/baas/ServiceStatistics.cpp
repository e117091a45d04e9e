// Player statistics: named counters changed by SET, INC, MAX and MIN.
#include <charconv>
#include <map>

#include "baas/Service.hpp"
#include "baas/ServiceInternal.hpp"
#include "log/Log.hpp"

namespace baas {

using nlohmann::json;

namespace {
// "SET#12", "INC#-3", "MAX#7", "MIN#0", or a bare integer (an increment).
bool ParseStatisticChange(const std::string& name, const json& v, StatisticChange& out) {
  out.name = name;
  // A bare 5 becomes INC with the value 5. A fraction such as 1.5 is neither an integer nor a
  // string and is refused below.
  if (v.is_number_integer()) {
    out.operation = "INC";
    return AsInt64(v, out.value);
  }
  if (!v.is_string()) return false;
  const auto& s = v.get_ref<const std::string&>();
  const auto hash = s.find('#');
  if (hash == std::string::npos) return false;
  out.operation = s.substr(0, hash);
  if (out.operation != "SET" && out.operation != "INC" && out.operation != "MAX" && out.operation != "MIN")
    return false;
  const char* b = s.data() + hash + 1;
  const char* e = s.data() + s.size();
  // The whole rest must be one number: "SET#12" ends with p at e, "SET#12x" stops at the x, "SET#"
  // has nothing to read, and a number beyond 64 bits sets ec.
  auto [p, ec] = std::from_chars(b, e, out.value);
  return b != e && ec == std::errc() && p == e;
}
}  // namespace

// All entries are checked before the store is called, so one bad entry refuses the update with
// nothing changed. An empty object skips the store and is answered with empty statistics. The
// session is used unchecked, so the packet must have one by now.
std::string Service::UpdateStatistics(Context& ctx, const Message& m) {
  const json& d = m.data;
  auto it = d.find("statistics");
  if (it == d.end() || !it->is_object()) return Fail(reason::kBadRequest, "statistics must be an object");
  if (it->size() > limit::kMaxStatisticsPerUpdate)
    return Fail(reason::kRequestTooLarge, "too many statistics");
  std::vector<StatisticChange> changes;
  changes.reserve(it->size());
  for (auto s = it->begin(); s != it->end(); ++s) {
    if (s.key().size() > limit::kMaxStatisticName || !IsPlainName(s.key())) {
      return Fail(reason::kBadRequest, "bad statistic name");
    }
    StatisticChange c;
    if (!ParseStatisticChange(s.key(), s.value(), c)) {
      return Fail(reason::kBadRequest, "statistic " + s.key() + " needs SET#n, INC#n, MAX#n or MIN#n");
    }
    changes.push_back(std::move(c));
  }
  // Receives the new values of the names in this update, not the player's other statistics.
  std::map<std::string, std::int64_t> after;
  if (!changes.empty() &&
      storage_->ApplyStatistics(ctx.session->profileId, changes, after) != StoreStatus::Ok) {
    return Fail(reason::kServerError, "cannot update the statistics");
  }
  return SuccessText(json{{"statistics", after}});
}

std::string Service::ReadStatistics(Context& ctx, const Message&) {
  return SuccessText(json{{"statistics", storage_->ReadStatistics(ctx.session->profileId)}});
}

}  // namespace baas
