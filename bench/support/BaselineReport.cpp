/*
 * Runs the registered benchmarks through a console reporter that also keeps one set of figures per
 * benchmark and prints a ratio for each pair at the end. RunWithBaselines fills in default flags
 * and starts the library, which hands results to ReportRuns as they come and calls Finalize after
 * the last. The two meet in a map keyed by benchmark name, so a pair's names must match those keys
 * exactly. A pair with a side that has no figures is left out of the table.
 */
#include "bench/support/BaselineReport.hpp"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string_view>

namespace benchsupport {
namespace {

class BaselineReporter final : public benchmark::ConsoleReporter {
 public:
  explicit BaselineReporter(const std::vector<BaselinePair>& pairs) : pairs_(pairs) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) Record(run);
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    bool header = false;
    for (const BaselinePair& pair : pairs_) {
      const Figures* subject = Find(pair.subject);
      const Figures* baseline = Find(pair.baseline);
      if (!subject || !baseline) continue;
      // Printed at the first pair with figures on both sides, so a filtered run without such a
      // pair adds no table.
      if (!header) std::printf("\n%-48s %-40s %8s\n", "figure", "bare baseline", "ratio");
      header = true;
      double ratio = 0;
      if (pair.counter.empty()) {
        // Times of 30 for the subject and 20 for the baseline give 1.50; a baseline time of zero
        // gives 0 rather than a division by zero.
        ratio = baseline->realTime > 0 ? subject->realTime / baseline->realTime : 0;
      } else {
        const auto s = subject->counters.find(pair.counter);
        const auto b = baseline->counters.find(pair.counter);
        if (s == subject->counters.end() || b == baseline->counters.end() || s->second <= 0) continue;
        // Rates are turned over so that above 1 still means slower: 50 per second against the
        // baseline's 100 gives 2.00.
        ratio = b->second / s->second;  // cost: the baseline's rate over the subject's
      }
      std::printf("%-48s %-40s %8.2f\n", pair.subject.c_str(), pair.baseline.c_str(), ratio);
    }
    std::fflush(stdout);
  }

 private:
  struct Figures {
    double realTime = 0;
    std::map<std::string, double> counters;
  };

  // Function name and arguments only, such as "BM_X/8". The library's full name can also carry
  // parts such as the repetition count, which would keep a pair from matching.
  static std::string KeyOf(const Run& run) {
    std::string key = run.run_name.function_name;
    if (!run.run_name.args.empty()) key += "/" + run.run_name.args;
    return key;
  }

  void Record(const Run& run) {
    if (run.error_occurred) return;
    // The median of repeated runs, or the single run when there are no repetitions.
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    // With repetitions the separate runs are skipped and the median stands for them.
    const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
    if (!median && !single) return;
    Figures& f = figures_[KeyOf(run)];
    // This time is in the benchmark's own unit, so both sides of a pair compared by time need the
    // same unit.
    f.realTime = run.GetAdjustedRealTime();
    for (const auto& [name, counter] : run.counters) f.counters[name] = counter.value;
  }

  const Figures* Find(const std::string& name) const {
    const auto it = figures_.find(name);
    return it == figures_.end() ? nullptr : &it->second;
  }

  std::vector<BaselinePair> pairs_;
  std::map<std::string, Figures> figures_;
};

bool HasFlag(int argc, char** argv, std::string_view flag) {
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]).starts_with(flag)) return true;
  return false;
}

}  // namespace

int RunWithBaselines(int argc, char** argv, const std::vector<BaselinePair>& pairs) {
  std::vector<char*> args(argv, argv + argc);
  // The argument list points into these two strings, so they must stay alive while it is in use.
  std::string repetitions = "--benchmark_repetitions=5";
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  if (!HasFlag(argc, argv, "--benchmark_repetitions")) {
    args.push_back(repetitions.data());
    if (!HasFlag(argc, argv, "--benchmark_enable_random_interleaving")) args.push_back(interleave.data());
  }
  int count = static_cast<int>(args.size());
  // Initialize takes the flags it knows out of the list and lowers count; what is left over is
  // unrecognized and ends the program with 1.
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  BaselineReporter reporter(pairs);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace benchsupport
