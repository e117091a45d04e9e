/*
 * Does the part of JSON reading and writing that needs no template: walking a record's fields,
 * handling short number tuples, parsing colours and wording problem reports. A record read goes
 * from ReadRecord to RecordReader, which opens a path scope for each field found and calls its
 * codec through ReadOne; list and map elements enter by ReadElement. All of them share one
 * ReadContext, whose fieldPath grows on the way down and shrinks on the way back. A bad field is
 * reported and the rest of the record is still read.
 */
#include "engine/data/Codecs.hpp"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <system_error>

#include "log/Log.hpp"

namespace engine {

// For file "a.json" and path "hp[1]" a line reads: a.json: field 'hp[1]': expected an integer, got
// a string. The path is taken at the moment of the call, so call this while the field's scope is
// open.
void ReadContext::Problem(std::string_view what) {
  std::string line = file.empty() ? std::string("<memory>") : file;
  line += ": field '";
  line += fieldPath.empty() ? std::string_view("(root)") : std::string_view(fieldPath);
  line += "': ";
  line += what;
  if (logProblems) logging::Warn("data", "{}", line);
  // Comes after the log call because the line is moved away here.
  if (report) report->problems.push_back(std::move(line));
}

namespace detail {

const char* JsonKindName(const nlohmann::json& in) {
  switch (in.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::object:
      return "an object";
    case nlohmann::json::value_t::array:
      return "a list";
    case nlohmann::json::value_t::string:
      return "a string";
    case nlohmann::json::value_t::boolean:
      return "a boolean";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
      return "an integer";
    case nlohmann::json::value_t::number_float:
      return "a fraction";
    case nlohmann::json::value_t::binary:
      return "binary data";
    case nlohmann::json::value_t::discarded:
      break;
  }
  return "nothing";
}

// The casts to unsigned char are needed because std::tolower is undefined for negative values
// other than EOF, and a plain char can be negative.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::string IndexSuffix(std::size_t index) {
  std::string s(1, '[');
  s += std::to_string(index);
  s += ']';
  return s;
}

std::string KeySuffix(std::string_view key) {
  std::string s(1, '[');
  s += key;
  s += ']';
  return s;
}

// A direct cast of 0.1f would give 0.10000000149011612; printing the float in its shortest form,
// "0.1", and parsing that as a double gives 0.1. Infinities and NaN have no digits to shorten and
// pass straight through.
double ShortestDouble(float f) {
  if (!std::isfinite(f)) return static_cast<double>(f);
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, f);
  double d = 0;
  std::from_chars(buf, r.ptr, d);
  return d;
}

bool ReadNumber(const nlohmann::json& in, double& out) {
  if (!in.is_number()) return false;
  out = in.get<double>();
  return true;
}

namespace {
// Extends the field path for the duration of one element.
class PathScope {
 public:
  // Keeps the old path length for the destructor, so scopes must end in reverse order, as locals
  // do. A member gets a dot unless the path is empty: "stats" then "hp" gives "stats.hp", while an
  // index gives "stats[2]".
  PathScope(ReadContext& ctx, std::string_view part, bool member) : ctx_(ctx), size_(ctx.fieldPath.size()) {
    if (member && !ctx.fieldPath.empty()) ctx.fieldPath += '.';
    ctx.fieldPath += part;
  }
  ~PathScope() { ctx_.fieldPath.resize(size_); }
  PathScope(const PathScope&) = delete;
  PathScope& operator=(const PathScope&) = delete;

 private:
  ReadContext& ctx_;
  std::size_t size_;
};

// Turns a codec's status into at most one report: WrongKind is worded here from the codec's kind,
// while Reported means the codec has already called Problem and a second line would repeat it.
bool ReadOne(const nlohmann::json& in, void* value, const Codec& codec, ReadContext& ctx) {
  switch (codec.read(in, value, ctx)) {
    case ReadStatus::Ok:
      return true;
    case ReadStatus::WrongKind:
      ctx.Problem(std::string("expected ") + codec.kind + ", got " + JsonKindName(in));
      return false;
    case ReadStatus::Reported:
      return false;
  }
  return false;
}

class RecordReader final : public FieldVisitor {
 public:
  RecordReader(const nlohmann::json& in, ReadContext& ctx) : in_(in), ctx_(ctx) {}
  void Visit(std::string_view name, void* value, const Codec& codec) override {
    const auto it = in_.find(name);
    if (it == in_.end()) return;  // missing: the default stays
    PathScope scope(ctx_, name, true);
    // The result is dropped: a field that fails has been reported by now, and the visit goes on
    // with the next one.
    ReadOne(*it, value, codec, ctx_);
  }

 private:
  const nlohmann::json& in_;
  ReadContext& ctx_;
};

class RecordWriter final : public FieldVisitor {
 public:
  explicit RecordWriter(WriteContext& ctx) : ctx_(ctx) {}
  void Visit(std::string_view name, void* value, const Codec& codec) override {
    nlohmann::json j;
    codec.write(value, j, ctx_);
    out[std::string(name)] = std::move(j);
  }
  nlohmann::json out = nlohmann::json::object();

