/*
 * Calls one engine function, which makes the test program link that library.
 */
#include <gtest/gtest.h>
namespace engine { int LibraryVersion(); }
TEST(EngineDataLibrary, Links) { EXPECT_EQ(engine::LibraryVersion(), 1); }
