/*
 * Builds compact JSON text directly in a string buffer, checking calls against a stack of open
 * containers. BeginValue and BeginMember decide whether a call fits and record the first misuse,
 * after which writes are ignored until Clear or Take. The buffer out_ may be longer than the text,
 * so used_ marks the real end and has to advance with whatever is copied in. Text and Take cut the
 * buffer to used_ before handing it out.
 */
#include "text/JsonWriter.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

#include "text/Json.hpp"

namespace text {
namespace {

// Length of the valid UTF-8 sequence starting at s[i], or 0 when invalid.
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i) {
  // Where char is signed, bytes from 0x80 up would compare as negative and pass for ASCII below.
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = byte(i);
  if (c < 0x80) return 1;
  std::size_t len;
  unsigned char lo = 0x80, hi = 0xBF;  // range of the second byte
  // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII; a stray
  // continuation byte (0x80 to 0xBF) matches no branch either and gives 0.
  if (c >= 0xC2 && c <= 0xDF) {
    len = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    len = 3;
    // Rejects overlong forms: E0 80 80 would spell U+0000 in three bytes. From 0xA0 on, the
    // smallest value is U+0800.
    if (c == 0xE0) lo = 0xA0;
    if (c == 0xED) hi = 0x9F;  // no surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    len = 4;
    if (c == 0xF0) lo = 0x90;
    // F4 8F BF BF is U+10FFFF, the last code point.
    if (c == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  // Has to precede the reads of later bytes: a sequence cut off by the end of the text is invalid.
  if (i + len > s.size()) return 0;
  if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
  for (std::size_t k = 2; k < len; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  return len;
}

// The length of the run from `from` that needs no escape and no check:
// printable ASCII other than the quote and the backslash.
constexpr auto kPlain = [] {
  std::array<bool, 256> plain{};
  // 0x7F counts as plain too, since JSON demands escapes only for the quote, the backslash and
  // bytes below 0x20.
  for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
  return plain;
}();

std::size_t PlainRun(std::string_view s, std::size_t from) {
  std::size_t i = from;
  while (i < s.size() && kPlain[static_cast<unsigned char>(s[i])]) ++i;
  return i - from;
}

}  // namespace

JsonMemberName::JsonMemberName(std::string_view name) {
  text_.push_back(',');
  JsonWriter::AppendQuoted(text_, name);
  text_.push_back(':');
}

void JsonWriter::AppendQuoted(std::string& out, std::string_view value) {
  static constexpr char kHex[] = "0123456789abcdef";
  // Most texts of a document are short and plain: quotes and all in one append.
  constexpr std::size_t kShort = 62;
  if (value.size() <= kShort && PlainRun(value, 0) == value.size()) {
    const std::size_t at = out.size();
    out.resize(at + value.size() + 2);
    char* quoted = out.data() + at;
    quoted[0] = '"';
    std::memcpy(quoted + 1, value.data(), value.size());
    quoted[value.size() + 1] = '"';
    return;
  }
  out.push_back('"');
  for (std::size_t i = 0; i < value.size();) {
    // Plain printable ASCII, most of any document, goes over in one append.
    const std::size_t plain = i + PlainRun(value, i);
    if (plain != i) {
      out.append(value.data() + i, plain - i);
      i = plain;
      continue;
    }
    const unsigned char c = static_cast<unsigned char>(value[i]);
    if (c >= 0x80) {
      const std::size_t len = Utf8SequenceLength(value, i);
      // One replacement per bad byte, then scanning resumes at the very next one, so a good
      // character after it survives: E2 41 gives U+FFFD and then A.
      if (len == 0) {
        out += "\xEF\xBF\xBD";
        ++i;
      } else {
        out.append(value.substr(i, len));
        i += len;
      }
      continue;
    }
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        // The remaining control characters have no short form: 0x1F takes kHex[1] and kHex[15],
        // ending in 001f.
        if (c < 0x20) {
          out += "\\u00";
          out.push_back(kHex[c >> 4]);
          out.push_back(kHex[c & 0xF]);
        } else {
          out.push_back(static_cast<char>(c));
        }
    }
    ++i;
  }
  out.push_back('"');
}

namespace {

// Out of the way of the writes, which mostly find room. A short text stays
// in the string's own storage, as it did when written by appending.
[[gnu::noinline]] void Grow(std::string& out, std::size_t used, std::size_t n) {
  // Doubling keeps reallocations rare, and used + n covers one write larger than that. The size is
  // raised, not just the capacity, because bytes past size() may not be written through data().
  out.resize(std::max({out.size() * 2, used + n, std::string().capacity()}));
}

}  // namespace

// The caller fills the bytes and then adds them to used_. The pointer holds only until the buffer
// next changes size. The subtraction cannot wrap, as used_ stays within out_.size().
char* JsonWriter::Room(std::size_t n) {
  if (out_.size() - used_ < n) [[unlikely]]
    Grow(out_, used_, n);
  return out_.data() + used_;
}

void JsonWriter::Put(std::string_view s) {
  std::memcpy(Room(s.size()), s.data(), s.size());
  used_ += s.size();
}

void JsonWriter::PutQuoted(std::string_view value) {
  constexpr std::size_t kShort = 62;
  if (value.size() <= kShort && PlainRun(value, 0) == value.size()) {
    char* at = Room(value.size() + 2);
    at[0] = '"';
    std::memcpy(at + 1, value.data(), value.size());
    at[value.size() + 1] = '"';
    used_ += value.size() + 2;
    return;
  }
  // AppendQuoted adds at the string's end, so the spare bytes must go first or they would end up
  // inside the text.
  out_.resize(used_);
  AppendQuoted(out_, value);
  used_ = out_.size();
}

// Though const, this shortens out_. The reference is to the live buffer, which may hold spare
// bytes again after another write, so call Text anew instead of keeping it.
const std::string& JsonWriter::Text() const {
  out_.resize(used_);
  return out_;
}

// Raises the length because Room measures free space by size(), not by capacity.
void JsonWriter::Reserve(std::size_t bytes) {
  if (out_.size() < bytes) out_.resize(bytes);
}

void JsonWriter::Fail(std::string_view what) {
  if (error_.empty()) error_ = std::string(what);
}

// Callers write their value only when this returns true. A waiting member name is used up here; in
// an array the comma is placed here, so for [1,2] the first Int finds hasItems false and the
// second finds it true.
bool JsonWriter::BeginValue(const char* what) {
  if (!Ok()) return false;
  if (stack_.empty()) {
    if (wroteRoot_) {
      error_.assign("a second top-level value: ").append(what);  // Ok() held: the first misuse
      return false;
    }
    // Set when the root value begins, not when it ends, which is why Complete also looks at the
    // stack.
    wroteRoot_ = true;
    return true;
  }
  Frame& top = stack_.back();
  if (top.isObject) {
    if (!top.nameWritten) {
      error_.assign("a value without a member name: ").append(what);
      return false;
    }
    top.nameWritten = false;
    return true;
  }
  if (top.hasItems) Put(',');
  top.hasItems = true;
  return true;
}

JsonWriter& JsonWriter::ObjectStart() {
  if (BeginValue("object")) {
    Put('{');
    stack_.push_back({true});
  }
  return *this;
}

JsonWriter& JsonWriter::ObjectEnd() {
  if (!Ok()) return *this;
  // A name still waiting for its value blocks the end as well, since {"a":} is not JSON.
  if (stack_.empty() || !stack_.back().isObject || stack_.back().nameWritten) {
    Fail("an object end out of place");
    return *this;
  }
  stack_.pop_back();
  Put('}');
  return *this;
}

JsonWriter& JsonWriter::ArrayStart() {
  if (BeginValue("array")) {
    Put('[');
    stack_.push_back({false});
  }
  return *this;
}

JsonWriter& JsonWriter::ArrayEnd() {
  if (!Ok()) return *this;
  if (stack_.empty() || stack_.back().isObject) {
    Fail("an array end out of place");
    return *this;
  }
  stack_.pop_back();
  Put(']');
  return *this;
}

// Whether a member name may come now; true marks it written. The comma
// before it is the caller's, when the object already has members (`hasItems`
// reads as it was before this call).
bool JsonWriter::BeginMember() {
  if (!Ok()) return false;
  if (stack_.empty() || !stack_.back().isObject || stack_.back().nameWritten) {
    Fail("a member name outside an object");
    return false;
  }
  stack_.back().nameWritten = true;
  return true;
}

JsonWriter& JsonWriter::MemberName(std::string_view name) {
  if (!BeginMember()) return *this;
  Frame& top = stack_.back();
  // In an object the comma goes with the name, so BeginValue adds none there.
  if (top.hasItems) Put(',');
  top.hasItems = true;
  PutQuoted(name);
  Put(':');
  return *this;
}

JsonWriter& JsonWriter::MemberName(const JsonMemberName& name) {
  if (!BeginMember()) return *this;
  Frame& top = stack_.back();
  const std::string_view text = name.text_;
  Put(top.hasItems ? text : text.substr(1));
  top.hasItems = true;
  return *this;
}

JsonWriter& JsonWriter::String(std::string_view value) {
  if (BeginValue("string")) PutQuoted(value);
  return *this;
}

JsonWriter& JsonWriter::Int(std::int64_t value) {
  if (BeginValue("integer")) {
    // The longest value, -9223372036854775808, takes 20 characters, so the conversion cannot run
    // out of room.
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    Put(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)));
  }
  return *this;
}

