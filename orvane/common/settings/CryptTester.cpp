/*
 * When `crypt` is set, takes input1 through one encipher and decipher, then through three nested
 * ones, and clears the flag so each request runs on a single frame.
 */
#include "orvane/common/settings/CryptTester.hpp"

#include "engine/core/ComponentType.hpp"
#include "orvane/common/settings/SimplestCrypt.hpp"

namespace orvane::common {

void CryptTester::OnFrame() {
  if (!crypt) return;
  output1 = SimplestCrypt::Encrypt(input1);
  input2 = SimplestCrypt::Decrypt(output1);
  output2 = SimplestCrypt::Encrypt(SimplestCrypt::Encrypt(SimplestCrypt::Encrypt(input2)));
  input3 = SimplestCrypt::Decrypt(SimplestCrypt::Decrypt(SimplestCrypt::Decrypt(output2)));
  crypt = false;
}

ENGINE_COMPONENT(CryptTester);
ENGINE_TYPE(CryptTester);

}  // namespace orvane::common
