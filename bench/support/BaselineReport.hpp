#pragma once
// Figures beside their bare baselines: a benchmark and the bare library
// doing the same work are run in one program, interleaved, and the ratio
// of their medians is printed at the end. Machines here are noisy; a ratio
// measured in one run is the figure worth comparing.
#include <string>
#include <vector>

namespace benchsupport {

struct BaselinePair {
  std::string subject;   // benchmark name as registered, with its arguments ("BM_X/time_read")
  std::string baseline;  // the bare baseline's name
  // A rate counter to compare (higher is better); empty compares real time
  // per iteration (lower is better). The ratio is always subject's cost
  // over the baseline's: above 1 means slower than the bare library.
  std::string counter;
};

// Runs the benchmarks named on the command line. Without an explicit
// --benchmark_repetitions, five interleaved repetitions with their medians;
// then one line per pair whose two benchmarks both ran.
int RunWithBaselines(int argc, char** argv, const std::vector<BaselinePair>& pairs);

}  // namespace benchsupport
