/*
 * Builds the product list from a JSON file and looks products up by id. Load never gives up on the
 * whole file because of one bad entry, and a file it cannot use yields an empty catalogue, so the
 * caller always gets a usable object.
 */
#include "store/Catalogue.hpp"

#include <fstream>
#include <nlohmann/json.hpp>

#include "log/Log.hpp"

namespace store {

std::filesystem::path Catalogue::DefaultFile() {
#ifdef ORV_DATA_DIR
  return std::filesystem::path(ORV_DATA_DIR) / "Store" / "Catalogue.json";
#else
  return "data/Store/Catalogue.json";
#endif
}

Catalogue Catalogue::Load(const std::filesystem::path& file) {
  Catalogue c;
  std::ifstream in(file);
  // With exceptions turned off, broken JSON gives a discarded value and an unopened file gives
  // null. Neither is an object, so both end in the branch below.
  const nlohmann::json j = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
  if (!j.is_object() || !j.contains("products") || !j["products"].is_array()) {
    logging::Error("store", "catalogue '{}' missing or malformed: the store sells nothing", file.string());
    return c;
  }
  for (const auto& e : j["products"]) {
    if (!e.is_object() || !e.contains("id") || !e["id"].is_string() || e["id"].get<std::string>().empty()) {
      logging::Error("store", "catalogue '{}': skipped an entry without an id", file.string());
      continue;
    }
    Product p;
    p.id = e["id"].get<std::string>();
    // Searches the products accepted so far, which is why the first entry with an id wins.
    if (c.Find(p.id)) {
      logging::Error("store", "catalogue '{}': duplicate product '{}' skipped", file.string(), p.id);
      continue;
    }
    // A missing or wrongly typed optional field keeps Product's default: a price written as a
    // string stays 0.
    if (auto it = e.find("title"); it != e.end() && it->is_string()) p.title = it->get<std::string>();
    if (auto it = e.find("price"); it != e.end() && it->is_number()) p.price = it->get<float>();
    if (auto it = e.find("currency"); it != e.end() && it->is_string()) p.currency = it->get<std::string>();
    if (auto it = e.find("consumable"); it != e.end() && it->is_boolean()) p.consumable = it->get<bool>();
    c.products_.push_back(std::move(p));
  }
  return c;
}

// The pointer leads into products_ and holds only while the catalogue is neither changed nor
// destroyed.
const Product* Catalogue::Find(std::string_view id) const {
  for (const Product& p : products_)
    if (p.id == id) return &p;
  return nullptr;
}

}  // namespace store
