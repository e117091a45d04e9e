#pragma once
// Task types by name ("Group/Name" by convention), so trees written as data
// can name them. The game registers its tasks into its world's registry.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "bt/Task.hpp"

namespace bt {

class TaskRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Task>()>;

  static TaskRegistry& Get();  // the current world's registry

  void Register(std::string name, Factory factory) { factories_[std::move(name)] = std::move(factory); }
  template <class T>
  void Register(std::string name) {
    Register(std::move(name), [] { return std::make_unique<T>(); });
  }
  bool Contains(std::string_view name) const { return factories_.find(name) != factories_.end(); }
  std::unique_ptr<Task> Create(std::string_view name) const;

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace bt
