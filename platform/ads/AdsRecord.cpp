/*
 * Derives advert figures from the list of shown adverts on each call instead of keeping running
 * totals, so a click marked later on an entry shows up in the next summary.
 */
#include "ads/AdsRecord.hpp"

#include <fmt/format.h>

namespace ads {

AdsRecord& AdsRecord::Get() { return engine::World::Get().Service<AdsRecord>(); }

int AdsRecord::ShownCount(std::string_view network) const {
  int n = 0;
  for (const ShownAd& a : shown)
    if (a.network == network) ++n;
  return n;
}

std::string AdsRecord::Summary() const {
  int clicks = 0;
  for (const ShownAd& a : shown) clicks += a.clicked ? 1 : 0;
  return fmt::format(
      "adverts: {} shown ({} vireo, {} admob), {} clicked; {} loads, {} failed; {} shows failed",
      shown.size(), ShownCount("vireo"), ShownCount("admob"), clicks, loadsRequested, loadsFailed,
      showsFailed);
}

}  // namespace ads
