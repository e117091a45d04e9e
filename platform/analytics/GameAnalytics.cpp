/*
 * Builds game events as JSON and sends them through Write, which adds the custom dimensions and
 * appends to the Game stream. Each event method fills its own fields and passes on at most one
 * problem; a bad event is still written, with that reason under "invalid" and a warning in the
 * log. StartTracking takes the same path, so the start line carries the dimensions set at that
 * moment too.
 */
#include "analytics/GameAnalytics.hpp"

#include <cmath>

#include "log/Log.hpp"

namespace analytics {
namespace {

// Why a real service would refuse this design event id; empty when valid.
std::string_view DesignIdProblem(std::string_view id) {
  if (id.empty()) return "empty event id";
  // Starts at 1 because the parts outnumber the colons by one: "level:3:win" has two colons and
  // three parts.
  int parts = 1;
  std::size_t partLength = 0;
  for (char c : id) {
    if (c == ':') {
      if (partLength == 0) return "empty part in event id";
      ++parts;
      partLength = 0;
    } else {
      ++partLength;
    }
  }
  // The loop checks a part only when it meets a colon, so the last one is checked here; "level:"
  // fails at this point. Empty parts are thus reported ahead of too many parts.
  if (partLength == 0) return "empty part in event id";
  if (parts > GameAnalytics::kMaxDesignIdParts) return "more than five parts in event id";
  return {};
}

}  // namespace

// A number cast to the enum that matches no enumerator also ends as "Undefined". The views point
// at string literals and stay valid after the call.
std::string_view ToString(ProgressionStatus s) {
  switch (s) {
    case ProgressionStatus::Start:
      return "Start";
    case ProgressionStatus::Complete:
      return "Complete";
    case ProgressionStatus::Fail:
      return "Fail";
    case ProgressionStatus::Undefined:
      break;
  }
  return "Undefined";
}

std::string_view ToString(ResourceFlow f) {
  switch (f) {
    case ResourceFlow::Source:
      return "Source";
    case ResourceFlow::Sink:
      return "Sink";
    case ResourceFlow::Undefined:
      break;
  }
  return "Undefined";
}

std::string_view ToString(ErrorSeverity s) {
  switch (s) {
    case ErrorSeverity::Debug:
      return "Debug";
    case ErrorSeverity::Info:
      return "Info";
    case ErrorSeverity::Warning:
      return "Warning";
    case ErrorSeverity::Error:
      return "Error";
    case ErrorSeverity::Critical:
      return "Critical";
    case ErrorSeverity::Undefined:
      break;
  }
  return "Undefined";
}

GameAnalytics& GameAnalytics::Get() { return engine::World::Get().Service<GameAnalytics>(); }

const std::optional<std::string>& GameAnalytics::CustomDimension(int number) const {
  // The method returns a reference, so a number outside 1..3 needs an empty value that outlives
  // the call.
  static const std::optional<std::string> kNone;
  return (number >= 1 && number <= 3) ? dimensions_[static_cast<std::size_t>(number - 1)] : kNone;
}

void GameAnalytics::StartTracking() {
  // Later calls return here, so each object writes a single start line.
  if (tracking_) return;
  tracking_ = true;
  Write("start", nlohmann::ordered_json::object());
}

void GameAnalytics::Write(std::string_view type, nlohmann::ordered_json fields, std::string_view invalid) {
  // Slot 0 becomes "custom01", slot 2 "custom03"; an unset dimension adds no field, while one set
  // to an empty string does.
  for (std::size_t i = 0; i < dimensions_.size(); ++i)
    if (dimensions_[i]) fields["custom0" + std::to_string(i + 1)] = *dimensions_[i];
  if (!tracking_ && type != "start") fields["beforeStart"] = true;
  if (!invalid.empty()) {
    fields["invalid"] = invalid;
    logging::Warn("analytics", "game analytics {} event: {}", type, invalid);
  }
  // The log adds "service", "type", "frame" and "time" itself and lets caller fields replace them,
  // so event fields must not use those names.
  AnalyticsLog::Get().Append(Stream::Game, type, std::move(fields));
}

void GameAnalytics::Design(std::string_view eventId, std::optional<float> value) {
  nlohmann::ordered_json j;
  j["eventId"] = eventId;
  std::string_view problem = DesignIdProblem(eventId);
  if (value) {
    // JSON has no NaN or infinity and the library would write null, so such a value is left out. A
    // problem with the id takes precedence as the reported reason.
    if (std::isfinite(*value))
      j["value"] = *value;
    else if (problem.empty())
      problem = "value is not a finite number";
  }
  Write("design", std::move(j), problem);
}

// Passing nullopt leaves "value" out altogether, which keeps an event without a value distinct
// from one with an explicit 0.
void GameAnalytics::DesignEvent(std::string_view eventId) { Design(eventId, std::nullopt); }
void GameAnalytics::DesignEvent(std::string_view eventId, float value) { Design(eventId, value); }

void GameAnalytics::ProgressionEvent(ProgressionStatus status, std::string_view level1,
                                     std::string_view level2, std::string_view level3,
                                     std::optional<int> score) {
  nlohmann::ordered_json j;
  j["status"] = ToString(status);
  j["progression01"] = level1;
  // Empty optional levels are left out, whereas the first level is written even when empty, next
  // to its "invalid" reason.
  if (!level2.empty()) j["progression02"] = level2;
  if (!level3.empty()) j["progression03"] = level3;
  if (score) j["score"] = *score;
  std::string_view problem;
  // The last failing test wins: an Undefined status with an empty first level is reported as
  // "empty first level", and a third level without a second overrides both.
  if (status == ProgressionStatus::Undefined) problem = "undefined progression status";
  if (level1.empty()) problem = "empty first level";
  if (level2.empty() && !level3.empty()) problem = "third level without a second";
  Write("progression", std::move(j), problem);
}

void GameAnalytics::ResourceEvent(ResourceFlow flow, std::string_view currency, float amount,
                                  std::string_view itemType, std::string_view itemId) {
  nlohmann::ordered_json j;
  j["flowType"] = ToString(flow);
  j["currency"] = currency;
  std::string_view problem;
  // As in Design, a non-finite number is left out of the line and only its reason is kept.
  if (std::isfinite(amount))
    j["amount"] = amount;
  else
    problem = "amount is not a finite number";
  j["itemType"] = itemType;
  j["itemId"] = itemId;
  // These tests overwrite an earlier reason, so a NaN amount with an empty currency is reported as
  // "empty currency".
  if (flow == ResourceFlow::Undefined) problem = "undefined flow type";
  if (currency.empty()) problem = "empty currency";
  Write("resource", std::move(j), problem);
}

void GameAnalytics::BusinessEvent(std::string_view currency, int amountInCents, std::string_view itemType,
                                  std::string_view itemId, std::string_view cartType) {
  nlohmann::ordered_json j;
  j["currency"] = currency;
  // A whole number of cents, so 1.99 is passed as 199 and no rounding arises.
  j["amount"] = amountInCents;
  j["itemType"] = itemType;
  j["itemId"] = itemId;
  j["cartType"] = cartType;
  // The test is on length alone: "usd" passes like "USD", while "EURO" is marked invalid.
  Write("business", std::move(j),
        currency.size() == 3 ? std::string_view{} : "currency is not a 3-letter code");
}

// Severity is the only field tested; an empty message is written without a mark.
void GameAnalytics::ErrorEvent(ErrorSeverity severity, std::string_view message) {
  nlohmann::ordered_json j;
  j["severity"] = ToString(severity);
  j["message"] = message;
  Write("error", std::move(j),
        severity == ErrorSeverity::Undefined ? "undefined severity" : std::string_view{});
}

}  // namespace analytics
