#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rooms/PropertyTable.hpp"

namespace rooms {

// The filter of a random join in an SQL-type lobby, for example
//   (C0 = 1) AND ((C1 = 3) OR (C1 = -1))
// It is parsed by our own small parser into a tree and evaluated against the
// properties a room lists in the lobby; nothing is ever handed to an SQL
// engine. Grammar (keywords in any letter case):
//   expr  := and { OR and }        and := unary { AND unary }
//   unary := NOT unary | "(" expr ")" | key op literal
//   op    := = | == | <> | != | < | <= | > | >=
//   literal := integer | decimal | 'text' | "text" | TRUE | FALSE
// A comparison with a key the room does not list, or with a value of another
// kind, is unknown (as SQL's NULL): it makes neither NOT nor the filter true.
class LobbyFilter {
 public:
  struct Limits {
    std::size_t maxLength = 512;
    std::uint32_t maxDepth = 12;
    std::uint32_t maxConditions = 64;
  };

  // An empty or blank text gives a filter that matches every room.
  static std::optional<LobbyFilter> Parse(std::string_view text, std::string* error = nullptr);
  static std::optional<LobbyFilter> Parse(std::string_view text, const Limits& limits, std::string* error);

  bool Matches(const PropertyTable& lobbyProperties) const;
  bool MatchesEverything() const { return nodes_.empty(); }
  // The terms one match may evaluate: the work of trying it on a room.
  std::size_t Terms() const { return nodes_.size(); }

 private:
  enum class Op : std::uint8_t { Eq, Ne, Lt, Le, Gt, Ge };
  enum class NodeKind : std::uint8_t { Or, And, Not, Compare };
  enum class Truth : std::uint8_t { False, True, Unknown };
  struct Literal {
    enum class Kind : std::uint8_t { Integer, Decimal, Text, Boolean } kind = Kind::Integer;
    std::int64_t integer = 0;
    double decimal = 0;
    std::string text;
    bool boolean = false;
  };
  struct Node {
    NodeKind kind = NodeKind::Compare;
    std::int32_t left = -1;  // child (Not uses left only)
    std::int32_t right = -1;
    std::string key;
    Op op = Op::Eq;
    Literal literal;
  };
  class Parser;

  Truth Eval(std::int32_t node, const PropertyTable& props) const;
  static Truth Compare(const Value& v, Op op, const Literal& lit);

  std::vector<Node> nodes_;
  std::int32_t root_ = -1;
};

}  // namespace rooms
