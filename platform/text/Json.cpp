#include "text/Json.hpp"

#include <simdjson.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "text/JsonWriter.hpp"

namespace text {
namespace {

constexpr std::int64_t kIntMin = std::numeric_limits<int>::min();
constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();

void Locate(std::string_view text, std::size_t position, JsonError& error) {
  error.position = std::min(position, text.size());
  error.line = 1;
  error.column = 1;
  for (std::size_t i = 0; i < error.position; ++i) {
    if (text[i] == '\n') {
      ++error.line;
      error.column = 1;
    } else {
      ++error.column;
    }
  }
}

// Offset of the opening bracket that goes one level past `limit`.
std::size_t FindTooDeep(std::string_view text, std::size_t limit) {
  std::size_t depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > limit) return i;
    } else if ((c == '}' || c == ']') && depth > 0) {
      --depth;
    }
  }
  return text.size();
}

bool SameName(std::string_view a, std::string_view b) {
  // Most names differ in length or in their first letter; the rest are
  // compared eight letters at a time, in line, as names are short.
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  if (n == 0) return true;
  if (a[0] != b[0]) return false;
  const char* p = a.data();
  const char* q = b.data();
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t x = 0;
    std::uint64_t y = 0;
    std::memcpy(&x, p + i, 8);
    std::memcpy(&y, q + i, 8);
    if (x != y) return false;
  }
  for (; i < n; ++i)
    if (p[i] != q[i]) return false;
  return true;
}

// Whether two members share a name. Repeats are rare, so this allocates
// nothing for any object of ordinary size: small ones are checked pair by
// pair, larger ones through a hash table on the stack.
bool AnyRepeated(const std::vector<Json::Member>& members) {
  const std::size_t n = members.size();
  if (n <= 8) {
    for (std::size_t i = 1; i < n; ++i)
      for (std::size_t j = 0; j < i; ++j)
        if (SameName(members[j].first, members[i].first)) return true;
    return false;
  }
  constexpr std::size_t kSlots = 512;
  if (n <= kSlots / 2) {
    // At most half full, and only as many slots cleared as that takes.
    const std::size_t used = std::bit_ceil(2 * n);
    std::array<std::uint16_t, kSlots> slots;  // a member's index + 1; 0 is free
    std::fill_n(slots.begin(), used, std::uint16_t{0});
    for (std::size_t i = 0; i < n; ++i) {
      const std::string_view name = members[i].first;
      // Length and three letters tell most names apart; the rare names that
      // share a slot are compared whole.
      std::uint32_t hash = static_cast<std::uint32_t>(name.size()) * 2654435761u;
      if (!name.empty()) {
        const auto letter = [&](std::size_t at) { return static_cast<std::uint32_t>(name[at]); };
        hash ^= (letter(0) * 31u + letter(name.size() / 2)) * 0x9E3779B1u + letter(name.size() - 1);
        hash ^= hash >> 15;
      }
      for (std::size_t at = hash & (used - 1);; at = (at + 1) & (used - 1)) {
        if (slots[at] == 0) {
          slots[at] = static_cast<std::uint16_t>(i + 1);
          break;
        }
        if (SameName(members[slots[at] - 1].first, name)) return true;
      }
    }
    return false;
  }
  std::unordered_set<std::string_view> seen;
  seen.reserve(n);
  for (const Json::Member& member : members)
    if (!seen.insert(member.first).second) return true;
  return false;
}

// A repeated member name keeps its first place and its last value.
void DropDuplicates(std::vector<Json::Member>& members) {
  const std::size_t n = members.size();
  if (n < 2 || !AnyRepeated(members)) return;
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::vector<std::size_t> firstOf(n);  // index of the first member with the same name
  std::unordered_map<std::string_view, std::size_t> seen;
  seen.reserve(n);
  for (std::size_t i = 0; i < n; ++i) firstOf[i] = seen.emplace(members[i].first, i).first->second;
  std::vector<std::size_t> lastOf(n, kNone);
  for (std::size_t i = 0; i < n; ++i) lastOf[firstOf[i]] = i;
  std::vector<Json::Member> kept;
  kept.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    if (firstOf[i] != i) continue;
    kept.emplace_back(std::move(members[i].first), std::move(members[lastOf[i]].second));
  }
  members = std::move(kept);
}

