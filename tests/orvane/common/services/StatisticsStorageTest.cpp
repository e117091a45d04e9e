/*
 * Exercises the statistics containers: two-level storages that file a counter under an outer and
 * an inner type, and flat lists that hold counters by name. Ordinary reads and writes create
 * whatever is missing on their path, while the Find, Peek and OrDefault forms leave the container
 * as it is. Values are kept in 64 bits and the 32-bit calls return the low half, so the tests
 * compare both views of the same counter.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "orvane/common/services/AppUsageStatistics.hpp"
#include "orvane/common/services/GameplayStatistics.hpp"
#include "orvane/common/services/UniversalStatisticsStorage.hpp"

namespace orvane::common {
namespace {

TEST(StatisticsStorageTest, AReadCreatesEveryLevelAtZero) {
  GameplayStatistics statistics;
  // The arguments run from the counter's name to the outer and then the inner type. Even this read
  // adds an entry on each of the three levels.
  EXPECT_EQ(statistics.GetStat("deaths", "pvp", "Arena"), 0);
  ASSERT_EQ(statistics.OuterStatisticsHolders.size(), 1u);
  EXPECT_EQ(statistics.OuterStatisticsHolders[0].Type, "pvp");
  ASSERT_EQ(statistics.OuterStatisticsHolders[0].InnerStatistics.size(), 1u);
  EXPECT_EQ(statistics.OuterStatisticsHolders[0].InnerStatistics[0].Type, "Arena");
  ASSERT_EQ(statistics.OuterStatisticsHolders[0].InnerStatistics[0].Statistics.size(), 1u);
  EXPECT_EQ(statistics.OuterStatisticsHolders[0].InnerStatistics[0].Statistics[0].StatName, "deaths");

  // A second read finds the same counter; the short form is "total"/"total".
  EXPECT_EQ(statistics.AddToStat("deaths", 2, "pvp", "Arena"), 2);
  EXPECT_EQ(statistics.GetStat("deaths", "pvp", "Arena"), 2);
  statistics.AddToStat("deaths", 5);
  EXPECT_EQ(statistics.GetStat("deaths", Statistic::TOTAL, Statistic::TOTAL), 5);
  // One holder is pvp and the other is total, added by the short form.
  EXPECT_EQ(statistics.OuterStatisticsHolders.size(), 2u);
}

TEST(StatisticsStorageTest, ReadOnlyLookupsNeverCreate) {
  GameplayStatistics statistics;
  EXPECT_EQ(statistics.FindStat("deaths"), nullptr);
  // The fallback of -7 comes back, and the next check shows that nothing was added on the way.
  EXPECT_EQ(statistics.PeekStatLong("deaths", "pvp", "total", -7), -7);
  EXPECT_TRUE(statistics.OuterStatisticsHolders.empty());
  statistics.SetStatLong("deaths", 9, "pvp");
  EXPECT_EQ(statistics.PeekStatLong("deaths", "pvp"), 9);
  ASSERT_NE(statistics.FindStat("deaths", "pvp"), nullptr);

  StatisticsList list;
  EXPECT_EQ(list.GetStatOrDefault("x", 3), 3);
  // This fallback needs more than 32 bits, so it would not survive a detour through int.
  EXPECT_EQ(list.GetStatOrDefault("x", std::int64_t{1} << 40), std::int64_t{1} << 40);
  EXPECT_TRUE(list.Statistics.empty());
}

TEST(StatisticsStorageTest, ThirtyTwoBitFormsSignExtendAndReturnTheLowBits) {
  GameplayStatistics statistics;
  constexpr std::int64_t kMax32 = std::numeric_limits<int>::max();
  // Adding 1 to 2147483647 stores 2147483648, whose low 32 bits read as an int are -2147483648.
  statistics.SetStatLong("gameplayTime", kMax32);
  // The full sum is kept; only the 32-bit answer wraps.
  EXPECT_EQ(statistics.AddToStat("gameplayTime", 1), std::numeric_limits<int>::min());
  EXPECT_EQ(statistics.GetStatLong("gameplayTime"), kMax32 + 1);
  EXPECT_EQ(statistics.GetStat("gameplayTime"), std::numeric_limits<int>::min());
  EXPECT_EQ(statistics.AddToStatLong("gameplayTime", 10), kMax32 + 11);

  // Without sign extension -5 would be stored as 4294967291.
  statistics.SetStat("delta", -5);
  EXPECT_EQ(statistics.GetStatLong("delta"), -5);
  EXPECT_EQ(statistics.AddToStat("delta", -3), -8);

  // 64-bit addition wraps instead of overflowing.
  statistics.SetStatLong("edge", std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(statistics.AddToStatLong("edge", 1), std::numeric_limits<std::int64_t>::min());

  StatisticsListWipeable flat;
  // 2147483649 has the low bits 0x80000001, which read as an int are -2147483647.
  flat.SetStat("n", static_cast<std::int64_t>(kMax32) + 2);
  EXPECT_EQ(flat.AddToStat("n", 0), std::numeric_limits<int>::min() + 1);
  // The type of the fallback picks the form: an int gives the low bits, a 64-bit value the whole
  // number.
  EXPECT_EQ(flat.GetStatOrDefault("n", 0), std::numeric_limits<int>::min() + 1);
  EXPECT_EQ(flat.GetStatOrDefault("n", std::int64_t{0}), kMax32 + 2);
}

TEST(StatisticsStorageTest, TypesAndNamesAreCaseSensitive) {
  GameplayStatistics statistics;
  statistics.AddToStat("kills", 1, "Total", "total");
  statistics.AddToStat("Kills", 2);
  statistics.AddToStat("kills", 4);
  EXPECT_EQ(statistics.GetStat("kills", "Total"), 1);
  EXPECT_EQ(statistics.GetStat("Kills"), 2);
  EXPECT_EQ(statistics.GetStat("kills"), 4);
  // Total and total are separate outer holders; Kills and kills are separate counters within the
  // second.
  EXPECT_EQ(statistics.OuterStatisticsHolders.size(), 2u);
}

TEST(StatisticsStorageTest, DuplicatesFromADocumentAreKeptAndTheFirstAlwaysWins) {
  UniversalStatisticsStorage adverts;
  StatisticsHolderInnerWipeable& inner = adverts["Woolly"]["ad1"];
  // Appending directly goes round the lookup, which would have found the first entry and never
  // made a second.
  inner.Statistics.emplace_back("displayed", 3);
  inner.Statistics.emplace_back("displayed", 8);
  // Only the first entry counts, so 3 becomes 4 and the 8 behind it stays untouched.
  EXPECT_EQ(adverts.AddToStat("displayed", 1, "Woolly", "ad1"), 4);
  EXPECT_EQ(adverts.GetStatLong("displayed", "Woolly", "ad1"), 4);
  ASSERT_EQ(inner.Statistics.size(), 2u);
  EXPECT_EQ(inner.Statistics[1].StatValue, 8);
  adverts.SetStat("nextGraphic", 2, "Woolly", "ad1");
  EXPECT_EQ(adverts.GetStat("nextGraphic", "Woolly", "ad1"), 2);
  EXPECT_EQ(adverts.AddToStat("clicked", 1, "Woolly"), 1);
  EXPECT_EQ(adverts.GetStat("clicked", "Woolly"), 1);
}

TEST(StatisticsStorageTest, FlatListIndexerAppendsOnceAndAppUsageKeepsItsVersions) {
  AppUsageStatistics app;
  app["launches"].StatValue = 2;
  // The indexer has already made the counter with 2, so this adds to it and gives 5 without a
  // second entry.
  EXPECT_EQ(app.AddToStat("launches", std::int64_t{3}), 5);
  app.SetStat("launches", 1);
  EXPECT_EQ(app.Statistics.size(), 1u);
  EXPECT_EQ(app.Find("launches")->StatValue, 1);
  EXPECT_EQ(app.CurrentVersion, 0);
}

}  // namespace
}  // namespace orvane::common
