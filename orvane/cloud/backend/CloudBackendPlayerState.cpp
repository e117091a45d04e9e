/*
 * Fills the player's state from a backend response and serves the current time from it. A response
 * brings the server's time, and the moment it arrived is noted on the engine's running clock; the
 * current time is then the server time plus the seconds passed since. Until a state was filled, or
 * while the cloud connection is disabled, the device's own clock is used instead.
 */
#include "orvane/cloud/backend/CloudBackendPlayerState.hpp"

#include <cmath>

#include "engine/core/CalendarClock.hpp"
#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/backend/InnerCloudStatus.hpp"
#include "orvane/common/application/JsonValueReader.hpp"

namespace orvane::cloud {

namespace {
using common::JsonValueReader;

double SecondsSinceStart() { return engine::World::Get().GetTime().realtimeSinceStartup; }

void ReadText(const text::Json& data, std::string_view key, std::string& field) {
  // The present text is passed as the fallback. An answer without a value empties the field.
  std::optional<std::string> value = JsonValueReader::GetValue(&data, key, std::string_view(field));
  field = value ? std::move(*value) : std::string();
}
}  // namespace

void CloudBackendPlayerState::FillPlayerStateWithRawResponseData(std::string_view response) {
  const text::JsonParseResult parsed = text::Json::Parse(response);
  if (!parsed.Ok()) {
    logging::Error("cloud", "Invalid PlayerState JSON: {} EXCEPTION:{}", response, parsed.error->ToString());
    return;
  }
  // A response that is no object, or has no "data" member, leaves the state as it was, including
  // whether it counts as filled.
  if (const text::Json* data = parsed.value.IsObject() ? parsed.value.Find("data") : nullptr)
    FillPlayerState(*data);
}

// Zero stands for a missing time, so the answer is false for it, although out has then already
// been set to the start of 1970. Callers must check the answer before using out.
bool CloudBackendPlayerState::getServerTimeFromKey(const text::Json& data, std::string_view key,
                                                   common::DateTime& out) {
  const std::int64_t ms = JsonValueReader::GetValue(&data, key, std::int64_t{0});
  out = common::DateTimeHelper::getDateTimeFromMillisecondsSince1970(ms);
  return ms != 0;
}

void CloudBackendPlayerState::FillPlayerState(const text::Json& data) {
  isFilled = true;
  // Read before the dates, because each of them is built with this offset.
  timeZoneOffset = JsonValueReader::GetValue(&data, "timeZoneOffset", timeZoneOffset);
  const struct {
    std::string_view key;
    common::SerializedDateTime& field;
  } dates[] = {{"server_time", serverTime},
               {"createdAt", createdAt},
               {"lastLogin", lastLogin},
               {"previousLogin", previousLogin}};
  for (const auto& date : dates) {
    common::DateTime instant;
    // A date missing from the response keeps its earlier value.
    if (!getServerTimeFromKey(data, date.key, instant)) continue;
    date.field = common::SerializedDateTime(instant, timeZoneOffset);
    // The server time and its sync moment have to change together. Moving the sync moment without
    // a new server time would lose the seconds already passed and set the clock back.
    if (&date.field == &serverTime) lastSyncRealtime = SecondsSinceStart();
  }
  experienceLevel = JsonValueReader::GetValue(&data, "experienceLevel", experienceLevel);
  abTestingId = JsonValueReader::GetValue(&data, "abTestingId", abTestingId);
  ReadText(data, "id", id);
  ReadText(data, "profileId", profileId);
  experiencePoints = JsonValueReader::GetValue(&data, "experiencePoints", experiencePoints);
  newUser = JsonValueReader::GetValue(&data, "newUser", newUser);
  ReadText(data, "playerName", playerName);
  ReadText(data, "countryCode", countryCode);
  loginCount = JsonValueReader::GetValue(&data, "loginCount", loginCount);
  ReadText(data, "emailAddress", emailAddress);
  ReadText(data, "languageCode", languageCode);
  ReadText(data, "sessionId", sessionId);
  amountSpent = JsonValueReader::GetValue(&data, "amountSpent", amountSpent);
}

bool CloudBackendPlayerState::ServerClockInUse() const {
  return isFilled && InnerCloudStatus::Instance()->IsCloudConnectEnabled();
}

double CloudBackendPlayerState::SecondsSinceServerTime() const {
  // Uses time since start-up and not the calendar, so changing the device's date does not shift
  // the server clock.
  return SecondsSinceStart() - lastSyncRealtime;
}

common::DateTime CloudBackendPlayerState::getCurrentDateTime() const {
  if (!ServerClockInUse()) return common::DateTimeHelper::LocalNow();
  // A sync at 100.0 seconds read at 102.5 adds 2500 milliseconds; rounding to the nearest
  // millisecond avoids cutting off fractions.
  return serverTime.DateTimeObjectLocalTime() +
         std::chrono::milliseconds(std::llround(SecondsSinceServerTime() * 1000.0));
}

common::SerializedDateTime CloudBackendPlayerState::getCurrentSerializedDateTime() const {
  // The same sum as in getCurrentDateTime, but made on the milliseconds since 1970 and keeping the
  // time zone stored with the server time.
  if (ServerClockInUse())
    return common::SerializedDateTime(
        serverTime.MillisecondsSince1970() + std::llround(SecondsSinceServerTime() * 1000.0),
        serverTime.TimeZone());
  const std::int64_t utc = engine::CalendarClock::CurrentUtcMilliseconds();
  const std::int64_t offset = engine::CalendarClock::CurrentLocalOffsetMilliseconds();
  // The offset is turned from milliseconds into hours: 7200000 becomes 2.0, and the float keeps
  // half-hour zones, as 19800000 becomes 5.5.
  return common::SerializedDateTime(utc, static_cast<float>(offset) / 3600000.0f);
}

ENGINE_COMPONENT(CloudBackendPlayerState);

}  // namespace orvane::cloud
