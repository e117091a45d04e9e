// The animal-type code table follows the animal data holder's mappings.
#include "orvane/common/core/Seam.hpp"
#include "orvane/game/animals/SpecificNPCDataHolder.hpp"
#include "orvane/network/connection/NetworkCodeSources.hpp"

namespace orvane::gralmok {

namespace {
class NpcTypeCodeSource final : public network::INpcTypeSource {
 public:
  std::vector<std::string> NpcTypes() override {
    std::vector<std::string> types;
    if (const SpecificNPCDataHolder* holder = SpecificNPCDataHolder::Instance())
      for (const NPCDataMapping& mapping : holder->PathMappings()) types.push_back(mapping.NpcType);
    return types;
  }
};

[[maybe_unused]] const bool kProvided = common::Seam<network::INpcTypeSource>::Provide([] {
  static NpcTypeCodeSource source;  // stateless: answers for the current world
  return static_cast<network::INpcTypeSource*>(&source);
});
}  // namespace

}  // namespace orvane::gralmok
