/*
 * Checks that number formatting belongs to a world: changing the separators and percent style of
 * one leaves another at the invariant default, "12.3 %" instead of "12,3%".
 */
#include <gtest/gtest.h>

#include "engine/core/World.hpp"
#include "engine/data/DeviceCulture.hpp"

namespace {

TEST(DeviceCulture, EachWorldStartsInvariantAndKeepsItsOwn) {
  engine::World phone, other;
  engine::DeviceCulture::Of(phone).numbers = {",", ".", false};
  EXPECT_EQ(engine::DeviceCulture::Of(phone).numbers.FormatPercent(0.12345, 1), "12,3%");
  EXPECT_EQ(engine::DeviceCulture::Of(other).numbers, text::NumberCulture{});
  engine::World::Scope scope{other};
  EXPECT_EQ(engine::DeviceCulture::Current().numbers.FormatPercent(0.12345, 1), "12.3 %");
}

}  // namespace
