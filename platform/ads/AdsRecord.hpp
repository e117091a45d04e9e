#pragma once
// What the advert networks did in this world's run, for tests and the run
// summary.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.hpp"

namespace ads {

struct ShownAd {
  std::string network;
  double time = 0;  // real seconds since start-up when shown
  bool clicked = false;
  bool closed = false;
};

class AdsRecord {
 public:
  static AdsRecord& Get();  // the current world's record

  std::vector<ShownAd> shown;
  int loadsRequested = 0;
  int loadsFailed = 0;
  int showsFailed = 0;

  int ShownCount(std::string_view network) const;
  std::string Summary() const;  // one line
};

}  // namespace ads
