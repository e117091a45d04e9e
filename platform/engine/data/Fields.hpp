#pragma once
// Declaring the fields of a record, data asset or component, and reading and
// writing them as JSON.
//
//   struct Measurements {
//     float scale = 1.0f;
//     glm::vec3 offset{};
//     ENGINE_FIELDS(Measurements, scale, offset)
//   };
//   enum class NpcType { Wolf, Bear };
//   ENGINE_ENUM(NpcType, Wolf, Bear)
//
//   // Measurements.cpp, in the type's namespace:
//   ENGINE_TYPE(Measurements);
//
// A field is stored under its member name without a trailing underscore.
// ENGINE_FIELDS goes inside the class (private fields are fine) and may be
// placed in any section. A type that extends a reflected base uses
// ENGINE_FIELDS_WITH_BASE(Type, Base, fields...). A type with setters that
// note a change declares FieldsVisited() (see FieldAccess) to learn of the
// writes that data makes behind them. ENGINE_TYPE registers the
// type by its simple class name, once, in a .cpp: registering from the header
// would make every file that includes it compile the type's whole reader and
// writer (scripts/check-reflected-types keeps the two lists equal).
#include <nlohmann/json.hpp>
#include <string>

#include "engine/data/AssetRef.hpp"
#include "engine/data/Codecs.hpp"
#include "engine/data/RefCodec.hpp"
#include "engine/data/TypeRegistry.hpp"

// ---- argument iteration -----------------------------------------------------
#define ENGINE_DETAIL_PARENS ()
#define ENGINE_DETAIL_EXPAND(...) \
  ENGINE_DETAIL_EXPAND4(ENGINE_DETAIL_EXPAND4(ENGINE_DETAIL_EXPAND4(ENGINE_DETAIL_EXPAND4(__VA_ARGS__))))
#define ENGINE_DETAIL_EXPAND4(...) \
  ENGINE_DETAIL_EXPAND3(ENGINE_DETAIL_EXPAND3(ENGINE_DETAIL_EXPAND3(ENGINE_DETAIL_EXPAND3(__VA_ARGS__))))
#define ENGINE_DETAIL_EXPAND3(...) \
  ENGINE_DETAIL_EXPAND2(ENGINE_DETAIL_EXPAND2(ENGINE_DETAIL_EXPAND2(ENGINE_DETAIL_EXPAND2(__VA_ARGS__))))
#define ENGINE_DETAIL_EXPAND2(...) \
  ENGINE_DETAIL_EXPAND1(ENGINE_DETAIL_EXPAND1(ENGINE_DETAIL_EXPAND1(ENGINE_DETAIL_EXPAND1(__VA_ARGS__))))
#define ENGINE_DETAIL_EXPAND1(...) __VA_ARGS__
// Applies macro(arg, x) to every x (up to 250 of them).
#define ENGINE_DETAIL_FOR_EACH(macro, arg, ...) \
  __VA_OPT__(ENGINE_DETAIL_EXPAND(ENGINE_DETAIL_FOR_EACH_STEP(macro, arg, __VA_ARGS__)))
#define ENGINE_DETAIL_FOR_EACH_STEP(macro, arg, x, ...) \
  macro(arg, x) __VA_OPT__(ENGINE_DETAIL_FOR_EACH_AGAIN ENGINE_DETAIL_PARENS(macro, arg, __VA_ARGS__))
#define ENGINE_DETAIL_FOR_EACH_AGAIN() ENGINE_DETAIL_FOR_EACH_STEP

#define ENGINE_DETAIL_FIELD(visitor, f) visitor.Field(#f, f);
#define ENGINE_DETAIL_ENUM_ENTRY(E, x) ::engine::EnumEntry<E>{E::x, #x},

#define ENGINE_FIELDS(Type, ...)                                                    \
  friend struct ::engine::FieldAccess;                                              \
  void ReflectFields([[maybe_unused]] ::engine::FieldVisitor& engineFieldVisitor) { \
    ENGINE_DETAIL_FOR_EACH(ENGINE_DETAIL_FIELD, engineFieldVisitor, __VA_ARGS__)    \
    ::engine::FieldAccess::Visited(*this);                                          \
  }

#define ENGINE_FIELDS_WITH_BASE(Type, Base, ...)                                   \
  friend struct ::engine::FieldAccess;                                             \
  void ReflectFields(::engine::FieldVisitor& engineFieldVisitor) {                 \
    ::engine::FieldAccess::Reflect(static_cast<Base&>(*this), engineFieldVisitor); \
    ENGINE_DETAIL_FOR_EACH(ENGINE_DETAIL_FIELD, engineFieldVisitor, __VA_ARGS__)   \
    ::engine::FieldAccess::Visited(*this);                                         \
  }

#define ENGINE_TYPE(Type)                                                                  \
  [[maybe_unused]] static const bool ENGINE_CORE_CAT(engineTypeRegistered_, __COUNTER__) = \
      ::engine::TypeRegistry::Add<Type>(::engine::detail::SimpleTypeName(#Type))

// Stores an enum by the names of its enumerators. At namespace scope, in the
// enum's own namespace; ENGINE_ENUM_IN_CLASS for an enum declared in a class.
#define ENGINE_ENUM(E, ...)                                                \
  inline std::span<const ::engine::EnumEntry<E>> EngineEnumEntries(E) {    \
    static constexpr ::engine::EnumEntry<E> kEntries[] = {                 \
        ENGINE_DETAIL_FOR_EACH(ENGINE_DETAIL_ENUM_ENTRY, E, __VA_ARGS__)}; \
    return kEntries;                                                       \
  }
#define ENGINE_ENUM_IN_CLASS(E, ...) friend ENGINE_ENUM(E, __VA_ARGS__)

namespace engine {

// Reads `in` into `value`. Members of a record that `in` lacks keep their
// values, members of the wrong kind keep theirs and are reported, unknown
// members are ignored. True when nothing was wrong.
template <class T>
bool ReadValue(const nlohmann::json& in, T& value, ReadContext& ctx) {
  const std::size_t before = ctx.report ? ctx.report->problems.size() : 0;
  ReadReport local;
  if (!ctx.report) ctx.report = &local;
  const ReadStatus s = CodecTraits<T>::Read(in, value, ctx);
  if (s == ReadStatus::WrongKind)
    ctx.Problem(std::string("expected ") + CodecTraits<T>::kKind + ", got " + detail::JsonKindName(in));
  const bool ok = ctx.report->problems.size() == before;
  if (ctx.report == &local) ctx.report = nullptr;
  return ok;
}

template <class T>
ReadReport ReadValue(const nlohmann::json& in, T& value, std::string_view file = {}) {
  ReadReport report;
  ReadContext ctx;
  ctx.file = std::string(file);
  ctx.report = &report;
  ReadValue(in, value, ctx);
  return report;
}

template <class T>
nlohmann::json WriteValue(const T& value, WriteContext ctx = {}) {
  nlohmann::json out;
  CodecTraits<T>::Write(value, out, ctx);
  return out;
}

// The same for an object known only by a base pointer: `object` is the most
// derived object (dynamic_cast<void*>) and `info` its registered type.
void ReadFields(const nlohmann::json& in, void* object, const TypeInfo& info, ReadContext& ctx);
nlohmann::json WriteFields(void* object, const TypeInfo& info, WriteContext ctx = {});

}  // namespace engine
