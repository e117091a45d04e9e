/*
 * Checks that a world reads its word lists from its data root once, when the filter is first asked
 * for, and keeps the result for later callers. A test with its own folder therefore sets the data
 * root before that first call. Masking puts one asterisk for each letter of a listed word.
 */
#include <gtest/gtest.h>

#include "TestFiles.hpp"
#include "engine/core/World.hpp"
#include "engine/data/BadWordService.hpp"
#include "engine/data/Resources.hpp"

namespace {

TEST(BadWordService, BuildsTheWorldsFilterOnceFromTheDataFolder) {
  engine::test::TempDataDir dir;
  dir.Write("BadWords/en.txt", "bad\n");
  engine::World world;
  engine::Resources::Of(world).SetDataRoot(dir.Root());

  const text::BadWordFilter& first = engine::BadWordService::Of(world).Filter();
  EXPECT_EQ(first.ReplaceAll("so bad"), "so ***");

  // Later callers (the chat, the name check) get the same filter, not one
  // read again from the files.
  dir.Write("BadWords/en.txt", "good\n");
  const text::BadWordFilter& again = engine::BadWordService::Of(world).Filter();
  EXPECT_EQ(&again, &first);
  EXPECT_EQ(again.ReplaceAll("so bad, so good"), "so ***, so good");

  // Another world builds its own.
  engine::World other;
  engine::Resources::Of(other).SetDataRoot(dir.Root());
  // This world reads the folder for the first time after the rewrite, so it knows "good" and no
  // longer "bad".
  EXPECT_EQ(engine::BadWordService::Of(other).Filter().ReplaceAll("so bad, so good"), "so bad, so ****");
}

TEST(BadWordService, MissingListsMaskNothingAndShippedListsLoad) {
  engine::test::TempDataDir dir;  // no BadWords folder
  engine::World world;
  engine::Resources::Of(world).SetDataRoot(dir.Root());
  EXPECT_EQ(engine::BadWordService::Of(world).Filter().ReplaceAll("fuck"), "fuck");

  // No data root is set for this world, so the lists come from the default one. The upper-case
  // spelling is masked too.
  engine::World shipped;
  engine::World::Scope scope(shipped);
  EXPECT_EQ(engine::BadWordService::Current().Filter().ReplaceAll("what the FUCK"), "what the ****");
}

}  // namespace
