
/*
 * Times four separate pieces of code: ticking 1,000 behavior trees, masking listed words in a line
 * of 200 characters, finding regex matches in both directions, and loading a transaction log from
 * disk. Above and Work are small tasks that the JSON tree refers to by name, so they are
 * registered before a tree is built from it. The tree and filter benchmarks run once before
 * counting allocations, which keeps first-use growth out of the figures. Inputs come from fixed
 * formulas or a fixed seed and are the same in each run.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.hpp"
#include "bt/BehaviorTree.hpp"
#include "bt/TaskFields.hpp"
#include "store/TransactionLog.hpp"
#include "text/BadWordFilter.hpp"
#include "text/Regex.hpp"

namespace {

// A condition that succeeds when its variable is above zero; exactly 0 fails. It never returns
// Running, so it is decided within a tick.
class Above : public bt::ConditionalTask {
 public:
  // The key is the one used under "fields" in the JSON tree; renaming it here alone would break
  // the link to the variable.
  void Describe(bt::TaskFields& f) override { f.Float("value", value_); }
  bt::Status OnUpdate() override { return value_.Value() > 0.0f ? bt::Status::Success : bt::Status::Failure; }

 private:
  bt::SharedFloat value_;
};

// Stands in for an action that takes time. With 3 frames it returns Running three times and
// Success on the fourth update; with 0 it succeeds at once, and a negative count never ends.
class Work : public bt::ActionTask {
 public:
  void Describe(bt::TaskFields& f) override { f.Int("frames", frames_); }
  // The count is reloaded at each start, because a repeated or restarted task would otherwise go
  // on from its used-up value.
  void OnStart() override { left_ = frames_; }
  bt::Status OnUpdate() override {
    // The negative case is tested first and skips the decrement, so an endless task never counts
    // its integer down.
    if (frames_ < 0 || left_-- > 0) return bt::Status::Running;
    return bt::Status::Success;
  }

 private:
  int frames_ = -1;
  int left_ = 0;
};

// 20 nodes: an aborting chase branch, a guarded eating branch, a choice of
// conditions and an endless idle, as an animal's tree is laid out.
const char* kTree = R"({
  "variables": [{"name": "Seen", "type": "Float"}, {"name": "Hurt", "type": "Float"},
                {"name": "Hungry", "type": "Float"}, {"name": "X", "type": "Float"}],
  "root": {"type": "Selector", "children": [
    {"type": "Sequence", "abort": "LowerPriority", "children": [
      {"task": "B/Above", "fields": {"value": {"var": "Seen"}}},
      {"type": "Inverter", "child": {"task": "B/Above", "fields": {"value": {"var": "Hurt"}}}},
      {"task": "B/Work", "fields": {"frames": -1}}]},
    {"type": "Sequence", "abort": "Self", "children": [
      {"task": "B/Above", "fields": {"value": {"var": "Hungry"}}},
      {"type": "Parallel", "children": [{"task": "B/Work", "fields": {"frames": 30}},
                                       {"task": "B/Work", "fields": {"frames": 20}}]},
      {"task": "B/Work", "fields": {"frames": 5}}]},
    {"type": "Selector", "children": [
      {"task": "B/Above", "fields": {"value": {"var": "X"}}},
      {"task": "B/Above", "fields": {"value": {"var": "X"}}},
      {"type": "Sequence", "children": [{"task": "B/Above", "fields": {"value": {"var": "X"}}},
                                        {"task": "B/Work", "fields": {"frames": 3}}]}]},
    {"type": "Repeater", "repeatForever": true, "child": {"task": "B/Work", "fields": {"frames": 10}}}
  ]}
})";

void BM_BehaviorTrees1000x20(benchmark::State& state) {
  bt::TaskRegistry registry;
  registry.Register<Above>("B/Above");
  registry.Register<Work>("B/Work");
  // Parsed once, outside the loop; the 1,000 trees are all built from this one asset.
  const auto asset = bt::TreeAsset::Parse(kTree).asset;
  std::vector<std::unique_ptr<bt::BehaviorTree>> trees;
  for (int i = 0; i < 1000; ++i) {
    trees.push_back(bt::BehaviorTree::Build(asset, registry).tree);
    // Trees 0, 4, 8 start with Seen and trees 1, 5, 9 with Hungry, 250 of each. The other 500
    // start with neither, so the frame mixes trees busy in different branches.
    trees.back()->Variables().SetFloat("Seen", i % 4 == 0 ? 1.0f : 0.0f);
    trees.back()->Variables().SetFloat("Hungry", i % 4 == 1 ? 1.0f : 0.0f);
  }
  if (trees.front()->NodeCount() != 20) state.SkipWithError("tree is not 20 nodes");
  for (auto& t : trees) t->Tick();  // warm: every tree started
  std::uint64_t frame = 0;
  const std::uint64_t before = bench::Allocations();
  for (auto _ : state) {
    // Some trees change their mind every frame, so aborts are part of the cost.
    const std::size_t flip = frame++ % trees.size();
    trees[flip]->Variables().SetFloat("Seen", frame % 2 ? 1.0f : 0.0f);
    for (auto& t : trees) benchmark::DoNotOptimize(t->Tick());
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
  state.counters["nodes_per_tree"] = static_cast<double>(trees.front()->NodeCount());
}
BENCHMARK(BM_BehaviorTrees1000x20)->Unit(benchmark::kMicrosecond);

// Both length limits are included. The letter is drawn as an int and cast, since the standard
// distribution is not defined for char.
std::string RandomWord(std::mt19937& rng, int minLen, int maxLen) {
  std::uniform_int_distribution<int> len(minLen, maxLen), letter('a', 'z');
  std::string w(static_cast<std::size_t>(len(rng)), 'a');
  for (char& c : w) c = static_cast<char>(letter(rng));
  return w;
}

void BM_BadWordFilter200Chars2000Words(benchmark::State& state) {
  std::mt19937 rng(42);
  text::BadWordList list{"bench", {}};
  for (int i = 0; i < 2000; ++i) list.words.push_back(RandomWord(rng, 4, 9));
  const text::BadWordFilter filter({list});
  // Ordinary words with a few listed ones, one in capitals, to 200 characters.
  std::string line;
  int n = 0;
  while (line.size() < 200) {
    // Words 3, 10, 17 and so on come from the list, at index n * 13: word 3 is entry 39. Word 10
    // is one of them, so the one in capitals is a listed word. A piece has at most 11 characters
    // with its separator, so word 10 is always reached before 200.
    std::string w =
        (n % 7 == 3) ? list.words[static_cast<std::size_t>(n) * 13 % 2000] : RandomWord(rng, 2, 8);
    if (n == 10)
      for (char& c : w) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    line += w + (n % 5 == 4 ? ", " : " ");
    ++n;
  }
  // The loop stops at or past 200, so the line is cut to the exact length and its last word may be
  // a fragment.
  line.resize(200);
  std::string out;
  // Reserved above the 200 characters of the line, so that the output string need not grow inside
  // the timed loop.
  out.reserve(256);
  filter.ReplaceAll(line, out);  // grows the scratch once
  const std::uint64_t before = bench::Allocations();
  for (auto _ : state) {
    filter.ReplaceAll(line, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["allocs_per_line"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
  state.counters["words"] = static_cast<double>(filter.WordCount());
  // The line is made of letters, commas and spaces, so every asterisk in the output comes from
  // masking.
  state.counters["masked"] = static_cast<double>(std::count(out.begin(), out.end(), '*'));
}
BENCHMARK(BM_BadWordFilter200Chars2000Words)->Unit(benchmark::kNanosecond);

// Every right-to-left match of a word pattern in a 4 KB text, against the
// forward search of the same text.
std::string WordText() {
  // Gives "word0, word1 word2" and so on, with a comma after each seventh word and the numbers
  // starting again after 96. The cut at 4,096 may split the last word.
  std::string t;
  for (int i = 0; t.size() < 4096; ++i) t += "word" + std::to_string(i % 97) + (i % 7 ? " " : ", ");
  return t.substr(0, 4096);
}

void BM_RegexMatches4KB(benchmark::State& state) {
  const bool backward = state.range(0) != 0;
  // The greedy part first takes a whole word and then gives back one digit for the end of the
  // pattern, so "word12" is a single match. This makes some backtracking part of the cost.
  // Compiling stays outside the loop.
  const text::Regex r =
      text::Regex::Compile("\\w+\\d", backward ? text::RegexOptions::RightToLeft : text::RegexOptions::None)
          .regex;
  const std::string subject = WordText();
  std::size_t found = 0;
  for (auto _ : state) {
    const auto all = r.Matches(subject);
    found = all.size();
    benchmark::DoNotOptimize(all);
  }
  state.counters["matches"] = static_cast<double>(found);
}
BENCHMARK(BM_RegexMatches4KB)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Loading the store's record of 6,675 purchases, each approved and delivered.
void BM_TransactionLogLoad6675(benchmark::State& state) {
  const auto file = std::filesystem::temp_directory_path() / "bench-transactions.jsonl";
  {
    // The stream lives in its own block so that it is flushed and closed before the first load;
    // otherwise the last lines could still be in its buffer. Truncating drops what an earlier run
    // may have left.
    std::ofstream out(file, std::ios::trunc);
    for (int i = 1; i <= 6675; ++i) {
      // Adding 10,000,000 and dropping the first digit pads with zeros: 1 becomes 10000001 and
      // then "SIM-0000001". All ids have the same length, and with two lines each the file has
      // 13,350 lines.
      const std::string id = "SIM-" + std::to_string(10000000 + i).substr(1);
      out << R"({"transactionId":")" << id << R"(","productId":"gems","state":"approved"})" << '\n'
          << R"({"transactionId":")" << id << R"(","productId":"gems","state":"delivered"})" << '\n';
    }
  }
  for (auto _ : state) {
    // A new log in each iteration, so that every load starts from an empty object and reads the
    // whole file.
    store::TransactionLog log(file);
    log.Load();
    benchmark::DoNotOptimize(log.All().size());
  }
  std::filesystem::remove(file);
}
BENCHMARK(BM_TransactionLogLoad6675)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
