#pragma once
// The one mechanism by which records, data assets and components expose their
// fields: a type lists its fields once (see Fields.hpp) and every reader,
// writer or copier walks them through a FieldVisitor. Each field kind has a
// Codec that turns it into JSON and back.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;
class Component;
class Resources;
class CopyMap;

// Finds the objects and components a template or scene names by id, so that
// reference fields can point inside the tree being built.
class ObjectResolver {
 public:
  virtual ~ObjectResolver() = default;
  virtual Object* FindObject(std::string_view id) const = 0;
  virtual Component* FindComponent(std::string_view id) const = 0;
  // The id under which an object or component of the tree is known, or empty.
  virtual std::string IdOf(const Object*) const { return {}; }
  virtual std::string IdOf(const Component*) const { return {}; }
};

// What a read found wrong: one line per problem, each naming the file, the
// field and what was wrong with it.
struct ReadReport {
  std::vector<std::string> problems;
  bool Ok() const { return problems.empty(); }
};

struct ReadContext {
  std::string file;                // shown in problem lines
  ReadReport* report = nullptr;    // problems are collected here when set
  bool logProblems = true;         // and written to the log ("data") when true
  Resources* resources = nullptr;  // loads referenced assets; the current world's when null
  const ObjectResolver* objects = nullptr;
  std::string fieldPath;  // "measurements.scale", "list[2]"

  void Problem(std::string_view what);
};

struct WriteContext {
  const ObjectResolver* objects = nullptr;
};

enum class ReadStatus : std::uint8_t {
  Ok,
  WrongKind,  // the caller reports it; the value is left as it was
  Reported,   // the codec reported its own problem; the value is left as it was
};

// How one kind of field is read and written.
struct Codec {
  ReadStatus (*read)(const nlohmann::json& in, void* value, ReadContext& ctx);
  void (*write)(const void* value, nlohmann::json& out, WriteContext& ctx);
  const char* kind;  // what the field expects, for problem lines ("a number")
  // Points object references into a copied tree at the copies; null for
  // kinds that hold no object references.
  void (*remap)(void* value, const CopyMap& map) = nullptr;
};

template <class T>
const Codec& CodecFor();

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void Visit(std::string_view name, void* value, const Codec& codec) = 0;

  // A trailing underscore (private member) is not part of the stored name.
  template <class T>
  void Field(std::string_view name, T& value) {
    if (!name.empty() && name.back() == '_') name.remove_suffix(1);
    Visit(name, &value, CodecFor<T>());
  }
};

// Lets the field declaration stay private to its type.
struct FieldAccess {
  template <class T>
  static void Reflect(T& value, FieldVisitor& v) {
    value.ReflectFields(v);
  }
  // A type that keeps something worked out from its fields declares
  // FieldsVisited(): it runs after every walk of them, since a reader or a
  // copier may have written any of them behind the type's setters.
  template <class T>
  static void Visited(T& value) {
    if constexpr (requires { value.FieldsVisited(); }) value.FieldsVisited();
  }
  template <class T>
  static constexpr bool Has() {
    return requires(T & t, FieldVisitor & v) { t.ReflectFields(v); };
  }
};

template <class T>
concept Reflected = FieldAccess::Has<T>();

}  // namespace engine
