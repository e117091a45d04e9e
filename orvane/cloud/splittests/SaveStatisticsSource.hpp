#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/World.hpp"

namespace orvane::cloud {

// The common save's statistics as the split tests read and write them: the
// counters by group, sub-group and name, and the app versions recorded. The
// save's owner installs one in the current world; without one every value
// reads as 0 and writes go nowhere.
class SaveStatisticsSource {
 public:
  virtual ~SaveStatisticsSource() = default;
  static constexpr std::string_view kTotal = "total";

  // The counter, with its group and sub-group, made at 0 when missing.
  virtual std::int64_t GetStatistic(std::string_view outer, std::string_view inner,
                                    std::string_view name) = 0;
  virtual void SetStatistic(std::string_view outer, std::string_view inner, std::string_view name,
                            std::int64_t value) = 0;
  virtual int FirstVersion() = 0;
  virtual int LastVersion() = 0;

  static SaveStatisticsSource* Current() {
    Slot* slot = engine::World::Get().FindService<Slot>();
    return slot ? slot->installed : nullptr;
  }
  // Null removes it; the source must outlive its installation.
  static void Install(SaveStatisticsSource* source) {
    engine::World::Get().Service<Slot>().installed = source;
  }

 private:
  struct Slot {
    SaveStatisticsSource* installed = nullptr;
  };
};

}  // namespace orvane::cloud
