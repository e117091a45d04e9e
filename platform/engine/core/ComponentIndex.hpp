#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class Component;
class ComponentType;

// What a find by type asks for: which components count as a T. One per C++
// type asked about (detail::QueryFor<T>), made on first use and kept for the
// process.
struct FindQuery {
  std::uint32_t id;               // dense, process-wide
  bool (*matches)(Component& c);  // whether c is a T (its exact type, a subtype or a cross-cast)
};

// The components of one world by exact type, so that a find by type costs the
// same whether it hits or misses, however many objects the world holds. Two
// lists per type: every attached component, and those whose object is active
// in the hierarchy (whether the component itself is enabled does not matter
// to a find). Which exact types answer a query is worked out once per
// (query, type), on a live instance, the first time both meet in this world;
// so a query for a base class or an interface finds its subtypes without any
// type test per call.
//
// A find returns the first match in the order a walk of the world would meet
// it: objects in creation order, then components in their object's order.
// Each list keeps its first entry; adding, removing and switching cost O(1),
// and switching never allocates (the active list has the room of all);
// a find costs O(number of exact types that match), except just after the
// first entry of a list left it, when that list is scanned once.
//
// Kept by the object registry as components are attached, removed,
// destroyed, and their objects activated or deactivated.
class ComponentIndex {
 public:
  ComponentIndex() = default;
  ComponentIndex(const ComponentIndex&) = delete;
  ComponentIndex& operator=(const ComponentIndex&) = delete;

  // c was just attached to its object (and is last in its list).
  void Add(Component& c, bool objectActive);
  // c leaves its object, or its object leaves the world.
  void Remove(Component& c);
  // c's object became active or inactive in the hierarchy.
  void SetObjectActive(Component& c, bool active);

  Component* First(const FindQuery& query, bool includeInactive);
  // Every match in walk order, appended to out.
  void All(const FindQuery& query, bool includeInactive, std::vector<Component*>& out);

  // Whether a comes before b in a walk of the world.
  static bool Before(const Component& a, const Component& b);

 private:
  enum Scope : int { kActive = 0, kAll = 1 };
  struct List {
    std::vector<Component*> items;
    Component* first = nullptr;
    bool firstKnown = true;
  };
  struct TypeEntry {
    List lists[2];
    std::uint32_t queriesSeen = 0;  // queries of queryOrder_ this type was tested against
    bool present = false;           // listed in presentTypes_
  };
  struct QueryEntry {
    const FindQuery* query = nullptr;  // null until first asked in this world
    std::vector<std::uint32_t> types;  // ids of the exact types that match
  };

  TypeEntry& EntryOf(const ComponentType& type);
  QueryEntry& Known(const FindQuery& query);
  void CatchUp(std::uint32_t typeId, Component& sample);
  static void Insert(List& list, Component& c, int scope);
  static void Erase(List& list, Component& c, int scope);
  static Component* FirstOf(List& list);

  std::vector<TypeEntry> types_;             // by ComponentType::Id()
  std::vector<std::uint32_t> presentTypes_;  // ids of types that ever had a component here
  std::vector<QueryEntry> queries_;          // by FindQuery::id
  std::vector<const FindQuery*> queryOrder_;
};

}  // namespace engine