// Builds our tree from nlohmann's parse events, so the library's exceptions
// and its own value type stay inside this file.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit TreeBuilder(Json& root) : root_(root) {}

  bool null() override { return Put(Json()); }
  bool boolean(bool v) override { return Put(Json::Bool(v)); }
  bool number_integer(number_integer_t v) override { return Put(Json::Int(v)); }
  bool number_unsigned(number_unsigned_t v) override {
    if (v <= static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max()))
      return Put(Json::Int(static_cast<std::int64_t>(v)));
    return Put(Json::Number(static_cast<double>(v)));
  }
  bool number_float(number_float_t v, const string_t&) override { return Put(Json::Number(v)); }
  bool string(string_t& v) override { return Put(Json::String(v)); }
  bool binary(binary_t&) override { return false; }  // not produced by the text parser

  bool start_object(std::size_t) override { return Open(Json::Object()); }
  bool key(string_t& name) override {
    pendingKey_ = std::move(name);
    return true;
  }
  bool end_object() override {
    DropDuplicates(const_cast<std::vector<Json::Member>&>(stack_.back()->Members()));
    stack_.pop_back();
    return true;
  }
  bool start_array(std::size_t) override { return Open(Json::Array()); }
  bool end_array() override {
    stack_.pop_back();
    return true;
  }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
    errorPosition_ = position;
    std::string message = ex.what();
    // Drop the library's "[json.exception.parse_error.101] parse error at line 1, column 2: " prefix.
    if (const auto colon = message.find(": "); colon != std::string::npos) message.erase(0, colon + 2);
    errorMessage_ = std::move(message);
    return false;
  }

  bool tooDeep = false;
  std::size_t errorPosition_ = 0;
  std::string errorMessage_;

 private:
  Json* Put(Json value) {
    if (stack_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    Json& top = *stack_.back();
    if (top.IsArray()) return &top.Append(std::move(value));
    // Members are appended in order; duplicates are settled at the object's end.
    auto& members = const_cast<std::vector<Json::Member>&>(top.Members());
    members.emplace_back(std::move(pendingKey_), std::move(value));
    return &members.back().second;
  }
  bool Open(Json container) {
    if (stack_.size() >= Json::kMaxDepth) {
      tooDeep = true;
      return false;
    }
    stack_.push_back(Put(std::move(container)));
    return true;
  }
  Json& root_;
  std::vector<Json*> stack_;
  std::string pendingKey_;
};

}  // namespace

// Builds our tree from the fast reader's tape, the parsed document laid out
// as 64-bit words: each value's type in the top byte, and a container's word
// holding its element count and where it ends, so every container is sized
// once. The tape is walked word by word, with no per-value accessor objects.
struct JsonTreeAccess {
  static void Build(const simdjson::dom::document& document, Json& root) {
    const Tape tape{document.tape.get(), document.string_buf.get()};
    tape.Build(1, root);  // word 0 is the tape's root, the value starts after it
  }

 private:
  static constexpr std::uint64_t kPayload = 0x00FFFFFFFFFFFFFFull;
  static constexpr std::uint32_t kCountMask = 0xFFFFFF;  // counts past this are saturated

  struct Tape {
    const std::uint64_t* words;
    const std::uint8_t* strings;

    // A string's text: its length (4 bytes) then its characters, in the string buffer.
    std::string_view String(std::uint64_t word) const {
      const std::uint8_t* at = strings + (word & kPayload);
      std::uint32_t length = 0;
      std::memcpy(&length, at, sizeof length);
      return {reinterpret_cast<const char*>(at + sizeof length), length};
    }
    // A number's 64 bits, in the word after its own.
    template <class T>
    T Next(std::size_t at) const {
      return std::bit_cast<T>(words[at + 1]);
    }

    // Makes a fresh (null) value hold alternative I. A null holds nothing
    // to destroy, so the value is made over it in place, without the
    // variant's visit that emplace pays to take the old one down.
    template <std::size_t I, class... A>
    static auto& Make(Json& to, A&&... args) {
      return std::get<I>(*std::construct_at(&to.value_, std::in_place_index<I>, std::forward<A>(args)...));
    }

