#pragma once
#include <memory>

#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"

namespace orvane::gralmok {

class GralSpecificNPCData;

// Keeps a copy of the animal under test as it was tuned, for the asset
// tooling to store; nothing while there is no current animal.
class NPCTestDataSaver : public common::SingletonBehaviour<NPCTestDataSaver> {
 public:
  NPCTestDataSaver() = default;
  NPCTestDataSaver(const NPCTestDataSaver& o) : SingletonBehaviour(o) {}
  NPCTestDataSaver& operator=(const NPCTestDataSaver&) { return *this; }

  void Save();

  const std::shared_ptr<GralSpecificNPCData>& LastSaved() const { return lastSaved_; }

 private:
  std::shared_ptr<GralSpecificNPCData> lastSaved_;

  ENGINE_FIELDS(NPCTestDataSaver)
};

}  // namespace orvane::gralmok
