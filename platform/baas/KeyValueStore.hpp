#pragma once
// Where the client keeps what must outlive a run (its profile id, anonymous
// id and authentication type). The game plugs in its stored settings; the
// in-memory default forgets everything when it goes.
#include <optional>
#include <string>

namespace baas {

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  virtual std::optional<std::string> Get(const std::string& key) const = 0;
  virtual void Set(const std::string& key, const std::string& value) = 0;
  virtual void Delete(const std::string& key) = 0;
};

}  // namespace baas
