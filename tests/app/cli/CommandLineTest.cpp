/*
 * Tests the command line helpers: ParsePort on text at and beyond its limits, and a CommandLine
 * walked with Next, which must come before the current option is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/cli/CommandLine.hpp"

namespace {

TEST(CommandLine, PortsAreWholeNumbersInRange) {
  struct Case {
    const char* text;
    long lowest;
    bool ok;
  };
  // The same "0" passes or fails with the lowest port allowed, and the twenty-digit text does not
  // fit a 64-bit long.
  const Case cases[] = {
      {"8080", 0, true},   {"0", 0, true},
      {"0", 1, false},     {"65535", 1, true},
      {"65536", 0, false}, {"-1", 0, false},
      {"", 0, false},      {"80x", 0, false},
      {" 80", 0, false},   {"99999999999999999999", 0, false},
  };
  for (const Case& c : cases) {
    // No case parses to -7, so finding it afterwards shows the output was not written.
    long port = -7;
    EXPECT_EQ(cli::ParsePort(c.text, c.lowest, port), c.ok) << '"' << c.text << '"';
    if (!c.ok) {
      EXPECT_EQ(port, -7) << "a refused port leaves the old value: " << c.text;
    }
  }
}

TEST(CommandLine, WalksOptionsAndTakesTheirValues) {
  std::vector<std::string> words = {"prog", "--a", "1", "--flag", "--b"};
  // The pointers lead into the strings of words, which must stay unchanged while args is in use.
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  cli::CommandLine args("prog", static_cast<int>(argv.size()), argv.data());

  ASSERT_TRUE(args.Next());
  EXPECT_TRUE(args.Is("--a"));
  const char* v = args.Value();
  ASSERT_NE(v, nullptr);
  EXPECT_STREQ(v, "1");
  ASSERT_TRUE(args.Next());
  EXPECT_EQ(args.Option(), "--flag");
  ASSERT_TRUE(args.Next());
  EXPECT_TRUE(args.Is("--b"));
  EXPECT_EQ(args.Value(), nullptr);  // the last option has nothing after it
  EXPECT_FALSE(args.Next());
}

}  // namespace
