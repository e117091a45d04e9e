#include "rooms/PropertyTable.hpp"

namespace rooms {

PropertyTable::PropertyTable(std::initializer_list<Entry> entries) {
  for (const Entry& e : entries) Set(e.key, e.value);
}

PropertyTable& PropertyTable::Set(std::string_view key, Value value) {
  auto it = index_.find(key);
  if (it != index_.end()) {
    entries_[it->second].value = std::move(value);
    return *this;
  }
  index_.emplace(std::string(key), entries_.size());
  entries_.push_back(Entry{std::string(key), std::move(value)});
  return *this;
}

bool PropertyTable::Erase(std::string_view key) {
  auto it = index_.find(key);
  if (it == index_.end()) return false;
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(it->second));
  Reindex();
  return true;
}

void PropertyTable::Clear() {
  entries_.clear();
  index_.clear();
}

const Value* PropertyTable::Find(std::string_view key) const {
  auto it = index_.find(key);
  return it == index_.end() ? nullptr : &entries_[it->second].value;
}

std::vector<std::string> PropertyTable::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(entries_.size());
  for (const Entry& e : entries_) keys.push_back(e.key);
  return keys;
}

void PropertyTable::Merge(const PropertyTable& other) {
  for (const Entry& e : other.entries_) {
    if (e.value.IsNull())
      Erase(e.key);
    else
      Set(e.key, e.value);
  }
}

void PropertyTable::Reindex() {
  index_.clear();
  for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].key, i);
}

bool operator==(const PropertyTable& a, const PropertyTable& b) {
  if (a.Size() != b.Size()) return false;
  for (const auto& e : a.entries_) {
    const Value* v = b.Find(e.key);
    if (!v || !(*v == e.value)) return false;
  }
  return true;
}

}  // namespace rooms
