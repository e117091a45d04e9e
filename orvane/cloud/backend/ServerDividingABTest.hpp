#pragma once
#include <string>

namespace orvane::cloud {

// A split test the server assigned, with the variant it chose.
struct ServerDividingABTest {
  std::string id;
  std::string variant;
};

}  // namespace orvane::cloud
