#pragma once
#include <string>
#include <utility>

namespace orvane::cloud {

// One custom dimension: a split test's applied variant (or the quality
// level), the web analytics index that receives it and the game analytics
// dimension (1, 2 or 3; any other number: none).
class AnalyticsDimension {
 public:
  AnalyticsDimension() = default;
  AnalyticsDimension(int webIndex, std::string value, std::string testId, int gameIndex)
      : variant(std::move(value)), index(webIndex), id(std::move(testId)), gameAnalyticsIndex(gameIndex) {}
  virtual ~AnalyticsDimension() = default;

  // "[ID:…,Variant:…,index:…,GA index:…]", for debugging only.
  virtual std::string ToString() const;

  std::string variant;
  int index = 0;
  std::string id;
  int gameAnalyticsIndex = 0;
};

}  // namespace orvane::cloud
