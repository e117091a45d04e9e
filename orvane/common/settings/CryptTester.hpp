#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::common {

// A developer's check of the settings cipher: set `crypt` and see input2 and
// input3 come back equal to input1 on the next frame.
class CryptTester : public engine::Component {
 public:
  void OnFrame() override;

  bool crypt = false;
  std::string input1;
  std::string output1;
  std::string input2;
  std::string output2;
  std::string input3;

  ENGINE_FIELDS(CryptTester, crypt, input1, output1, input2, output2, input3)
};

}  // namespace orvane::common
