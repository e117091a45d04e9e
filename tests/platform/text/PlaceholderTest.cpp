/*
 * Calls one library function, so the build must link it.
 */
#include <gtest/gtest.h>
namespace text { int LibraryVersion(); }
TEST(TextLibrary, Links) { EXPECT_EQ(text::LibraryVersion(), 1); }
