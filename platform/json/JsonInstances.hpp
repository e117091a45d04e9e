#pragma once
// The JSON library's document type and the containers and helpers it is made
// of, compiled once in this folder's library instead of in every unit that
// reads or writes a document: declared here as instantiated elsewhere, which
// the precompiled headers bring to every unit. Their inline members are
// still inlined where the optimiser wants them; only the out-of-line copies
// (most of a unit's JSON code) are no longer emitted again and again.
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Declared `extern` below for every unit that includes this header, defined
// in JsonInstances.cpp. The lexer and parser are those of a document held in
// a std::string, the usual input.
#define ORV_JSON_INSTANCES(kind)                                                              \
  kind template class nlohmann::basic_json<>;                                                 \
  kind template class std::vector<nlohmann::json>;                                            \
  kind template class std::map<std::string, nlohmann::json, std::less<>>;                     \
  kind template class nlohmann::detail::iter_impl<const nlohmann::json>;                      \
  kind template class nlohmann::detail::serializer<nlohmann::json>;                           \
  kind template class nlohmann::detail::json_sax_dom_parser<nlohmann::json>;                  \
  kind template class nlohmann::detail::json_sax_dom_callback_parser<nlohmann::json>;         \
  kind template class nlohmann::detail::lexer<                                                \
      nlohmann::json, nlohmann::detail::iterator_input_adapter<std::string::const_iterator>>; \
  kind template class nlohmann::detail::parser<                                               \
      nlohmann::json, nlohmann::detail::iterator_input_adapter<std::string::const_iterator>>;

ORV_JSON_INSTANCES(extern)
