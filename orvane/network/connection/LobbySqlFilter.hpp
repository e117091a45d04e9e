#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace orvane::network {

enum class LobbySqlFilterJoin : int { OR = 0, AND = 1 };

// Builds the SQL filter of a random join, one parenthesised clause at a time:
//   LobbySqlFilter(AND).AddEquals("C0", 1).AddClause(inner.Text())
//   -> (C0 = 1) AND ((C1 = 3) OR (C1 = -1))
// The service's filter grammar has no escapes, so a string value holding a
// double quote is refused (with an error log) rather than let outside text
// change the filter.
class LobbySqlFilter {
 public:
  explicit LobbySqlFilter(LobbySqlFilterJoin join) : join_(join) {}

  // An empty clause changes nothing.
  LobbySqlFilter& AddClause(std::string_view clause);
  LobbySqlFilter& AddCondition(std::string_view key, std::int32_t value, std::string_view op);
  LobbySqlFilter& AddCondition(std::string_view key, std::string_view value, std::string_view op);
  LobbySqlFilter& AddEquals(std::string_view key, std::int32_t value) {
    return AddCondition(key, value, "=");
  }
  LobbySqlFilter& AddEquals(std::string_view key, std::string_view value) {
    return AddCondition(key, value, "=");
  }
  // Without this overload a literal would pick the int form through bool.
  LobbySqlFilter& AddEquals(std::string_view key, const char* value) {
    return AddCondition(key, std::string_view(value), "=");
  }

  const std::string& Text() const { return text_; }

 private:
  LobbySqlFilterJoin join_;
  std::string text_;
};

}  // namespace orvane::network
