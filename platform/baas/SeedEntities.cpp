/*
 * Turns a JSON list and the document files it names into SeedEntity records. ReadSeedEntities
 * checks the list entry by entry, using Text for required fields and ReadJsonObject for the list
 * and each document alike. The first problem ends the read with a message in error.
 */
#include "baas/SeedEntities.hpp"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace baas {

namespace {
using nlohmann::json;

bool ReadJsonObject(const std::filesystem::path& path, json& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path.string();
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions turned off, a syntax error comes back as a discarded value, which the next
  // check catches along with arrays and bare values.
  out = json::parse(text.str(), nullptr, false);
  if (out.is_discarded() || !out.is_object()) {
    error = path.string() + " is not a JSON object";
    return false;
  }
  return true;
}

bool Text(const json& entry, const char* key, std::size_t index, std::string& out, std::string& error) {
  auto it = entry.find(key);
  // A missing key, a value of another type and an empty string all get the same message.
  if (it == entry.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) {
    error = "seed entity " + std::to_string(index) + ": \"" + key + "\" must be a text";
    return false;
  }
  out = it->get<std::string>();
  return true;
}
}  // namespace

bool ReadSeedEntities(const std::string& listPath, std::vector<SeedEntity>& out, std::string& error) {
  json list;
  if (!ReadJsonObject(listPath, list, error)) return false;
  auto entries = list.find("globalEntities");
  if (entries == list.end() || !entries->is_array()) {
    error = listPath + ": \"globalEntities\" must be an array";
    return false;
  }
  // Documents are found relative to the list, not the working directory: "conf/seed.json" naming
  // "a.json" reads "conf/a.json".
  const std::filesystem::path folder = std::filesystem::path(listPath).parent_path();
  // Entries gather here and reach out only after the last one succeeds, so a failure midway leaves
  // the caller's vector untouched.
  std::vector<SeedEntity> read;
  for (std::size_t i = 0; i < entries->size(); ++i) {
    const json& entry = (*entries)[i];
    SeedEntity seed;
    std::string document;
    if (!entry.is_object()) {
      error = "seed entity " + std::to_string(i) + " is not an object";
      return false;
    }
    if (!Text(entry, "entityType", i, seed.entityType, error) ||
        !Text(entry, "indexedId", i, seed.indexedId, error) || !Text(entry, "document", i, document, error))
      return false;
    // Without an "acl" the record keeps its default "{}".
    if (auto acl = entry.find("acl"); acl != entry.end()) {
      if (!acl->is_object()) {
        error = "seed entity " + std::to_string(i) + ": \"acl\" must be an object";
        return false;
      }
      seed.aclText = acl->dump();
    }
    json data;
    if (!ReadJsonObject(folder / document, data, error)) return false;
    // Dumping the parsed value stores compact JSON, without the file's own layout.
    seed.dataText = data.dump();
    read.push_back(std::move(seed));
  }
  out.insert(out.end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
  return true;
}

}  // namespace baas
