#pragma once
#include <memory>
#include <string_view>

#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"

namespace orvane::gralmok {

class GralSpecificNPCData;

// Gives the animal test scene an animal's stored data by its name in the
// animal directory.
class NPCTestLoader : public common::SingletonBehaviour<NPCTestLoader> {
 public:
  // Null (logged) for a name the directory lacks or data that is not the game's.
  std::shared_ptr<GralSpecificNPCData> Load(std::string_view npcName) const;

  ENGINE_FIELDS(NPCTestLoader)
};

}  // namespace orvane::gralmok
