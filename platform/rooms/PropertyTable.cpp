/*
 * Keeps entries in a vector in insertion order and, from kIndexedFrom entries on, a hash index
 * from key to vector position. Lookups and changes go through IndexOf, which picks the linear
 * search or the index by the table's size, so the index must be complete whenever that size is
 * reached.
 */
#include "rooms/PropertyTable.hpp"

namespace rooms {

// A key listed twice keeps its first place and takes the last value.
PropertyTable::PropertyTable(std::initializer_list<Entry> entries) {
  for (const Entry& e : entries) Set(e.key, e.value);
}

std::ptrdiff_t PropertyTable::IndexOf(std::string_view key) const {
  if (entries_.size() < kIndexedFrom) {
    for (std::size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i].key == key) return static_cast<std::ptrdiff_t>(i);
    return -1;
  }
  auto it = index_.find(key);
  return it == index_.end() ? -1 : static_cast<std::ptrdiff_t>(it->second);
}

PropertyTable& PropertyTable::Set(std::string_view key, Value value) {
  const std::ptrdiff_t at = IndexOf(key);
  if (at >= 0) {
    entries_[static_cast<std::size_t>(at)].value = std::move(value);
    return *this;
  }
  entries_.push_back(Entry{std::string(key), std::move(value)});
  // The 16th key indexes positions 0 to 15 in one go; the 17th adds only its own, 16.
  if (entries_.size() == kIndexedFrom)
    Reindex();
  else if (entries_.size() > kIndexedFrom)
    index_.emplace(entries_.back().key, entries_.size() - 1);
  return *this;
}

bool PropertyTable::Erase(std::string_view key) {
  const std::ptrdiff_t at = IndexOf(key);
  if (at < 0) return false;
  entries_.erase(entries_.begin() + at);
  // Later entries moved down one place, so their indexed positions are stale. Falling from 16 to
  // 15 entries leaves the index empty.
  Reindex();
  return true;
}

void PropertyTable::Clear() {
  entries_.clear();
  index_.clear();
}

// The pointer leads into the vector: adding or erasing a key can invalidate it.
const Value* PropertyTable::Find(std::string_view key) const {
  const std::ptrdiff_t at = IndexOf(key);
  return at < 0 ? nullptr : &entries_[static_cast<std::size_t>(at)].value;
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
  if (entries_.size() < kIndexedFrom) return;
  for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].key, i);
}

// Order does not count. Keys are unique, so with equal sizes looking up one side's keys is enough.
bool operator==(const PropertyTable& a, const PropertyTable& b) {
  if (a.Size() != b.Size()) return false;
  for (const auto& e : a.entries_) {
    const Value* v = b.Find(e.key);
    if (!v || !(*v == e.value)) return false;
  }
  return true;
}

}  // namespace rooms
