/*
 * Maps C++ field types to JSON read and write functions, picked at compile time by specialising
 * CodecTraits. CodecFor wraps the chosen traits in a Codec of plain function pointers, so record,
 * list and map code can handle a value through void* without knowing its type. Containers and
 * records go back to CodecFor or CodecTraits for their parts, which is how nested types work. A
 * read that returns WrongKind leaves the report to its caller, and Reported means it has been
 * made; in both cases the kinds here leave the target unchanged. An Ok list or record may still
 * have had bad parts, each reported on its own.
 */
#pragma once
// The field kinds every record can hold: booleans, integers, fractions,
// strings, enums by name, records, lists, fixed arrays, maps, optional values,
// glm vectors and quaternions, and colours. Asset and object references add
// their own kinds (AssetRef.hpp, RefCodec.hpp).
#include <array>
#include <charconv>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/data/Color.hpp"
#include "engine/data/FieldVisitor.hpp"

namespace engine {

// The primary template has no body, so a field of an unsupported type fails to compile instead of
// being skipped at run time.
template <class T>
struct CodecTraits;  // Read(json, T&, ReadContext&) -> ReadStatus; Write(const T&, json&, WriteContext&);
                     // kKind

// Kinds that may hold object references define
// `static bool Remap(T&, const CopyMap&)` (false: nothing to remap in it).
template <class T>
const Codec& CodecFor() {
  // One codec exists per T, built on the first call. It holds only function pointers and a string
  // pointer, so building it does not ask for the codecs of T's parts, and a record that holds a
  // list of itself does not recurse here. The void* must point to exactly a T, because the casts
  // check nothing.
  static const Codec codec{[](const nlohmann::json& in, void* v, ReadContext& c) {
                             return CodecTraits<T>::Read(in, *static_cast<T*>(v), c);
                           },
                           [](const void* v, nlohmann::json& out, WriteContext& c) {
                             CodecTraits<T>::Write(*static_cast<const T*>(v), out, c);
                           },
                           CodecTraits<T>::kKind,
                           [] {
                             // Stays null when the traits have no Remap; the container Remap
                             // functions test for that and skip their loop.
                             void (*remap)(void*, const CopyMap&) = nullptr;
                             if constexpr (requires(T & t, const CopyMap& m) { CodecTraits<T>::Remap(t, m); })
                               remap = [](void* v, const CopyMap& m) {
                                 CodecTraits<T>::Remap(*static_cast<T*>(v), m);
                               };
                             return remap;
                           }()};
  return codec;
}

namespace detail {
// Reads one element of a list or map, extending the field path with `suffix`
// and reporting a wrong kind. True when the element was read.
bool ReadElement(const nlohmann::json& in, void* value, const Codec& codec, ReadContext& ctx,
                 std::string_view suffix);
// The caller must check that the JSON is an object and that value points to the type reflect was
// made for. Fields missing in the JSON keep their present value, members that no field asks for
// are ignored, and bad fields do not stop the rest.
void ReadRecord(const nlohmann::json& in, void* value, void (*reflect)(void*, FieldVisitor&),
                ReadContext& ctx);
nlohmann::json WriteRecord(void* value, void (*reflect)(void*, FieldVisitor&), WriteContext& ctx);
void RemapRecord(void* value, void (*reflect)(void*, FieldVisitor&), const CopyMap& map);
// A float written with the fewest digits that read back to the same float, so
// that 0.1f is stored as 0.1 and a read-write round trip keeps the text.
double ShortestDouble(float f);
bool ReadNumber(const nlohmann::json& in, double& out);
const char* JsonKindName(const nlohmann::json& in);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// "[3]" and "[key]", the field-path parts of list and map elements.
std::string IndexSuffix(std::size_t index);
std::string KeySuffix(std::string_view key);

// Gives each record type a function of the same signature, so the untemplated record functions can
// take it as a pointer.
template <class T>
void Reflect(void* p, FieldVisitor& v) {
  FieldAccess::Reflect(*static_cast<T*>(p), v);
}
}  // namespace detail

// ---- scalars ---------------------------------------------------------------

template <>
struct CodecTraits<bool> {
  static constexpr const char* kKind = "a boolean";
  static ReadStatus Read(const nlohmann::json& in, bool& v, ReadContext&) {
    if (!in.is_boolean()) return ReadStatus::WrongKind;
    v = in.get<bool>();
    return ReadStatus::Ok;
  }
  static void Write(const bool& v, nlohmann::json& out, WriteContext&) { out = v; }
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct CodecTraits<T> {
  static constexpr const char* kKind = "an integer";
  static ReadStatus Read(const nlohmann::json& in, T& v, ReadContext& ctx) {
    // Unsigned must be tested first: nlohmann's is_number_integer is also true for unsigned
    // numbers, and taking one above the int64_t range as int64_t would change it. For a uint8_t
    // field, 300 is above 255 and is reported as out of range.
    if (in.is_number_unsigned()) {
      const auto u = in.get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return OutOfRange(ctx);
      v = static_cast<T>(u);
      return ReadStatus::Ok;
    }
    if (in.is_number_integer()) {
      const auto i = in.get<std::int64_t>();
      if constexpr (std::is_unsigned_v<T>) {
        // A value of -1 stops at the first test; the cast on the right is reached only with i at
        // zero or above, so it cannot turn a negative into a huge number.
        if (i < 0 ||
            static_cast<std::uint64_t>(i) > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
          return OutOfRange(ctx);
      } else {
        if (i < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
            i > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
          return OutOfRange(ctx);
      }
      v = static_cast<T>(i);
      return ReadStatus::Ok;
    }
    if (in.is_number_float()) {
      // 3.0 is an integer written by a tool that knows only doubles.
      const double d = in.get<double>();
      // A fraction such as 3.5 is a wrong kind, not a range problem. The finite test is needed
      // because the floor of infinity equals infinity and would pass.
      if (!std::isfinite(d) || std::floor(d) != d) return ReadStatus::WrongKind;
      // The largest value rounds up to a power of two as a double, so compare
      // against that power itself: it is one past the range.
      if (d < static_cast<double>(std::numeric_limits<T>::min()) ||
          d >= std::ldexp(1.0, std::numeric_limits<T>::digits))
        return OutOfRange(ctx);
      // For a 32-bit int the accepted range runs from -2147483648 up to but not including
      // 2147483648, so this cast cannot overflow.
      v = static_cast<T>(d);
      return ReadStatus::Ok;
    }
    return ReadStatus::WrongKind;
  }
  static void Write(const T& v, nlohmann::json& out, WriteContext&) { out = v; }

 private:
  static ReadStatus OutOfRange(ReadContext& ctx) {
    ctx.Problem("the number is out of range");
    return ReadStatus::Reported;
  }
};

template <class T>
requires std::is_floating_point_v<T>
struct CodecTraits<T> {
  static constexpr const char* kKind = "a number";
  static ReadStatus Read(const nlohmann::json& in, T& v, ReadContext&) {
    double d = 0;
    if (!detail::ReadNumber(in, d)) return ReadStatus::WrongKind;
    v = static_cast<T>(d);
    return ReadStatus::Ok;
  }
  static void Write(const T& v, nlohmann::json& out, WriteContext&) {
    if constexpr (std::is_same_v<T, float>)
      out = detail::ShortestDouble(v);
    else
      out = static_cast<double>(v);
  }
};

template <>
struct CodecTraits<std::string> {
  static constexpr const char* kKind = "a string";
  static ReadStatus Read(const nlohmann::json& in, std::string& v, ReadContext&) {
    if (!in.is_string()) return ReadStatus::WrongKind;
    v = in.get_ref<const std::string&>();
    return ReadStatus::Ok;
  }
  static void Write(const std::string& v, nlohmann::json& out, WriteContext&) { out = v; }
};

// ---- enums by name ---------------------------------------------------------

template <class E>
struct EnumEntry {
  E value;
  std::string_view name;
};

// An enum declared with ENGINE_ENUM (Fields.hpp) is stored by name.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  { EngineEnumEntries(e) } -> std::convertible_to<std::span<const EnumEntry<E>>>;
};

// An enum that is not a NamedEnum gets an empty span, so no name parses for it and its values are
// written as numbers. The E{} argument lets argument-dependent lookup find the function declared
// beside the enum.
template <class E>
requires std::is_enum_v<E> std::span<const EnumEntry<E>> EnumEntries() {
  if constexpr (NamedEnum<E>)
    return EngineEnumEntries(E{});
  else
    return {};
}

// The enumerator's name, or empty for a value with no name.
template <class E>
requires std::is_enum_v<E> std::string_view EnumName(E value) {
  for (const auto& e : EnumEntries<E>())
    if (e.value == value) return e.name;
  return {};
}

// The value of a name: exact match first, then ignoring case.
template <class E>
requires std::is_enum_v<E> std::optional<E> ParseEnum(std::string_view name) {
  // Two passes are needed: with entries "on" and "ON", the text "ON" has to find the second, and a
  // single pass that ignores case would stop at the first.
  const auto entries = EnumEntries<E>();
  for (const auto& e : entries)
    if (e.name == name) return e.value;
  for (const auto& e : entries)
    if (detail::EqualsIgnoreCase(e.name, name)) return e.value;
  return std::nullopt;
}

template <class E>
requires std::is_enum_v<E>
struct CodecTraits<E> {
  static constexpr const char* kKind = "an enumerator name";
  using U = std::underlying_type_t<E>;
  static ReadStatus Read(const nlohmann::json& in, E& v, ReadContext& ctx) {
    if (in.is_string()) {
      const auto& text = in.get_ref<const std::string&>();
      if (auto parsed = ParseEnum<E>(text)) {
        v = *parsed;
        return ReadStatus::Ok;
      }
      ctx.Problem("'" + text + "' is not a known name");
      return ReadStatus::Reported;
    }
    if (in.is_number_integer()) {
      // Documents written by other tools store enums as their numbers.
      U u{};
      // The number has to fit the underlying type, or v stays as it was; it is not looked up among
      // the names, so a value without a name is accepted.
      const ReadStatus s = CodecTraits<U>::Read(in, u, ctx);
      if (s == ReadStatus::Ok) v = static_cast<E>(u);
      return s;
    }
    return ReadStatus::WrongKind;
  }
  static void Write(const E& v, nlohmann::json& out, WriteContext&) {
    const std::string_view name = EnumName(v);
    if (name.empty())
      out = static_cast<U>(v);
    else
      out = std::string(name);
  }
};

// ---- records ---------------------------------------------------------------

template <Reflected T>
struct CodecTraits<T> {
  static constexpr const char* kKind = "an object";
  static ReadStatus Read(const nlohmann::json& in, T& v, ReadContext& ctx) {
    if (!in.is_object()) return ReadStatus::WrongKind;
    // The fields are read straight into v, not into a copy, so those that fail keep the value they
    // had. The record still counts as Ok, since each bad field has its own report.
    detail::ReadRecord(in, &v, &detail::Reflect<T>, ctx);
    return ReadStatus::Ok;
  }
  static void Write(const T& v, nlohmann::json& out, WriteContext& ctx) {
    // Reflection hands out mutable references; writing never changes them.
    out = detail::WriteRecord(const_cast<T*>(&v), &detail::Reflect<T>, ctx);
  }
  static void Remap(T& v, const CopyMap& map) { detail::RemapRecord(&v, &detail::Reflect<T>, map); }
};

// ---- containers ------------------------------------------------------------

template <class T, class A>
struct CodecTraits<std::vector<T, A>> {
  static constexpr const char* kKind = "a list";
  static ReadStatus Read(const nlohmann::json& in, std::vector<T, A>& v, ReadContext& ctx) {
    if (!in.is_array()) return ReadStatus::WrongKind;
    // The new list replaces the old one at the end, so earlier elements are neither kept nor
    // merged. Reading [1, "x", 3] into a vector of int gives {1, 3}: a dropped element shifts the
    // later ones down, while the report still uses the JSON index, "[1]".
    std::vector<T, A> result;
    result.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
      T element{};
      // A bad element is dropped; the others still arrive.
      if (detail::ReadElement(in[i], &element, CodecFor<T>(), ctx, detail::IndexSuffix(i)))
        result.push_back(std::move(element));
    }
    v = std::move(result);
    return ReadStatus::Ok;
  }
  static void Write(const std::vector<T, A>& v, nlohmann::json& out, WriteContext& ctx) {
    out = nlohmann::json::array();
    for (std::size_t i = 0; i < v.size(); ++i) {
      nlohmann::json e;
      if constexpr (std::is_same_v<T, bool>) {
        const bool b = v[i];
        CodecTraits<bool>::Write(b, e, ctx);
      } else {
        CodecTraits<T>::Write(v[i], e, ctx);
      }
      out.push_back(std::move(e));
    }
  }
  static void Remap(std::vector<T, A>& v, const CopyMap& map) {
    // std::vector<bool> has no bool objects whose address could be taken, so the loop must not be
    // compiled for it.
    if constexpr (!std::is_same_v<T, bool>) {
      if (const auto remap = CodecFor<T>().remap)
        for (auto& e : v) remap(&e, map);
    }
  }
};

template <class T, std::size_t N>
struct CodecTraits<std::array<T, N>> {
  static constexpr const char* kKind = "a list of fixed length";
  static ReadStatus Read(const nlohmann::json& in, std::array<T, N>& v, ReadContext& ctx) {
    if (!in.is_array()) return ReadStatus::WrongKind;
    // Checked first, since the loop below indexes N elements of the JSON. [1, 2] for an array of
    // three is reported and changes nothing.
    if (in.size() != N) {
      ctx.Problem("expected " + std::to_string(N) + " elements, got " + std::to_string(in.size()));
      return ReadStatus::Reported;
    }
    // Starts from the present values, so a bad element leaves the old one in its slot: [1, "x", 3]
    // over {7, 8, 9} gives {1, 8, 3}. Nothing is dropped or shifted as in a vector.
    std::array<T, N> result = v;
    for (std::size_t i = 0; i < N; ++i)
      detail::ReadElement(in[i], &result[i], CodecFor<T>(), ctx, detail::IndexSuffix(i));
    v = std::move(result);
    return ReadStatus::Ok;
  }
  static void Write(const std::array<T, N>& v, nlohmann::json& out, WriteContext& ctx) {
    out = nlohmann::json::array();
    for (const T& e : v) {
      nlohmann::json j;
      CodecTraits<T>::Write(e, j, ctx);
      out.push_back(std::move(j));
    }
  }
  static void Remap(std::array<T, N>& v, const CopyMap& map) {
    if (const auto remap = CodecFor<T>().remap)
      for (auto& e : v) remap(&e, map);
  }
};

// Map keys are stored as JSON member names: strings as they are, integers in
// decimal, enums by name.
template <class K>
struct MapKey;
template <>
struct MapKey<std::string> {
  static std::optional<std::string> Parse(const std::string& s) { return s; }
  static std::string Text(const std::string& k) { return k; }
};
template <class K>
requires(std::is_integral_v<K> && !std::is_same_v<K, bool>) struct MapKey<K> {
  static std::optional<K> Parse(const std::string& s) {
    K k{};
    const auto r = std::from_chars(s.data(), s.data() + s.size(), k);
    // The whole text has to be a number that fits K: "12a" stops before the end, "" has no digits
    // and "300" does not fit a uint8_t, so all three are refused. std::from_chars takes no leading
    // space or plus sign either.
    if (r.ec != std::errc{} || r.ptr != s.data() + s.size()) return std::nullopt;
    return k;
  }
  static std::string Text(const K& k) { return std::to_string(k); }
};
template <class K>
requires std::is_enum_v<K>
struct MapKey<K> {
  static std::optional<K> Parse(const std::string& s) { return ParseEnum<K>(s); }
  static std::string Text(const K& k) {
    const std::string_view n = EnumName(k);
    return n.empty() ? std::to_string(static_cast<std::underlying_type_t<K>>(k)) : std::string(n);
  }
};

namespace detail {
template <class M>
struct MapCodec {
  using K = typename M::key_type;
  using V = typename M::mapped_type;
  static constexpr const char* kKind = "an object (a map)";
  static ReadStatus Read(const nlohmann::json& in, M& v, ReadContext& ctx) {
    if (!in.is_object()) return ReadStatus::WrongKind;
    // The result replaces the old map, so entries that the JSON lacks disappear.
    M result;
    for (auto it = in.begin(); it != in.end(); ++it) {
      auto key = MapKey<K>::Parse(it.key());
      if (!key) {
        // Reported at the path of the map itself, since the key's suffix is added only while its
        // value is read.
        ctx.Problem("key '" + it.key() + "' is not a valid key");
        continue;
      }
      V value{};
      // Two JSON names can parse to one key, such as "1" and "01" for an integer; the one visited
      // later wins. An entry whose value fails to read is left out and the others stay.
      if (ReadElement(it.value(), &value, CodecFor<V>(), ctx, KeySuffix(it.key())))
        result.insert_or_assign(std::move(*key), std::move(value));
    }
    v = std::move(result);
    return ReadStatus::Ok;
  }
  static void Write(const M& v, nlohmann::json& out, WriteContext& ctx) {
    out = nlohmann::json::object();
    for (const auto& [k, value] : v) {
      nlohmann::json j;
      CodecTraits<V>::Write(value, j, ctx);
      out[MapKey<K>::Text(k)] = std::move(j);
    }
  }
  static void Remap(M& v, const CopyMap& map) {
    if (const auto remap = CodecFor<V>().remap)
      for (auto& [k, value] : v) remap(&value, map);
  }
};
}  // namespace detail

template <class K, class V, class C, class A>
struct CodecTraits<std::map<K, V, C, A>> : detail::MapCodec<std::map<K, V, C, A>> {};
template <class K, class V, class H, class E, class A>
struct CodecTraits<std::unordered_map<K, V, H, E, A>> : detail::MapCodec<std::unordered_map<K, V, H, E, A>> {
};

template <class T>
struct CodecTraits<std::optional<T>> {
  static constexpr const char* kKind = CodecTraits<T>::kKind;
  static ReadStatus Read(const nlohmann::json& in, std::optional<T>& v, ReadContext& ctx) {
    if (in.is_null()) {
      v.reset();
      return ReadStatus::Ok;
    }
    // Starts from the held value, so a partial object changes just the members it names; an empty
    // optional starts from T{}. For an optional vector holding (1, 2, 3), {"x": 5} gives (5, 2,
    // 3). The optional is assigned only on Ok, so a failed read neither fills nor clears it.
    T value = v.value_or(T{});
    const ReadStatus s = CodecTraits<T>::Read(in, value, ctx);
    if (s == ReadStatus::Ok) v = std::move(value);
    return s;
  }
  static void Write(const std::optional<T>& v, nlohmann::json& out, WriteContext& ctx) {
    if (v)
      CodecTraits<T>::Write(*v, out, ctx);
    else
      out = nullptr;
  }
  static void Remap(std::optional<T>& v, const CopyMap& map) {
    // An empty optional has nothing to remap, and dereferencing it would be undefined.
    if (const auto remap = CodecFor<T>().remap; remap && v) remap(&*v, map);
  }
};

// ---- vectors, quaternions, colours ------------------------------------------

namespace detail {
// Reads [a, b, ...] or {"x": a, "y": b, ...} (names from `names`) into `out`.
// Object members that are absent keep their value.
bool ReadComponents(const nlohmann::json& in, float* out, std::size_t count, const char* const* names);
// Like ReadComponents, returns false for a count above four and leaves out unchanged on failure.
// Components must be stored as JSON integers: 2.0 is refused.
bool ReadIntComponents(const nlohmann::json& in, int* out, std::size_t count, const char* const* names);
nlohmann::json WriteComponents(const float* in, std::size_t count);
// The order must match the buffer passed along with the names: slot 0 is filled from "x", slot 3
// from "w".
inline constexpr const char* kXyzw[] = {"x", "y", "z", "w"};
inline constexpr const char* kRgba[] = {"r", "g", "b", "a"};
}  // namespace detail

template <glm::length_t L, glm::qualifier Q>
struct CodecTraits<glm::vec<L, float, Q>> {
  static constexpr const char* kKind = "a vector";
  static ReadStatus Read(const nlohmann::json& in, glm::vec<L, float, Q>& v, ReadContext&) {
    float c[L];
    // Loads the present components first, because ReadComponents keeps those that an object leaves
    // out.
    for (glm::length_t i = 0; i < L; ++i) c[i] = v[i];
    if (!detail::ReadComponents(in, c, L, detail::kXyzw)) return ReadStatus::WrongKind;
    for (glm::length_t i = 0; i < L; ++i) v[i] = c[i];
    return ReadStatus::Ok;
  }
  static void Write(const glm::vec<L, float, Q>& v, nlohmann::json& out, WriteContext&) {
    float c[L];
    for (glm::length_t i = 0; i < L; ++i) c[i] = v[i];
    out = detail::WriteComponents(c, L);
  }
};

template <glm::length_t L, glm::qualifier Q>
struct CodecTraits<glm::vec<L, int, Q>> {
  static constexpr const char* kKind = "a vector of integers";
  static ReadStatus Read(const nlohmann::json& in, glm::vec<L, int, Q>& v, ReadContext&) {
    int c[L];
    for (glm::length_t i = 0; i < L; ++i) c[i] = v[i];
    if (!detail::ReadIntComponents(in, c, L, detail::kXyzw)) return ReadStatus::WrongKind;
    for (glm::length_t i = 0; i < L; ++i) v[i] = c[i];
    return ReadStatus::Ok;
  }
  static void Write(const glm::vec<L, int, Q>& v, nlohmann::json& out, WriteContext&) {
    out = nlohmann::json::array();
    for (glm::length_t i = 0; i < L; ++i) out.push_back(v[i]);
  }
};

// Quaternions are stored as [x, y, z, w].
template <glm::qualifier Q>
struct CodecTraits<glm::qua<float, Q>> {
  static constexpr const char* kKind = "a quaternion [x, y, z, w]";
  static ReadStatus Read(const nlohmann::json& in, glm::qua<float, Q>& q, ReadContext&) {
    // The buffer follows the stored order, x to w, while the glm constructor below takes w first;
    // the identity rotation is stored as [0, 0, 0, 1]. The values are taken as they come, without
    // normalising.
    float c[4] = {q.x, q.y, q.z, q.w};
    if (!detail::ReadComponents(in, c, 4, detail::kXyzw)) return ReadStatus::WrongKind;
    q = glm::qua<float, Q>(c[3], c[0], c[1], c[2]);  // (w, x, y, z)
    return ReadStatus::Ok;
  }
  static void Write(const glm::qua<float, Q>& q, nlohmann::json& out, WriteContext&) {
    const float c[4] = {q.x, q.y, q.z, q.w};
    out = detail::WriteComponents(c, 4);
  }
};

// Colours are stored as [r, g, b, a] (alpha may be left out), as
// {"r": .., "g": .., "b": .., "a": ..}, or as "#RRGGBB" / "#RRGGBBAA".
template <>
struct CodecTraits<Color> {
  static constexpr const char* kKind = "a colour";
  // A list of three sets alpha to 1, while an object without "a" keeps the alpha v already had.
  // Text that is not a colour is reported here, with the text quoted, and v stays as it was.
  static ReadStatus Read(const nlohmann::json& in, Color& v, ReadContext& ctx);
  static void Write(const Color& v, nlohmann::json& out, WriteContext&);
};

}  // namespace engine
