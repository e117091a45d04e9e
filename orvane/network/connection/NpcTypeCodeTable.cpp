/*
 * Forwards the animal type lookups to a code table held as a service of the current world.
 * SetNpcTypes has to fill it before the codes mean anything.
 */
#include "orvane/network/connection/NpcTypeCodeTable.hpp"

#include "engine/core/World.hpp"
#include "orvane/network/connection/CodeTable.hpp"

namespace orvane::network {

namespace {
struct NpcTypeCodes {
  CodeTable table;
};
CodeTable& Table() { return engine::World::Get().Service<NpcTypeCodes>().table; }
}  // namespace

void NpcTypeCodeTable::SetNpcTypes(std::vector<std::string> types) {
  Table().Set(std::move(types), "NpcTypeCodeTable");
}
std::uint8_t NpcTypeCodeTable::GetNpcTypeCode(std::string_view npcType) { return Table().CodeOf(npcType); }
// The fallback is the four-letter text, not an empty view.
std::string_view NpcTypeCodeTable::GetNpcType(std::uint8_t code) { return Table().IdOf(code, "null"); }

}  // namespace orvane::network
