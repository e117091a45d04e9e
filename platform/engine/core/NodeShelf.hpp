#pragma once
#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

// The nodes a node-based map (std::map, std::unordered_map) let go of, kept
// to hold the next entries: maps whose entries come and go in play, as the
// characters that pools lend out and take back do, then make no node each.
// A kept node holds a default value, not the one erased.
template <class Map>
class NodeShelf {
 public:
  using Iterator = typename Map::iterator;

  NodeShelf() = default;
  // A copy (of the component that holds one) starts with an empty shelf.
  NodeShelf(const NodeShelf&) {}
  NodeShelf& operator=(const NodeShelf&) { return *this; }

  // As map.emplace(key, value), in a kept node when there is one. A key
  // already there keeps its value, and the node stays on the shelf.
  template <class K, class V>
  std::pair<Iterator, bool> Emplace(Map& map, K&& key, V&& value) {
    if (spares_.empty()) {
      // Every node made is on the shelf or in the map: with room for them
      // all, shelving never grows the shelf. Taken as nodes are made.
      auto placed = map.emplace(std::forward<K>(key), std::forward<V>(value));
      if (spares_.capacity() < map.size()) spares_.reserve(std::max(map.size(), 2 * spares_.capacity()));
      return placed;
    }
    typename Map::node_type& node = spares_.back();
    node.key() = std::forward<K>(key);
    node.mapped() = std::forward<V>(value);
    auto placed = map.insert(std::move(node));
    if (!placed.inserted) {
      placed.node.mapped() = typename Map::mapped_type{};
      spares_.back() = std::move(placed.node);
      return {placed.position, false};
    }
    spares_.pop_back();
    return {placed.position, true};
  }

  // As map.erase(it); the node goes on the shelf. Returns the next entry.
  Iterator Erase(Map& map, Iterator it) {
    Iterator next = std::next(it);
    spares_.push_back(map.extract(it));
    spares_.back().mapped() = typename Map::mapped_type{};
    return next;
  }

  std::size_t Kept() const { return spares_.size(); }

 private:
  std::vector<typename Map::node_type> spares_;
};

}  // namespace engine
