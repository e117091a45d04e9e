#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "rooms/Value.hpp"

namespace rooms {

// A string-keyed table of values that keeps the order in which keys were
// first added (notifications and lobby listings walk it in that order).
// A small table is searched in order: most tables (a change of a property
// or two, a player's few keys) are small, and a table that a message is
// read into again and again then allocates nothing once its entries have
// their room. Past kIndexedFrom keys lookups are hashed, so a table of a
// thousand keys stays cheap.
class PropertyTable {
 public:
  struct Entry {
    std::string key;
    Value value;
  };

  PropertyTable() = default;
  PropertyTable(std::initializer_list<Entry> entries);

  // Sets or replaces a key; a new key goes to the end.
  PropertyTable& Set(std::string_view key, Value value);
  bool Erase(std::string_view key);
  void Clear();

  const Value* Find(std::string_view key) const;
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  // The value when it is exactly of kind T, else the fallback.
  template <class T>
  T Get(std::string_view key, T fallback) const {
    const Value* v = Find(key);
    return v ? v->Get<T>(fallback) : fallback;
  }

  std::size_t Size() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  const std::vector<Entry>& Entries() const { return entries_; }
  std::vector<std::string> Keys() const;
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  // Copies every entry of `other` in, in its order (a null value erases).
  void Merge(const PropertyTable& other);

  friend bool operator==(const PropertyTable& a, const PropertyTable& b);

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  static constexpr std::size_t kIndexedFrom = 16;
  std::ptrdiff_t IndexOf(std::string_view key) const;
  void Reindex();

  std::vector<Entry> entries_;
  // Empty while the table has fewer than kIndexedFrom keys.
  std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> index_;
};

}  // namespace rooms
