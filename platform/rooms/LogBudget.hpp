#pragma once
// A limit on lines that outsiders can cause (refusals, bad filters, wrong
// tokens): at most `lines` within each `window` seconds; the rest are
// counted, and the next line let through says how many were held back.
#include <cstdint>

namespace rooms {

class LogBudget {
 public:
  LogBudget(int lines, double window) : lines_(lines), window_(window) {}

  // Whether a line may be written now.
  bool Allow(double now) {
    if (now - since_ >= window_) {
      since_ = now;
      used_ = 0;
    }
    if (used_ >= lines_) {
      ++held_;
      return false;
    }
    ++used_;
    return true;
  }
  // Lines held back since the last call; the caller reports them.
  std::uint64_t TakeHeld() {
    const std::uint64_t n = held_;
    held_ = 0;
    return n;
  }

 private:
  int lines_;
  double window_;
  double since_ = -1e18;
  int used_ = 0;
  std::uint64_t held_ = 0;
};

}  // namespace rooms
