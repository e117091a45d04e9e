/*
 * Passes skill id and code lookups to a table held as a service of the current world, so the ids
 * must be set in that world before lookups can succeed.
 */
#include "orvane/network/connection/SkillCodeTable.hpp"

#include "engine/core/World.hpp"
#include "orvane/network/connection/CodeTable.hpp"

namespace orvane::network {

namespace {
// A type of its own gives this table its own service entry.
struct SkillCodes {
  CodeTable table;
};
CodeTable& Table() { return engine::World::Get().Service<SkillCodes>().table; }
}  // namespace

void SkillCodeTable::SetSkillIds(std::vector<std::string> ids) {
  Table().Set(std::move(ids), "SkillCodeTable");
}
std::uint8_t SkillCodeTable::GetSkillCode(std::string_view skillId) { return Table().CodeOf(skillId); }
std::string_view SkillCodeTable::GetSkillId(std::uint8_t code) { return Table().IdOf(code, ""); }

}  // namespace orvane::network
