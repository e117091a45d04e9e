// Entities: global ones the administrator writes, and each player's own.
#include "baas/Service.hpp"
#include "baas/ServiceInternal.hpp"
#include "log/Log.hpp"

namespace baas {

using nlohmann::json;

namespace {

// Entity data and access rules arrive as JSON objects, or as object texts
// from an in-process client; they are stored as text. The text is the
// message's own where it came as one (not copied: saves are large), else
// `owned`; nullptr with `failure` when refused.
const std::string* ObjectText(const Message& m, const char* key, std::size_t maxBytes, const char* fallback,
                              std::string& owned, std::string& failure) {
  for (const auto& [name, text] : m.rawObjects) {
    if (name != key) continue;
    if (text.size() > maxBytes) {
      failure = Fail(reason::kRequestTooLarge,
                     std::string(key) + " larger than " + std::to_string(maxBytes) + " bytes");
      return nullptr;
    }
    if (!m.rawObjectsChecked && !IsJsonObjectText(text)) {
      failure = Fail(reason::kBadRequest, std::string(key) + " must be a JSON object");
      return nullptr;
    }
    return &text;
  }
  const json& d = m.data;
  auto it = d.find(key);
  if (it == d.end() || it->is_null()) {
    if (!fallback) {
      failure = Fail(reason::kBadRequest, std::string("missing ") + key);
      return nullptr;
    }
    owned = fallback;
    return &owned;
  }
  if (!it->is_object()) {
    failure = Fail(reason::kBadRequest, std::string(key) + " must be a JSON object");
    return nullptr;
  }
  owned = it->dump(-1, ' ', false, json::error_handler_t::replace);
  if (owned.size() > maxBytes) {
    failure = Fail(reason::kRequestTooLarge,
                   std::string(key) + " larger than " + std::to_string(maxBytes) + " bytes");
    return nullptr;
  }
  return &owned;
}

bool ReadObjectText(const Message& m, const char* key, std::size_t maxBytes, const char* fallback,
                    std::string& out, std::string& failure) {
  const std::string* text = ObjectText(m, key, maxBytes, fallback, out, failure);
  if (!text) return false;
  if (text != &out) out = *text;
  return true;
}

bool ReadAcl(const Message& m, std::string& out, std::string& failure) {
  if (!ReadObjectText(m, "acl", limit::kMaxAclBytes, R"({"other":0})", out, failure)) return false;
  const json acl = json::parse(out, nullptr, false);
  auto other = acl.find("other");
  std::int64_t level = 0;
  if (other != acl.end() && (!AsInt64(*other, level) || level < 0 || level > 2)) {
    failure = Fail(reason::kBadRequest, "acl.other must be 0, 1 or 2");
    return false;
  }
  return true;
}

// Access level the rules give to anyone but the owner: 0 none, 1 read, 2 write.
int OtherAccess(const std::string& aclText) {
  json acl = json::parse(aclText, nullptr, false);
  if (!acl.is_object()) return 0;
  auto it = acl.find("other");
  std::int64_t level = 0;
  return it != acl.end() && AsInt64(*it, level) && level >= 0 && level <= 2 ? static_cast<int>(level) : 0;
}

// The entity's response form, with the stored texts spliced in unparsed.
// Answers to writes leave the document out: the writer has it already.
void AppendEntityText(std::string& out, const Entity& e, bool withData) {
  json meta;
  meta["entityId"] = e.entityId;
  meta["entityType"] = e.entityType;
  if (!e.indexedId.empty()) meta["entityIndexedId"] = e.indexedId;
  if (!e.ownerId.empty()) meta["ownerId"] = e.ownerId;
  meta["version"] = e.version;
  meta["timeToLive"] = e.timeToLive;
  meta["createdAt"] = e.createdAt;
  meta["updatedAt"] = e.updatedAt;
  std::string head = meta.dump();
  head.pop_back();
  out.reserve(out.size() + head.size() + e.aclText.size() + (withData ? e.dataText.size() : 0) + 48);
  out += head;
  out += ",\"acl\":";
  out += e.aclText;
  if (withData) {
    out += ",\"data\":";
    out += e.dataText;
  }
  out += '}';
}

// A success answering with the entity, written in one piece: a 20 KB
// document is copied once on its way out.
std::string EntitySuccessText(const Entity& e, bool withData = true) {
  std::string out = "{\"status\":200,\"data\":";
  AppendEntityText(out, e, withData);
  out += '}';
  return out;
}

}  // namespace

void Service::SeedGlobalEntities() {
  for (const SeedEntity& seed : def_.seedEntities) {
    Entity e;
    e.entityId = NewId();
    e.entityType = seed.entityType;
    e.indexedId = seed.indexedId;
    e.aclText = seed.aclText;
    e.dataText = seed.dataText;
    e.version = 1;
    e.createdAt = e.updatedAt = Now();
    // The indexed id is unique: a taken one (an upload, an earlier start) stays as it is.
    const StoreStatus st = storage_->CreateGlobalEntity(e);
    if (st == StoreStatus::Ok)
      logging::Info(servicedetail::kTag, "seeded global entity {} ({})", seed.indexedId, seed.entityType);
    else if (st != StoreStatus::Duplicate)
      logging::Error(servicedetail::kTag, "cannot seed global entity {}: {}", seed.indexedId, ToString(st));
  }
}

std::string Service::ListGlobalEntities(Context& ctx, const Message& m) {
  const json& d = m.data;
  std::string indexedId;
  std::int64_t maxReturn = 0;
  std::string failure;
  if (!ReadString(d, "entityIndexedId", limit::kMaxIndexedId, true, indexedId, failure) ||
      !ReadInt(d, "maxReturn", static_cast<std::int64_t>(limit::kMaxListResults), 1,
               static_cast<std::int64_t>(limit::kMaxListResults), maxReturn, failure)) {
    return failure;
  }
  const auto list =
      storage_->ListGlobalEntitiesByIndexedId(indexedId, static_cast<std::size_t>(maxReturn), ctx.now);
  std::string items;
  std::size_t count = 0;
  for (const Entity& e : list) {
    if (!ctx.session->isAdmin && OtherAccess(e.aclText) < 1) continue;
    if (count++) items += ',';
    AppendEntityText(items, e, true);
  }
  return SuccessTextRaw("{\"entityListCount\":" + std::to_string(count) + ",\"entityList\":[" + items + "]}");
}

std::string Service::CreateGlobalEntity(Context& ctx, const Message& m) {
  const json& d = m.data;
  if (!ctx.session->isAdmin) return Fail(reason::kForbidden, "only the administrator writes global entities");
  Entity e;
  std::string failure;
  if (!ReadName(d, "entityType", limit::kMaxEntityType, e.entityType, failure) ||
      !ReadString(d, "entityIndexedId", limit::kMaxIndexedId, true, e.indexedId, failure) ||
      !ReadInt(d, "timeToLive", 0, 0, std::int64_t{1} << 52, e.timeToLive, failure) ||
      !ReadAcl(m, e.aclText, failure) ||
      !ReadObjectText(m, "data", limit::kMaxEntityDataBytes, nullptr, e.dataText, failure)) {
    return failure;
  }
  e.entityId = NewId();
  e.version = 1;
  e.createdAt = e.updatedAt = ctx.now;
  const StoreStatus st = storage_->CreateGlobalEntity(e);
  if (st != StoreStatus::Ok) return StoreFailure(st);
  return EntitySuccessText(e, false);
}

namespace {
// The arguments of an update of an entity's data: which entity, the version
// the writer last saw (-1: any), and the new data.
bool ReadEntityUpdate(const Message& m, std::string& entityId, std::int64_t& version, std::string& dataText,
                      std::string& failure) {
  return ReadName(m.data, "entityId", limit::kMaxEntityId, entityId, failure) &&
         ReadInt(m.data, "version", -1, -1, INT64_MAX, version, failure) &&
         ReadObjectText(m, "data", limit::kMaxEntityDataBytes, nullptr, dataText, failure);
}

std::string UpdateEntityData(Storage& storage, const std::string& entityId, std::int64_t version,
                             const std::string& dataText, std::int64_t now) {
  Entity out;
  const StoreStatus st = storage.UpdateEntityData(entityId, version, dataText, now, out);
  if (st != StoreStatus::Ok) return StoreFailure(st);
  return EntitySuccessText(out, false);
}
}  // namespace

std::string Service::UpdateGlobalEntity(Context& ctx, const Message& m) {
  if (!ctx.session->isAdmin) return Fail(reason::kForbidden, "only the administrator writes global entities");
  std::string entityId;
  std::int64_t version = -1;
  std::string dataText;
  std::string failure;
  if (!ReadEntityUpdate(m, entityId, version, dataText, failure)) return failure;
  auto current = storage_->GetEntity(entityId, ctx.now);
  if (!current || !current->ownerId.empty()) return StoreFailure(StoreStatus::NotFound);
  return UpdateEntityData(*storage_, entityId, version, dataText, ctx.now);
}

std::string Service::ReadSingletonEntity(Context& ctx, const Message& m) {
  const json& d = m.data;
  std::string type;
  std::string failure;
  if (!ReadName(d, "entityType", limit::kMaxEntityType, type, failure)) return failure;
  auto e = storage_->ReadSingletonEntity(ctx.session->profileId, type, ctx.now);
  return e ? EntitySuccessText(*e) : SuccessTextRaw("null");
}

std::string Service::UpdateSingletonEntity(Context& ctx, const Message& m) {
  const json& d = m.data;
  std::string type;
  std::string owned;
  std::string aclText;
  std::int64_t version = -1;
  std::string failure;
  const std::string* data = nullptr;
  if (!ReadName(d, "entityType", limit::kMaxEntityType, type, failure) ||
      !ReadInt(d, "version", -1, -1, INT64_MAX, version, failure) || !ReadAcl(m, aclText, failure) ||
      !(data = ObjectText(m, "data", limit::kMaxEntityDataBytes, nullptr, owned, failure))) {
    return failure;
  }
  const std::string& dataText = *data;
  Entity out;
  const StoreStatus st = storage_->WriteSingletonEntity(ctx.session->profileId, type, NewId(), dataText,
                                                        aclText, version, ctx.now, out);
  // A concurrent first write that won the race makes this one stale.
  if (st != StoreStatus::Ok) return StoreFailure(st == StoreStatus::Duplicate ? StoreStatus::Conflict : st);
  return EntitySuccessText(out, false);
}

std::string Service::ReadEntity(Context& ctx, const Message& m) {
  const json& d = m.data;
  std::string entityId;
  std::string failure;
  if (!ReadName(d, "entityId", limit::kMaxEntityId, entityId, failure)) return failure;
  auto e = storage_->GetEntity(entityId, ctx.now);
  if (!e) return StoreFailure(StoreStatus::NotFound);
  // A player's entities are that player's alone, whatever their access
  // rules say; global ones are read by anyone the rules allow.
  const bool mine = e->ownerId == ctx.session->profileId;
  const bool global = e->ownerId.empty();
  if (!mine && !(global && (ctx.session->isAdmin || OtherAccess(e->aclText) >= 1))) {
    return Fail(reason::kForbidden, "this entity belongs to another player");
  }
  return EntitySuccessText(*e);
}

std::string Service::UpdateEntity(Context& ctx, const Message& m) {
  std::string entityId;
  std::int64_t version = -1;
  std::string dataText;
  std::string failure;
  if (!ReadEntityUpdate(m, entityId, version, dataText, failure)) return failure;
  auto e = storage_->GetEntity(entityId, ctx.now);
  if (!e) return StoreFailure(StoreStatus::NotFound);
  if (e->ownerId != ctx.session->profileId) {
    return Fail(reason::kForbidden, e->ownerId.empty() ? "only the administrator writes global entities"
                                                       : "this entity belongs to another player");
  }
  return UpdateEntityData(*storage_, entityId, version, dataText, ctx.now);
}

}  // namespace baas
