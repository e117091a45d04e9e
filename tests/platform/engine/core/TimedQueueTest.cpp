#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <vector>

#include "engine/core/TimedQueue.hpp"

namespace {

using Entry = engine::TimedQueue::Entry;

// Whatever the lengths and however the clock moves, entries come out
// earliest due first and, at the same due time, in the order pushed: the
// order one heap of everything gives. Each case pushes a batch, then takes
// what is due by a moment, puts some of it back, and goes on.
TEST(TimedQueue, HandsOutEarliestFirstAndPushOrderAmongEqualTimesWhateverTheLengthsAndClock) {
  struct Case {
    const char* name;
    int lengths;       // distinct wait lengths in use
    double clockStep;  // how far the clock moves between batches (negative: it goes back)
    bool putBack;      // some of what is taken goes back
  };
  const Case cases[] = {
      {"a few lengths, clock forward", 3, 0.05, false},
      {"more lengths than lanes", 20, 0.05, false},
      {"clock going back", 4, -0.03, false},
      {"entries put back", 5, 0.02, true},
      {"one length, still clock", 1, 0.0, true},
  };
  for (const Case& c : cases) {
    std::mt19937 random(11);
    engine::TimedQueue queue;
    std::vector<Entry> expected;  // what is in the queue, in no order
    std::uint64_t seq = 0;
    double clock = 10.0;
    // Takes what is due by now and checks it against the sorted expectation.
    const auto takeDue = [&](double now, int batch) {
      std::sort(expected.begin(), expected.end(), [](const Entry& a, const Entry& b) {
        return a.due < b.due || (a.due == b.due && a.seq < b.seq);
      });
      std::vector<Entry> taken;
      for (Entry e; queue.PopDue(now, e);) taken.push_back(e);
      const auto due = static_cast<std::size_t>(
          std::find_if(expected.begin(), expected.end(), [&](const Entry& e) { return !(e.due <= now); }) -
          expected.begin());
      EXPECT_EQ(taken.size(), due) << c.name << ", batch " << batch;
      for (std::size_t i = 0; i < std::min(due, taken.size()); ++i)
        EXPECT_EQ(taken[i].seq, expected[i].seq) << c.name << ", batch " << batch << ", entry " << i;
      expected.erase(expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(due));
      return taken;
    };
    for (int batch = 0; batch < 60 && !testing::Test::HasFailure(); ++batch) {
      for (int i = 0; i < 80; ++i) {
        const double length = 0.1 * static_cast<double>(random() % static_cast<unsigned>(c.lengths));
        const Entry e{clock + length, seq++, 0, static_cast<std::uint32_t>(i), 0};
        queue.Push(e, length);
        expected.push_back(e);
      }
      clock += c.clockStep;
      const std::vector<Entry> taken = takeDue(clock + 0.15, batch);
      if (c.putBack)
        for (std::size_t i = 0; i < taken.size(); i += 3) {
          queue.PutBack(taken[i]);
          expected.push_back(taken[i]);
        }
    }
    takeDue(std::numeric_limits<double>::infinity(), -1);
    EXPECT_TRUE(queue.Empty()) << c.name;
  }
}

}  // namespace
