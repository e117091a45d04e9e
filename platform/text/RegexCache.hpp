#pragma once
#include <cstddef>
#include <list>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "text/Regex.hpp"

namespace text {

// Compiled patterns by pattern and options, least recently used dropped
// first. Owned by whoever matches the same patterns repeatedly (a world holds
// one as a service); safe to share between threads.
class RegexCache {
 public:
  explicit RegexCache(std::size_t capacity = 128) : capacity_(capacity == 0 ? 1 : capacity) {}

  // The compiled pattern, compiling it on first use. Errors are not kept, so
  // a bad pattern reports its error every time.
  RegexCompileResult Get(std::string_view pattern, RegexOptions options = RegexOptions::None);

  std::size_t Size() const;
  std::size_t Capacity() const { return capacity_; }
  void Clear();

 private:
  struct Entry {
    std::string key;
    Regex regex;
  };
  static std::string MakeKey(std::string_view pattern, RegexOptions options);

  std::size_t capacity_;
  mutable std::mutex mutex_;
  std::list<Entry> order_;  // most recently used first
  std::unordered_map<std::string_view, std::list<Entry>::iterator> byKey_;
};

}  // namespace text