    // Reads the value at `at` into `to`, which is null, and gives the index
    // of the word after it.
    std::size_t Build(std::size_t at, Json& to) const {
      const std::uint64_t word = words[at];
      switch (static_cast<char>(word >> 56)) {
        case '{': {
          auto& members = Make<Json::kObject>(to);
          members.reserve((word >> 32) & kCountMask);
          const std::size_t close = static_cast<std::uint32_t>(word) - 1;
          for (std::size_t i = at + 1; i < close;) {
            Json::Member& member = members.emplace_back(
                std::piecewise_construct, std::forward_as_tuple(String(words[i])), std::tuple<>());
            i = Build(i + 1, member.second);
          }
          DropDuplicates(members);
          return close + 1;
        }
        case '[': {
          auto& elements = Make<Json::kArray>(to);
          elements.reserve((word >> 32) & kCountMask);
          const std::size_t close = static_cast<std::uint32_t>(word) - 1;
          for (std::size_t i = at + 1; i < close;) i = Build(i, elements.emplace_back());
          return close + 1;
        }
        case '"':
          Make<Json::kString>(to, String(word));
          return at + 1;
        case 'l':
          Make<Json::kInteger>(to, Next<std::int64_t>(at));
          return at + 2;
        case 'u':  // only those past the signed range come as unsigned
          Make<Json::kDouble>(to, static_cast<double>(Next<std::uint64_t>(at)));
          return at + 2;
        case 'd':
          Make<Json::kDouble>(to, Next<double>(at));
          return at + 2;
        case 't':
          Make<Json::kBool>(to, true);
          return at + 1;
        case 'f':
          Make<Json::kBool>(to, false);
          return at + 1;
        default:  // 'n'
          return at + 1;
      }
    }
  };
};

namespace {

// The exact reader: slow, but it says what is wrong and where, and takes
// integers of any length (past 64 bits as a double).
void ReadExact(std::string_view text, JsonParseResult& result) {
  TreeBuilder builder(result.value);
  bool ok = false;
  try {
    ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json,
                                   true);
  } catch (const std::exception& e) {
    builder.errorMessage_ = e.what();
  }
  if (ok) return;
  JsonError error;
  if (builder.tooDeep) {
    error.message = "nesting deeper than " + std::to_string(Json::kMaxDepth) + " levels";
    Locate(text, FindTooDeep(text, Json::kMaxDepth), error);
  } else {
    error.message = builder.errorMessage_.empty() ? "malformed JSON" : builder.errorMessage_;
    // The library counts the offending character as read.
    Locate(text, builder.errorPosition_ > 0 ? builder.errorPosition_ - 1 : 0, error);
  }
  result.value = Json();
  result.error = std::move(error);
}

// Documents up to this size share one parser per thread, so its buffers are
// allocated once; a larger one gets its own, freed after it.
constexpr std::size_t kSharedParserBytes = std::size_t{1} << 20;

// The fast reader: a vectorised parser checks the whole text (UTF-8,
// escapes, surrogate pairs, numbers in range, nothing after the value,
// nesting within Json::kMaxDepth) and lays it out as a tape, from which our
// tree is then built with every container's size known up front. It
// accepts only what the exact reader accepts, and gives up on the rest
// (malformed text, integers past 64 bits), which the exact reader then
// reads again: such a text gets the value or the error it always got.
bool ReadFast(std::string_view text, Json& out) {
  thread_local simdjson::dom::parser shared;
  simdjson::dom::parser own;
  simdjson::dom::parser& parser = text.size() <= kSharedParserBytes ? shared : own;
  if (parser.max_depth() != Json::kMaxDepth || parser.capacity() < text.size()) {
    const std::size_t capacity = std::max(text.size(), parser.capacity());
    if (parser.allocate(std::max<std::size_t>(capacity, 4096), Json::kMaxDepth) != simdjson::SUCCESS)
      return false;
  }
  if (parser.parse(text.data(), text.size(), true).error() != simdjson::SUCCESS) return false;
  JsonTreeAccess::Build(parser.doc, out);
  return true;
}

}  // namespace

std::string JsonError::ToString() const {
  return message + " (line " + std::to_string(line) + ", column " + std::to_string(column) + ", offset " +
         std::to_string(position) + ")";
}

