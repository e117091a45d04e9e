/*
 * Checks, for an ordered and a hashed map, that NodeShelf keeps the node of an erased entry and
 * uses it for a later insert. Kept() tells how many nodes are waiting, and shared_ptr use counts
 * show whether a value was let go.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/NodeShelf.hpp"

namespace engine {
namespace {

template <class Map>
class NodeShelfTest : public ::testing::Test {};
using Maps = ::testing::Types<std::map<int, std::shared_ptr<std::string>>,
                              std::unordered_map<int, std::shared_ptr<std::string>>>;
TYPED_TEST_SUITE(NodeShelfTest, Maps);

TYPED_TEST(NodeShelfTest, AKeptNodeHoldsTheNextEntryAndLetsGoOfTheOldValue) {
  TypeParam map;
  NodeShelf<TypeParam> shelf;
  auto gone = std::make_shared<std::string>("gone");
  shelf.Emplace(map, 1, gone);
  shelf.Emplace(map, 2, std::make_shared<std::string>("two"));
  shelf.Erase(map, map.find(1));
  EXPECT_EQ(shelf.Kept(), 1u);
  // Only the local pointer is left. A count of 2 would mean that the shelved node still owns the
  // string.
  EXPECT_EQ(gone.use_count(), 1) << "the kept node no longer holds the erased value";

  const auto [it, added] = shelf.Emplace(map, 3, std::make_shared<std::string>("three"));
  EXPECT_TRUE(added);
  EXPECT_EQ(it->first, 3);
  EXPECT_EQ(shelf.Kept(), 0u) << "taken from the shelf";
  ASSERT_EQ(map.size(), 2u);
  EXPECT_EQ(map.count(1), 0u);
  EXPECT_EQ(*map.at(2), "two");
  EXPECT_EQ(*map.at(3), "three");
}

TYPED_TEST(NodeShelfTest, AKeyAlreadyThereKeepsItsValueAndTheShelfKeepsTheNode) {
  TypeParam map;
  NodeShelf<TypeParam> shelf;
  shelf.Emplace(map, 1, std::make_shared<std::string>("first"));
  shelf.Emplace(map, 2, std::make_shared<std::string>("two"));
  shelf.Erase(map, map.find(2));
  auto refused = std::make_shared<std::string>("second");
  // Key 1 is taken, so the node shelved from key 2 goes unused and the shelf still counts one.
  const auto [it, added] = shelf.Emplace(map, 1, refused);
  EXPECT_FALSE(added);
  EXPECT_EQ(*it->second, "first");
  EXPECT_EQ(shelf.Kept(), 1u);
  EXPECT_EQ(refused.use_count(), 1) << "the refused value is not kept on the shelf";
  EXPECT_EQ(map.size(), 1u);
}

}  // namespace
}  // namespace engine
