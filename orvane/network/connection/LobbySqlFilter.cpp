/*
 * Assembles the filter text by appending. Both AddCondition forms build a bare clause and pass it
 * to AddClause, which alone adds the joining word and the parentheses.
 */
#include "orvane/network/connection/LobbySqlFilter.hpp"

#include "log/Log.hpp"

namespace orvane::network {

LobbySqlFilter& LobbySqlFilter::AddClause(std::string_view clause) {
  if (clause.empty()) return *this;
  if (!text_.empty()) text_ += join_ == LobbySqlFilterJoin::AND ? " AND " : " OR ";
  // The parentheses keep an OR inside a clause from regrouping with the AND outside it.
  text_ += '(';
  text_ += clause;
  text_ += ')';
  return *this;
}

LobbySqlFilter& LobbySqlFilter::AddCondition(std::string_view key, std::int32_t value, std::string_view op) {
  std::string clause;
  // Fourteen covers two spaces and the longest value, the 11 characters of -2147483648.
  clause.reserve(key.size() + op.size() + 14);
  clause.append(key).append(" ").append(op).append(" ").append(std::to_string(value));
  return AddClause(clause);
}

LobbySqlFilter& LobbySqlFilter::AddCondition(std::string_view key, std::string_view value,
                                             std::string_view op) {
  if (value.find('"') != std::string_view::npos) {
    logging::Error("network", "LobbySqlFilter: the value of {} holds a double quote; condition left out",
                   key);
    return *this;
  }
  std::string clause;
  // Four covers two spaces and two quotes.
  clause.reserve(key.size() + op.size() + value.size() + 4);
  clause.append(key).append(" ").append(op).append(" \"").append(value).append("\"");
  return AddClause(clause);
}

}  // namespace orvane::network