Json Json::Object() {
  Json j;
  j.value_.emplace<std::vector<Member>>();
  return j;
}
Json Json::Array() {
  Json j;
  j.value_.emplace<std::vector<Json>>();
  return j;
}
Json Json::String(std::string_view value) {
  Json j;
  j.value_.emplace<std::string>(value);
  return j;
}
Json Json::Int(std::int64_t value) {
  Json j;
  j.value_.emplace<std::int64_t>(value);
  return j;
}
Json Json::Number(double value) {
  Json j;
  j.value_.emplace<double>(value);
  return j;
}
Json Json::Bool(bool value) {
  Json j;
  j.value_.emplace<bool>(value);
  return j;
}

JsonParseResult Json::Parse(std::string_view text) {
  JsonParseResult result;
  // JSON has no place for a raw NUL byte anywhere; the exact reader would
  // take one for the end of the text and accept anything after it.
  if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
    JsonError error;
    error.message = "NUL byte in the text";
    Locate(text, nul, error);
    result.error = std::move(error);
    return result;
  }
  if (!ReadFast(text, result.value)) ReadExact(text, result);
  return result;
}

const Json& Json::NullValue() {
  static const Json kNull;  // immutable
  return kNull;
}

JsonKind Json::Kind() const {
  switch (value_.index()) {
    case 0:
      return JsonKind::Null;
    case 1:
      return JsonKind::Object;
    case 2:
      return JsonKind::Array;
    case 3:
      return JsonKind::String;
    case 4: {
      const std::int64_t v = std::get<std::int64_t>(value_);
      return (v >= kIntMin && v <= kIntMax) ? JsonKind::Int : JsonKind::Long;
    }
    case 5:
      return JsonKind::Double;
    case 6:
      return JsonKind::Bool;
  }
  return JsonKind::Null;
}

const Json* Json::Find(std::string_view name) const {
  const auto* members = std::get_if<std::vector<Member>>(&value_);
  if (!members) return nullptr;
  for (const Member& m : *members)
    if (SameName(m.first, name)) return &m.second;
  return nullptr;
}

Json* Json::Find(std::string_view name) { return const_cast<Json*>(std::as_const(*this).Find(name)); }

const Json* Json::Find(std::string_view name, std::size_t& from) const {
  const auto* members = std::get_if<std::vector<Member>>(&value_);
  if (!members) return nullptr;
  const std::size_t n = members->size();
  if (from >= n) from = 0;
  for (std::size_t k = 0, i = from; k < n; ++k, i = i + 1 == n ? 0 : i + 1)
    if (SameName((*members)[i].first, name)) {
      from = i + 1;
      return &(*members)[i].second;
    }
  return nullptr;
}

const Json& Json::operator[](std::string_view name) const {
  const Json* found = Find(name);
  return found ? *found : NullValue();
}

Json& Json::Set(std::string_view name, Json value) {
  if (IsNull()) value_.emplace<std::vector<Member>>();
  auto* members = std::get_if<std::vector<Member>>(&value_);
  if (!members) {
    static thread_local Json detached;
    detached = Json();
    return detached;
  }
  for (Member& m : *members)
    if (m.first == name) {
      m.second = std::move(value);
      return m.second;
    }
  members->emplace_back(std::string(name), std::move(value));
  return members->back().second;
}

bool Json::Remove(std::string_view name) {
  auto* members = std::get_if<std::vector<Member>>(&value_);
  if (!members) return false;
  return std::erase_if(*members, [&](const Member& m) { return m.first == name; }) > 0;
}

const std::vector<Json::Member>& Json::Members() const {
  static const std::vector<Member> kNone;
  const auto* members = std::get_if<std::vector<Member>>(&value_);
  return members ? *members : kNone;
}

const Json& Json::operator[](std::size_t index) const {
  const auto* elements = std::get_if<std::vector<Json>>(&value_);
  if (!elements || index >= elements->size()) return NullValue();
  return (*elements)[index];
}

const Json& Json::operator[](int index) const {
  return index < 0 ? NullValue() : (*this)[static_cast<std::size_t>(index)];
}

Json* Json::At(std::size_t index) {
  auto* elements = std::get_if<std::vector<Json>>(&value_);
  if (!elements || index >= elements->size()) return nullptr;
  return &(*elements)[index];
}