JsonWriter& JsonWriter::Number(double value) {
  if (!BeginValue("number")) return *this;
  if (!std::isfinite(value)) {
    // BeginValue may already have written a comma or used up a name, so some value has to follow.
    Put("null");
    return *this;
  }
  char buf[32];
  const auto res = std::to_chars(buf, buf + sizeof buf, value);
  Put(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)));
  return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
  if (BeginValue("boolean")) Put(value ? "true" : "false");
  return *this;
}

JsonWriter& JsonWriter::Null() {
  if (BeginValue("null")) Put("null");
  return *this;
}

// Walks the tree through the public calls, recursing once per nesting level. If the first call is
// refused, the walk still runs to its end but writes nothing.
JsonWriter& JsonWriter::Value(const Json& value) {
  switch (value.Kind()) {
    case JsonKind::Null:
      return Null();
    case JsonKind::Bool:
      return Bool(value.AsBool());
    case JsonKind::Int:
    case JsonKind::Long:
      return Int(value.AsLong());
    case JsonKind::Double:
      return Number(value.AsDouble());
    case JsonKind::String:
      return String(value.StringView());
    case JsonKind::Array:
      ArrayStart();
      for (const Json& e : value.Elements()) Value(e);
      return ArrayEnd();
    case JsonKind::Object:
      ObjectStart();
      for (const auto& [name, member] : value.Members()) {
        MemberName(name);
        Value(member);
      }
      return ObjectEnd();
  }
  return *this;
}

// Returns whatever was written, even if incomplete or not Ok, so ask Complete beforehand. A
// moved-from string has unspecified content; out_.clear() gives it a known length before reuse.
std::string JsonWriter::Take() {
  out_.resize(used_);
  std::string result = std::move(out_);
  out_.clear();
  Clear();
  return result;
}

void JsonWriter::Clear() {
  used_ = 0;  // out_ keeps its length: the next text is written over it
  stack_.clear();
  wroteRoot_ = false;
  error_.clear();
}

}  // namespace text
