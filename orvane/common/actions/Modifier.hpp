#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/actions/ActionParams.hpp"
#include "orvane/common/characters/CharacterStats.hpp"

namespace engine {
class Template;
}

namespace orvane::common {

class ModifierEffect;
class ModifierPool;

// A timed state put on a character: an object of its own with one Modifier
// and the effects that make it up.
class Modifier : public engine::Component {
 public:
  Modifier() = default;
  Modifier(const Modifier& o)
      : Component(o), id(o.id), autoRemove(o.autoRemove), durationParameterName(o.durationParameterName) {}
  Modifier& operator=(const Modifier& o) {
    id = o.id;
    autoRemove = o.autoRemove;
    durationParameterName = o.durationParameterName;
    return *this;
  }

  const std::string& Id() const { return id; }
  bool AutoRemove() const { return autoRemove; }
  // Seconds, from the skill's numbers in the context that added it; 0 when
  // they do not name it.
  float Duration() const;

  void OnAdd(const CharacterStats& baseStats, CharacterStats& modifiedStats);
  void OnRemove(const CharacterStats& baseStats, CharacterStats& modifiedStats);
  void OnRefresh(const CharacterStats& baseStats, CharacterStats& modifiedStats);

  void OnCreate() override;

  // Changes each time a pool takes the copy back, so that a holder from an
  // earlier use can tell that the copy has moved on (it would read as
  // destroyed, had it not been pooled).
  std::uint32_t Use() const { return use_; }

  std::string id;
  bool autoRemove = true;
  std::string durationParameterName;
  ActionParamsPtr actionParams;

 private:
  friend class ModifierPool;
  const std::vector<ModifierEffect*>& Effects();
  // Ends a pooled copy's use: its effects and context drop what the stay left.
  void ForgetStay();

  std::vector<ModifierEffect*> effects_;
  const engine::Template* pooledFrom_ = nullptr;  // set by the pool that built it
  std::uint32_t use_ = 1;

  ENGINE_FIELDS(Modifier, id, autoRemove, durationParameterName)
};

}  // namespace orvane::common
