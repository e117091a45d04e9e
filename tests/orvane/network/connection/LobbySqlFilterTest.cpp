/*
 * Checks the builder that writes the text of a lobby filter, and the table that gathers a room's
 * properties along with the keys the lobby may see. The built text is also fed to the lobby's own
 * parser, so the two must agree on the syntax.
 */
#include <gtest/gtest.h>

#include "log/CaptureSink.hpp"
#include "orvane/network/connection/LobbySqlFilter.hpp"
#include "orvane/network/connection/RoomPropertyTable.hpp"
#include "rooms/LobbyFilter.hpp"

namespace orvane::network {
namespace {

TEST(LobbySqlFilter, BuildsTheClausesItIsGiven) {
  using J = LobbySqlFilterJoin;
  // Serves as the nested clause: AddClause puts the whole OR in parentheses, so AND cannot split
  // it. An empty clause adds nothing, not even a dangling AND.
  LobbySqlFilter inner(J::OR);
  inner.AddEquals("C1", 3).AddEquals("C1", -1);
  struct Case {
    const char* name;
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {"nested", LobbySqlFilter(J::AND).AddEquals("C0", 1).AddClause(inner.Text()).Text(),
       "(C0 = 1) AND ((C1 = 3) OR (C1 = -1))"},
      {"empty inner",
       LobbySqlFilter(J::AND).AddEquals("C0", 2).AddClause(LobbySqlFilter(J::OR).Text()).Text(), "(C0 = 2)"},
      {"one condition", LobbySqlFilter(J::OR).AddEquals("C1", 5).Text(), "(C1 = 5)"},
      {"string value", LobbySqlFilter(J::AND).AddEquals("N", "eu").AddCondition("M", 4, "<>").Text(),
       "(N = \"eu\") AND (M <> 4)"},
      {"nothing", LobbySqlFilter(J::AND).Text(), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected) << c.name;
  // What the builder makes, the lobby reads.
  rooms::PropertyTable room{{"C0", rooms::Value(1)}, {"C1", rooms::Value(-1)}};
  // The room has C1 = -1, so it matches through the second half of the OR.
  auto parsed = rooms::LobbyFilter::Parse(cases[0].text);
  ASSERT_TRUE(parsed);
  EXPECT_TRUE(parsed->Matches(room));
}

TEST(LobbySqlFilter, RefusesAStringValueThatCouldChangeTheFilter) {
  logging::Capture capture;
  LobbySqlFilter f(LobbySqlFilterJoin::AND);
  // The quote inside the value would end the string early and turn the rest into another
  // condition. The whole condition is dropped and the earlier one stays.
  f.AddEquals("C0", 1).AddEquals("N", "x\") OR (C0 = 2");
  EXPECT_EQ(f.Text(), "(C0 = 1)");
  EXPECT_TRUE(capture.Contains(logging::Level::Error, "double quote"));
}

TEST(RoomPropertyTable, ListsEveryKeyInTheOrderAdded) {
  RoomPropertyTable t;
  // Adding C0 again replaces its value, 1 by 2, but the key keeps its first place and is listed
  // once.
  t.Add("C0", 1).Add("C1", -1).Add("R", "eu").Add("C0", 2);
  EXPECT_EQ(t.GetLobbyKeys(), (std::vector<std::string>{"C0", "C1", "R"}));
  EXPECT_EQ(t.Table().Get<std::int32_t>("C0", 0), 2);
  EXPECT_EQ(t.Table().Get<std::string>("R", ""), "eu");
}

}  // namespace
}  // namespace orvane::network
