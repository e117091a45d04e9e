/*
 * Finds compiled patterns through a hash map whose values point into a recency list, one mutex
 * guarding both.
 */
#include "text/RegexCache.hpp"

namespace text {

std::string RegexCache::MakeKey(std::string_view pattern, RegexOptions options) {
  // The digits end at the first colon, so colons in the pattern cause no clash: IgnoreCase with
  // "a:b" gives "1:a:b".
  std::string key = std::to_string(static_cast<std::uint32_t>(options));
  key.push_back(':');
  key.append(pattern);
  return key;
}

RegexCompileResult RegexCache::Get(std::string_view pattern, RegexOptions options) {
  const std::string key = MakeKey(pattern, options);
  {
    std::lock_guard lock(mutex_);
    if (auto it = byKey_.find(key); it != byKey_.end()) {
      // Splicing relinks the node without moving it, so the map's iterator and key view stay
      // valid.
      order_.splice(order_.begin(), order_, it->second);
      return {it->second->regex, std::nullopt};
    }
  }
  // Compile outside the lock; a racing thread may compile the same pattern,
  // and the first one stored wins.
  RegexCompileResult compiled = Regex::Compile(pattern, options);
  if (!compiled.Ok()) return compiled;
  std::lock_guard lock(mutex_);
  if (auto it = byKey_.find(key); it != byKey_.end()) {
    order_.splice(order_.begin(), order_, it->second);
    return {it->second->regex, std::nullopt};
  }
  order_.push_front({key, compiled.regex});
  // The map key views the node's own string, as the local key dies on return.
  byKey_.emplace(order_.front().key, order_.begin());
  while (order_.size() > capacity_) {
    // Must precede pop_back, which destroys the string this map key views.
    byKey_.erase(order_.back().key);
    order_.pop_back();
  }
  return compiled;
}

std::size_t RegexCache::Size() const {
  std::lock_guard lock(mutex_);
  return order_.size();
}

void RegexCache::Clear() {
  std::lock_guard lock(mutex_);
  byKey_.clear();
  order_.clear();
}

}  // namespace text
