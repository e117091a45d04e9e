/*
 * Keeps the save version as a small JSON entry holding a profile id and a number, and gives the
 * number out only to the profile named in it. What the last read found lives apart, in a service
 * of the current world, and counts as unknown when there is no world. Input that cannot be read,
 * stored or answered, becomes kUnknown instead of a failure.
 */
#include "orvane/cloud/backend/PlayerSaveVersion.hpp"

#include "engine/core/World.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/backend/BackendClient.hpp"
#include "orvane/common/settings/CryptPrefs.hpp"

namespace orvane::cloud {
namespace {

using common::CryptPrefs;

// The world's memory of the last read.
struct LastReadVersion {
  std::int64_t version = PlayerSaveVersion::kUnknown;
};

}  // namespace

std::string PlayerSaveVersion::CurrentProfile() {
  const baas::Client* client = BackendClient::Current();
  return client ? client->ProfileId() : std::string();
}

std::int64_t PlayerSaveVersion::Stored(std::string_view profileId) {
  // A missing entry is an ordinary case and gives no warning; only one that is present but
  // malformed is logged below.
  if (profileId.empty() || !CryptPrefs::HasKey(kKey)) return kUnknown;
  const std::string text = CryptPrefs::GetString(kKey, "");
  const text::JsonParseResult parsed = text::Json::Parse(text);
  const text::Json* owner = parsed ? parsed.value.Find("profileId") : nullptr;
  const text::Json* version = parsed ? parsed.value.Find("version") : nullptr;
  if (!owner || !owner->IsString() || !version || !version->IsInteger() || version->AsLong() < kUnknown) {
    logging::Warn("cloud", "PlayerSaveVersion: the stored entry '{}' cannot be read; the version is unknown",
                  text);
    return kUnknown;
  }
  return owner->StringView() == profileId ? version->AsLong() : kUnknown;
}

void PlayerSaveVersion::Store(std::string_view profileId, std::int64_t version) {
  // kNoSave (0) is a real version and is stored. An empty profile id removes the entry whichever
  // profile it names.
  if (profileId.empty() || version <= kUnknown) {
    if (!CryptPrefs::HasKey(kKey)) return;
    CryptPrefs::DeleteKey(kKey);
  } else {
    text::Json entry = text::Json::Object();
    entry.Set("profileId", text::Json::String(profileId));
    entry.Set("version", text::Json::Int(version));
    CryptPrefs::SetString(kKey, entry.Dump());
  }
  // Written through, as the device copy it describes is.
  CryptPrefs::Save();
}

std::int64_t PlayerSaveVersion::LastRead() {
  engine::World* world = engine::World::Current();
  return world ? world->Service<LastReadVersion>().version : kUnknown;
}

void PlayerSaveVersion::SetLastRead(std::int64_t version) {
  if (engine::World* world = engine::World::Current()) world->Service<LastReadVersion>().version = version;
}

std::int64_t PlayerSaveVersion::FromAnswer(const text::Json& answer) {
  const text::Json* data = answer.Find("data");
  if (!data) return kUnknown;
  // Null is tested before the object case because it is an answer of its own. A data version of 7
  // gives 7, null data gives 0, and a version of -3 gives -1.
  if (data->IsNull()) return kNoSave;
  const text::Json* version = data->IsObject() ? data->Find("version") : nullptr;
  if (!version || !version->IsInteger() || version->AsLong() < kNoSave) return kUnknown;
  return version->AsLong();
}

}  // namespace orvane::cloud
