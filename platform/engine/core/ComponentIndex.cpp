/*
 * Keeps a world's components in lists by exact type and answers finds from them. Add, Remove and
 * SetObjectActive maintain the lists, while First and All read them after Known has recorded the
 * query. Matching is caught up from both sides through CatchUp: a new query is tested on types
 * that have components, and a type that gains a component is tested on queries it has missed. A
 * component's findSlot_ holds its position in a list, or -1 when it is not there, so leaving a
 * list takes no search.
 */
#include "engine/core/ComponentIndex.hpp"

#include <algorithm>
#include <atomic>
#include <cstddef>

#include "engine/core/Assert.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"

namespace engine {

std::uint32_t detail::NextFindQueryId() {
  static std::atomic<std::uint32_t> next{0};
  // Ids index queries_, so they count up from 0. Relaxed order is enough because the number
  // publishes no other data.
  return next.fetch_add(1, std::memory_order_relaxed);
}

// Both components must be attached, since their objects are read. With components [A, B, C] on one
// object, Before(B, C) meets B first and is true; Before(C, B) also meets B first and is false.
bool ComponentIndex::Before(const Component& a, const Component& b) {
  const Object& oa = *a.object_;
  const Object& ob = *b.object_;
  if (&oa != &ob) return oa.registryIndex_ < ob.registryIndex_;
  for (const auto& c : oa.components_) {
    // Comparing a component with itself gives false, as std::sort requires of its ordering.
    if (c.get() == &a) return &a != &b;
    if (c.get() == &b) return false;
  }
  return false;
}

ComponentIndex::TypeEntry& ComponentIndex::EntryOf(const ComponentType& type) {
  const std::uint32_t id = type.Id();
  // Growing moves the entries, so a TypeEntry reference taken earlier must not be used after this
  // call. Id 5 with 3 entries grows the vector to 6.
  if (id >= types_.size()) types_.resize(id + 1);
  return types_[id];
}

void ComponentIndex::Insert(List& list, Component& c, int scope) {
  ENGINE_ASSERT(c.findSlot_[scope] < 0);
  c.findSlot_[scope] = static_cast<std::int32_t>(list.items.size());
  list.items.push_back(&c);
  // While the first entry is unknown it stays so, because the scan in FirstOf will take c into
  // account.
  if (list.firstKnown && (!list.first || Before(c, *list.first))) list.first = &c;
}

void ComponentIndex::Erase(List& list, Component& c, int scope) {
  const std::int32_t slot = c.findSlot_[scope];
  // Remove relies on this for components whose object is inactive and so are missing from the
  // active list.
  if (slot < 0) return;
  ENGINE_ASSERT(static_cast<std::size_t>(slot) < list.items.size() &&
                list.items[static_cast<std::size_t>(slot)] == &c);
  // The last item fills the gap: erasing B from [A, B, C, D] leaves [A, D, C] with D's slot set to
  // 1. List order therefore means nothing, and All has to sort.
  Component* last = list.items.back();
  list.items[static_cast<std::size_t>(slot)] = last;
  last->findSlot_[scope] = slot;
  list.items.pop_back();
  // Must follow the slot update above: when c is itself the last item, that update has just
  // written its old slot back.
  c.findSlot_[scope] = -1;
  if (list.first == &c) {
    list.first = nullptr;
    // The next first is found when someone asks.
    list.firstKnown = list.items.empty();
  }
}

Component* ComponentIndex::FirstOf(List& list) {
  if (!list.firstKnown) {
    Component* best = nullptr;
    for (Component* c : list.items)
      if (!best || Before(*c, *best)) best = c;
    list.first = best;
    list.firstKnown = true;
  }
  return list.first;
}

void ComponentIndex::Add(Component& c, bool objectActive) {
  const std::uint32_t id = c.type_->Id();
  TypeEntry& entry = EntryOf(*c.type_);
  if (!entry.present) {
    entry.present = true;
    presentTypes_.push_back(id);
  }
  Insert(entry.lists[kAll], c, kAll);
  // The active ones are some of all: with as much room as the list of all,
  // objects coming into play (pooled ones taken out) never grow it.
  std::vector<Component*>& active = entry.lists[kActive].items;
  if (active.capacity() < entry.lists[kAll].items.capacity())
    active.reserve(entry.lists[kAll].items.capacity());
  if (objectActive) Insert(entry.lists[kActive], c, kActive);
  // Queries first asked while this type had no component here were not tested on it, so c serves
  // as the sample now.
  if (entry.queriesSeen != queryOrder_.size()) CatchUp(id, c);
}

void ComponentIndex::Remove(Component& c) {
  // A slot of 0 or more also proves that types_ has an entry for this type, so it can be indexed
  // directly.
  if (c.findSlot_[kAll] < 0) return;
  TypeEntry& entry = types_[c.type_->Id()];
  Erase(entry.lists[kActive], c, kActive);
  Erase(entry.lists[kAll], c, kAll);
}

void ComponentIndex::SetObjectActive(Component& c, bool active) {
  if (c.findSlot_[kAll] < 0) return;
  List& list = types_[c.type_->Id()].lists[kActive];
  if (active) {
    if (c.findSlot_[kActive] < 0) Insert(list, c, kActive);
  } else {
    Erase(list, c, kActive);
  }
}

void ComponentIndex::CatchUp(std::uint32_t typeId, Component& sample) {
  // The answer belongs to the type, not the instance: any live one will do.
  TypeEntry& entry = types_[typeId];
  // With 3 queries known and queriesSeen at 1, queries 1 and 2 are tested. A pair is never tested
  // twice, so a type id enters a query's list once at most.
  for (std::size_t i = entry.queriesSeen; i < queryOrder_.size(); ++i) {
    const FindQuery& query = *queryOrder_[i];
    if (query.matches(sample)) queries_[query.id].types.push_back(typeId);
  }
  entry.queriesSeen = static_cast<std::uint32_t>(queryOrder_.size());
}

ComponentIndex::QueryEntry& ComponentIndex::Known(const FindQuery& query) {
  // An id within range may still be unasked: if id 4 comes first, entries 0 to 3 are made with a
  // null query.
  if (query.id < queries_.size() && queries_[query.id].query) return queries_[query.id];
  if (query.id >= queries_.size()) queries_.resize(query.id + 1);
  queries_[query.id].query = &query;
  // Must come before the loop, as CatchUp tests up to the end of queryOrder_.
  queryOrder_.push_back(&query);
  // Types with no component now are tested when they get one.
  for (const std::uint32_t id : presentTypes_) {
    List& all = types_[id].lists[kAll];
    if (!all.items.empty()) CatchUp(id, *all.items.front());
  }
  return queries_[query.id];
}

Component* ComponentIndex::First(const FindQuery& query, bool includeInactive) {
  const QueryEntry& entry = Known(query);
  const int scope = includeInactive ? kAll : kActive;
  Component* best = nullptr;
  for (const std::uint32_t id : entry.types) {
    Component* first = FirstOf(types_[id].lists[scope]);
    if (first && (!best || Before(*first, *best))) best = first;
  }
  return best;
}

void ComponentIndex::All(const FindQuery& query, bool includeInactive, std::vector<Component*>& out) {
  const QueryEntry& entry = Known(query);
  const int scope = includeInactive ? kAll : kActive;
  // Entries the caller already had in out stay in front, untouched by the sort.
  const std::size_t from = out.size();
  for (const std::uint32_t id : entry.types) {
    const List& list = types_[id].lists[scope];
    out.insert(out.end(), list.items.begin(), list.items.end());
  }
  std::sort(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(),
            [](const Component* a, const Component* b) { return Before(*a, *b); });
}

}  // namespace engine
