/*
 * Covers three ways of disguising text: SimplestCrypt and RegionTranslator, which shift printable
 * characters by a repeating key, and PrefsCipher, which turns names into stored keys and seals
 * values. The first two are checked for exact shifts and full round trips. For PrefsCipher, a
 * sealed value has to open under the key it was sealed for and be refused under another key,
 * another secret or after a change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.hpp"
#include "orvane/common/application/RegionTranslator.hpp"
#include "orvane/common/settings/PrefsCipher.hpp"
#include "orvane/common/settings/SimplestCrypt.hpp"

namespace orvane::common {
namespace {

// All 256 byte values, including zero, followed by multi-byte text. Bytes are pushed one at a
// time, so the zero byte does not end the string.
std::string AllBytes() {
  std::string s;
  for (int c = 0; c < 256; ++c) s.push_back(static_cast<char>(c));
  return s + "Grüße, 世界 \n\t\r";
}

class SimplestCryptTest : public ::testing::Test {
 protected:
  engine::World world_;
  engine::World::Scope scope_{world_};
};

TEST_F(SimplestCryptTest, KeepsLengthAndNonPrintablesAndRestoresEverything) {
  const std::string source = AllBytes();
  const std::string enciphered = SimplestCrypt::Encrypt(source);
  ASSERT_EQ(enciphered.size(), source.size());
  for (std::size_t i = 0; i < source.size(); ++i) {
    const auto c = static_cast<unsigned char>(source[i]);
    // Only the range 32 to 126 is shifted; bytes outside it have to stay in place unchanged.
    if (c < 32 || c > 126) {
      EXPECT_EQ(enciphered[i], source[i]) << i;
    }
  }
  EXPECT_EQ(SimplestCrypt::Decrypt(enciphered), source);
  EXPECT_NE(SimplestCrypt::Encrypt("password"), "password");
}

TEST_F(SimplestCryptTest, KeyRepeatsEvery31Characters) {
  // Equal letters differ only by the key, so the second run of 31 has to repeat the first.
  const std::string e = SimplestCrypt::Encrypt(std::string(62, 'a'));
  for (std::size_t i = 0; i < 31; ++i) EXPECT_EQ(e[i], e[i + 31]);
}

TEST_F(SimplestCryptTest, KeyIsAPerWorldSetting) {
  const std::string underDefault = SimplestCrypt::Encrypt("hello");
  SimplestCrypt::Key other{};
  // With 1 in every place each letter moves one on, so hello becomes ifmmp.
  other.fill(1);
  SimplestCrypt::SetKey(other);
  EXPECT_EQ(SimplestCrypt::Encrypt("hello"), "ifmmp");
  engine::World second;
  // Makes the second world current, where the key set in the first has no effect.
  engine::World::Scope s(second);
  EXPECT_EQ(SimplestCrypt::Encrypt("hello"), underDefault);
}

TEST(RegionTranslator, ReadsTheKeyBackwards) {
  const std::vector<int> key = {1, 2, 3};
  // The key is applied as 3, 2, 1 and then 3 again, which turns four times a into d, c, b, d.
  EXPECT_EQ(RegionTranslator::SetRegions("aaaa", key), "dcbd");
  const std::vector<int> single = {7};
  const std::string e = RegionTranslator::SetRegions("aaa", single);
  EXPECT_EQ(e, "hhh");
  // Negative, zero and very large key entries have to be undone as exactly as small ones.
  for (const std::vector<int>& k : {key, single, std::vector<int>{94, -3, 1000000, 0}}) {
    EXPECT_EQ(RegionTranslator::GetRegions(RegionTranslator::SetRegions(AllBytes(), k), k), AllBytes());
  }
  EXPECT_EQ(RegionTranslator::SetRegions("text", {}), "text");
}

TEST(PrefsCipher, StoredKeysAreStableAndUnreadable) {
  PrefsCipher cipher;
  const std::string k = cipher.StoredKey("playerSave");
  // The same name has to give the same stored key each time, or an entry could not be found again.
  EXPECT_EQ(k, cipher.StoredKey("playerSave"));
  EXPECT_NE(k, cipher.StoredKey("playersave"));
  EXPECT_EQ(k.find("player"), std::string::npos);
  EXPECT_NE(PrefsCipher("another secret").StoredKey("playerSave"), k);
}

TEST(PrefsCipher, SealedValuesOpenOnlyUnderTheirKeyAndUntouched) {
  PrefsCipher cipher;
  const std::string key = cipher.StoredKey("coins");
  const std::string sealed = cipher.Seal("12345", key);
  EXPECT_EQ(sealed.find("12345"), std::string::npos);
  EXPECT_NE(sealed, cipher.Seal("12345", key));  // fresh nonce each time
  EXPECT_EQ(cipher.Open(sealed, key), "12345");
  EXPECT_EQ(cipher.Open(cipher.Seal("", key), key), "");

  // Moved to another key, edited, truncated, garbage, or under another secret.
  EXPECT_FALSE(cipher.Open(sealed, cipher.StoredKey("gems")));
  std::string edited = sealed;
  // Picks a replacement that differs from the present character, so the text is changed in every
  // case.
  edited[edited.size() / 2] = edited[edited.size() / 2] == 'A' ? 'B' : 'A';
  EXPECT_FALSE(cipher.Open(edited, key));
  EXPECT_FALSE(cipher.Open(sealed.substr(0, sealed.size() - 3), key));
  EXPECT_FALSE(cipher.Open("", key));
  EXPECT_FALSE(cipher.Open("not base64 at all!!", key));
  EXPECT_FALSE(PrefsCipher("another secret").Open(sealed, key));
}

}  // namespace
}  // namespace orvane::common