Json& Json::Append(Json value) {
  if (IsNull()) value_.emplace<std::vector<Json>>();
  auto* elements = std::get_if<std::vector<Json>>(&value_);
  if (!elements) {
    static thread_local Json detached;
    detached = Json();
    return detached;
  }
  elements->push_back(std::move(value));
  return elements->back();
}

const std::vector<Json>& Json::Elements() const {
  static const std::vector<Json> kNone;
  const auto* elements = std::get_if<std::vector<Json>>(&value_);
  return elements ? *elements : kNone;
}

std::size_t Json::Count() const {
  if (const auto* m = std::get_if<std::vector<Member>>(&value_)) return m->size();
  if (const auto* e = std::get_if<std::vector<Json>>(&value_)) return e->size();
  return 0;
}

std::optional<std::string> Json::Text() const {
  char buf[32];
  switch (value_.index()) {
    case 3:
      return std::get<std::string>(value_);
    case 4: {
      const auto res = std::to_chars(buf, buf + sizeof buf, std::get<std::int64_t>(value_));
      return std::string(buf, res.ptr);
    }
    case 5: {
      const auto res = std::to_chars(buf, buf + sizeof buf, std::get<double>(value_));
      return std::string(buf, res.ptr);
    }
    case 6:
      return std::string(std::get<bool>(value_) ? "True" : "False");
    default:
      return std::nullopt;
  }
}

std::string_view Json::StringView() const {
  const auto* s = std::get_if<std::string>(&value_);
  return s ? std::string_view(*s) : std::string_view();
}

std::int64_t Json::AsLong(std::int64_t fallback) const {
  if (const auto* i = std::get_if<std::int64_t>(&value_)) return *i;
  if (const auto* d = std::get_if<double>(&value_)) {
    if (*d != *d) return fallback;
    if (*d >= 9.2233720368547758e18) return std::numeric_limits<std::int64_t>::max();
    if (*d <= -9.2233720368547758e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(*d);
  }
  return fallback;
}

int Json::AsInt(int fallback) const {
  if (!IsNumber()) return fallback;
  return static_cast<int>(std::clamp(AsLong(fallback), kIntMin, kIntMax));
}

double Json::AsDouble(double fallback) const {
  if (const auto* d = std::get_if<double>(&value_)) return *d;
  if (const auto* i = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*i);
  return fallback;
}

bool Json::AsBool(bool fallback) const {
  const auto* b = std::get_if<bool>(&value_);
  return b ? *b : fallback;
}

std::string Json::AsString(std::string_view fallback) const {
  const auto* s = std::get_if<std::string>(&value_);
  return s ? *s : std::string(fallback);
}

std::string Json::Dump() const {
  JsonWriter writer;
  writer.Value(*this);
  return writer.Take();
}

namespace {

void DumpIndented(const Json& value, int indent, int depth, std::string& out) {
  const auto newline = [&](int level) {
    out.push_back('\n');
    out.append(static_cast<std::size_t>(indent) * static_cast<std::size_t>(level), ' ');
  };
  if (value.IsObject() && value.Count() > 0) {
    out.push_back('{');
    bool first = true;
    for (const auto& [name, member] : value.Members()) {
      if (!first) out.push_back(',');
      first = false;
      newline(depth + 1);
      JsonWriter::AppendQuoted(out, name);
      out += ": ";
      DumpIndented(member, indent, depth + 1, out);
    }
    newline(depth);
    out.push_back('}');
  } else if (value.IsArray() && value.Count() > 0) {
    out.push_back('[');
    bool first = true;
    for (const Json& element : value.Elements()) {
      if (!first) out.push_back(',');
      first = false;
      newline(depth + 1);
      DumpIndented(element, indent, depth + 1, out);
    }
    newline(depth);
    out.push_back(']');
  } else {
    out += value.Dump();
  }
}

}  // namespace

std::string Json::Dump(int indent) const {
  if (indent <= 0) return Dump();
  std::string out;
  DumpIndented(*this, std::min(indent, 16), 0, out);
  return out;
}

bool Json::operator==(const Json& other) const { return value_ == other.value_; }

}  // namespace text
