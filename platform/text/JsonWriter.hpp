#pragma once
// A streaming writer of compact JSON text. Commas and quoting are its job;
// the caller says what comes next. A call out of place (a value inside an
// object without a member name, an end that does not match its start) is
// ignored and leaves the writer not Ok, never throws.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace text {

class Json;

// A member name quoted once, where it is declared: writing it is one copy
// of the finished text instead of a look at every character for escapes.
class JsonMemberName {
 public:
  explicit JsonMemberName(std::string_view name);

 private:
  friend class JsonWriter;
  std::string text_;  // ,"name": (the comma left out before a first member)
};

class JsonWriter {
 public:
  JsonWriter& ObjectStart();
  JsonWriter& ObjectEnd();
  JsonWriter& ArrayStart();
  JsonWriter& ArrayEnd();
  JsonWriter& MemberName(std::string_view name);
  JsonWriter& MemberName(const JsonMemberName& name);

  JsonWriter& String(std::string_view value);
  JsonWriter& Int(std::int64_t value);
  // Shortest text that reads back to the same double; NaN and infinities,
  // which JSON cannot hold, are written as null.
  JsonWriter& Number(double value);
  JsonWriter& Bool(bool value);
  JsonWriter& Null();
  JsonWriter& Value(const Json& value);

  // No misuse so far.
  bool Ok() const { return error_.empty(); }
  const std::string& ErrorText() const { return error_; }
  // One whole value has been written and every container is closed.
  bool Complete() const { return Ok() && stack_.empty() && wroteRoot_; }

  const std::string& Text() const;
  std::string Take();
  void Clear();
  // Room for a text of `bytes`, so writing one that long allocates nothing.
  void Reserve(std::size_t bytes);

  // Appends `value` as a quoted JSON string. Bytes that are not valid UTF-8
  // become U+FFFD so the output is always valid JSON.
  static void AppendQuoted(std::string& out, std::string_view value);

 private:
  struct Frame {
    bool isObject;
    bool hasItems = false;
    bool nameWritten = false;
  };
  bool BeginValue(const char* what);
  bool BeginMember();
  void Fail(std::string_view what);
  // `n` writable bytes at the end of the text.
  char* Room(std::size_t n);
  void Put(char c) {
    *Room(1) = c;
    ++used_;
  }
  void Put(std::string_view s);
  void PutQuoted(std::string_view value);

  // The text is written straight into out_, which is kept longer than the
  // text so that most writes are a copy with no call into the string: only
  // its first `used_` bytes are the text, and it is cut to them when read.
  mutable std::string out_;
  std::size_t used_ = 0;
  std::vector<Frame> stack_;
  bool wroteRoot_ = false;
  std::string error_;
};

}  // namespace text
