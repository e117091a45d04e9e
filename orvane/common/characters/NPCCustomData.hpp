/*
 * Holds three plain numbers per animal type, which NPCInfo reads through SpecificNPCData to set an
 * instance's tier. The setters store what they get, with no clamping and no ordering of the two
 * pack bounds.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "engine/data/Asset.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::common {

// An animal type's tier (0 to 3) and the bounds of its pack sizes.
class NPCCustomData : public engine::Asset {
 public:
  NPCCustomData() = default;
  // The base is default-constructed, so a copy takes the three numbers but nothing of the source's
  // Asset state.
  NPCCustomData(const NPCCustomData& o)
      : Asset(), tier(o.tier), minPackCount(o.minPackCount), maxPackCount(o.maxPackCount) {}
  NPCCustomData& operator=(const NPCCustomData& o) {
    tier = o.tier;
    minPackCount = o.minPackCount;
    maxPackCount = o.maxPackCount;
    return *this;
  }
  ~NPCCustomData() override = default;

  // Builds exactly an NPCCustomData; a subclass has to override this to keep its own fields in a
  // clone.
  virtual std::shared_ptr<NPCCustomData> Clone() const { return std::make_shared<NPCCustomData>(*this); }

  std::int32_t Tier() const { return tier; }
  void SetTier(std::int32_t v) { tier = v; }
  std::int32_t MinPackCount() const { return minPackCount; }
  void SetMinPackCount(std::int32_t v) { minPackCount = v; }
  std::int32_t MaxPackCount() const { return maxPackCount; }
  void SetMaxPackCount(std::int32_t v) { maxPackCount = v; }

  std::int32_t tier = 0;
  std::int32_t minPackCount = 0;
  std::int32_t maxPackCount = 0;

  ENGINE_FIELDS(NPCCustomData, tier, minPackCount, maxPackCount)
};

}  // namespace orvane::common
