#pragma once
#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/EditorEnum.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"

namespace orvane::gralmok {

// Refills the animal-type value list from the animal directory, so the type
// fields of the game's data offer exactly the animals that exist.
class NpcTypeValuesGenerator : public common::SingletonBehaviour<NpcTypeValuesGenerator> {
 public:
  NpcTypeValuesGenerator() = default;
  NpcTypeValuesGenerator(const NpcTypeValuesGenerator& o) : SingletonBehaviour(o), typeEnum(o.typeEnum) {}
  NpcTypeValuesGenerator& operator=(const NpcTypeValuesGenerator&) { return *this; }

  // Each animal's type in the directory's order. An animal whose data cannot
  // be read is left out with a warning (the others still make the list).
  void Generate();

  engine::AssetRef<common::EditorEnum> typeEnum;

  ENGINE_FIELDS(NpcTypeValuesGenerator, typeEnum)
};

}  // namespace orvane::gralmok