 private:
  WriteContext& ctx_;
};

template <class T>
bool ReadComponentsAs(const nlohmann::json& in, T* out, std::size_t count, const char* const* names) {
  // Works on a copy so that a failure half way leaves out unchanged: [1, "x", 3] fails at its
  // second element and the 1 is never stored.
  T tmp[4];
  for (std::size_t i = 0; i < count; ++i) tmp[i] = out[i];
  auto take = [](const nlohmann::json& j, T& into) {
    if constexpr (std::is_same_v<T, float>) {
      if (!j.is_number()) return false;
      into = j.get<float>();
    } else {
      if (!j.is_number_integer()) return false;
      const auto v = j.get<std::int64_t>();
      // Compared while still 64 bits wide: 3000000000 would not survive the cast to int.
      if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
      into = static_cast<int>(v);
    }
    return true;
  };
  if (in.is_array()) {
    if (in.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i)
      if (!take(in[i], tmp[i])) return false;
  } else if (in.is_object()) {
    for (std::size_t i = 0; i < count; ++i) {
      const auto it = in.find(names[i]);
      if (it != in.end() && !take(*it, tmp[i])) return false;
    }
  } else {
    return false;
  }
  for (std::size_t i = 0; i < count; ++i) out[i] = tmp[i];
  return true;
}
}  // namespace

bool ReadElement(const nlohmann::json& in, void* value, const Codec& codec, ReadContext& ctx,
                 std::string_view suffix) {
  PathScope scope(ctx, suffix, false);
  return ReadOne(in, value, codec, ctx);
}

void ReadRecord(const nlohmann::json& in, void* value, void (*reflect)(void*, FieldVisitor&),
                ReadContext& ctx) {
  RecordReader reader(in, ctx);
  reflect(value, reader);
}

nlohmann::json WriteRecord(void* value, void (*reflect)(void*, FieldVisitor&), WriteContext& ctx) {
  RecordWriter writer(ctx);
  reflect(value, writer);
  // A member is not moved from implicitly on return, so without std::move the whole object would
  // be copied.
  return std::move(writer.out);
}

void RemapRecord(void* value, void (*reflect)(void*, FieldVisitor&), const CopyMap& map) {
  class Remapper final : public FieldVisitor {
   public:
    explicit Remapper(const CopyMap& m) : map_(m) {}
    void Visit(std::string_view, void* v, const Codec& codec) override {
      if (codec.remap) codec.remap(v, map_);
    }

   private:
    const CopyMap& map_;
  } remapper(map);
  reflect(value, remapper);
}

bool ReadComponents(const nlohmann::json& in, float* out, std::size_t count, const char* const* names) {
  // The temporary buffer has four slots, so a larger count is refused before anything is copied
  // into it.
  return count <= 4 && ReadComponentsAs(in, out, count, names);
}
bool ReadIntComponents(const nlohmann::json& in, int* out, std::size_t count, const char* const* names) {
  return count <= 4 && ReadComponentsAs(in, out, count, names);
}

nlohmann::json WriteComponents(const float* in, std::size_t count) {
  nlohmann::json out = nlohmann::json::array();
  for (std::size_t i = 0; i < count; ++i) out.push_back(ShortestDouble(in[i]));
  return out;
}

}  // namespace detail

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

ReadStatus CodecTraits<Color>::Read(const nlohmann::json& in, Color& v, ReadContext& ctx) {
  if (in.is_string()) {
    const auto& s = in.get_ref<const std::string&>();
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
      float c[4] = {0, 0, 0, 1};
      // Seven characters give three rounds and nine give four, so alpha stays 1 when left out.
      // "#FF8000" becomes 1, 128/255 (about 0.502), 0, 1.
      for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
        const int hi = HexDigit(s[1 + i * 2]);
        const int lo = HexDigit(s[2 + i * 2]);
        if (hi < 0 || lo < 0) {
          ctx.Problem("'" + s + "' is not a colour");
          return ReadStatus::Reported;
        }
        c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
      }
      v = Color{c[0], c[1], c[2], c[3]};
      return ReadStatus::Ok;
    }
    ctx.Problem("'" + s + "' is not a colour");
    return ReadStatus::Reported;
  }
  float c[4] = {v.r, v.g, v.b, v.a};
  if (in.is_array() && in.size() == 3) {
    // Set before the read, which touches only the first three components; otherwise the colour's
    // earlier alpha would remain.
    c[3] = 1.0f;
    if (!detail::ReadComponents(in, c, 3, detail::kRgba)) return ReadStatus::WrongKind;
  } else if (!detail::ReadComponents(in, c, 4, detail::kRgba)) {
    return ReadStatus::WrongKind;
  }
  v = Color{c[0], c[1], c[2], c[3]};
  return ReadStatus::Ok;
}

void CodecTraits<Color>::Write(const Color& v, nlohmann::json& out, WriteContext&) {
  const float c[4] = {v.r, v.g, v.b, v.a};
  out = detail::WriteComponents(c, 4);
}

}  // namespace engine
