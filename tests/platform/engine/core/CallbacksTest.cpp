/*
 * Checks a callback list when it is changed in awkward ways: by its own callbacks while it runs,
 * by the death of a component it calls, and by removal, copy and move. Callbacks append to a
 * string or a counter, so both the calls made and their order can be compared. An invoke calls
 * what was there when it began, minus what has been removed since.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Callbacks.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"

namespace {

TEST(Callbacks, InvokeInOrderAddedAndRemoveUnknownDoesNothing) {
  engine::Callbacks<int> list;
  std::string out;
  list.Add([&](int v) { out += "a" + std::to_string(v); });
  const engine::CallbackId b = list.Add([&](int v) { out += "b" + std::to_string(v); });
  list.Add([&](int v) { out += "c" + std::to_string(v); });
  list.Invoke(1);
  list.Remove(b);
  list.Remove(b);
  list.Remove(12345);
  list.Invoke(2);
  EXPECT_EQ(out, "a1b1c1a2c2");
  EXPECT_EQ(list.Count(), 2u);
}

TEST(Callbacks, AddingAndRemovingDuringInvokeIsSafe) {
  engine::Callbacks<> list;
  std::string out;
  // Captured by reference, as the id is known only after the first callback has been added; it is
  // filled in before Invoke reads it.
  engine::CallbackId second = 0;
  list.Add([&] {
    out += "1";
    list.Remove(second);            // not called this time
    list.Add([&] { out += "n"; });  // first called next time
  });
  second = list.Add([&] { out += "2"; });
  list.Add([&] {
    out += "3";
    // Takes the waiting "n" callback with it, which is why the second Invoke adds nothing to "13".
    list.Clear();  // clears, itself included, while running
  });
  list.Invoke();
  EXPECT_EQ(out, "13");
  EXPECT_TRUE(list.Empty());
  list.Invoke();
  EXPECT_EQ(out, "13");
}

struct Listener : engine::Component {
  int heard = 0;
  mutable int peeked = 0;
  void Hear(int v) { heard += v; }
  void Peek(int) const { ++peeked; }
};

TEST(Callbacks, MemberOfADestroyedComponentIsDropped) {
  engine::World w;
  engine::World::Scope scope(w);
  auto* l = engine::Object::Create("l")->AddComponent<Listener>();
  engine::Callbacks<int> list;
  list.Add(l, &Listener::Hear);
  list.Add(static_cast<const Listener*>(l), &Listener::Peek);
  list.Invoke(2);
  EXPECT_EQ(l->heard, 2);
  EXPECT_EQ(l->peeked, 1);
  engine::DestroyImmediate(l);
  w.Step(0.02f);
  list.Invoke(5);  // would be a use after free without the owner check
  EXPECT_TRUE(list.Empty());
  engine::Callbacks<int> copy = list;
  EXPECT_TRUE(copy.Empty()) << "copies never carry listeners";
}

// Adds many entries to the list it is called from, so the entries move while
// it runs.
struct Grower : engine::Component {
  engine::Callbacks<int>* list = nullptr;
  int heard = 0;
  void Hear(int v) {
    heard += v;
    // With v at 1000 the first call makes heard 1000 and adds 64 entries; the second makes it 2000
    // and stops here, so the list grows once.
    if (heard > v) return;
    for (int i = 0; i < 64; ++i) list->Add([this](int) { ++heard; });
  }
};

TEST(Callbacks, AMemberThatGrowsItsListWhileCalledIsSafe) {
  engine::World w;
  engine::World::Scope scope(w);
  auto* g = engine::Object::Create("g")->AddComponent<Grower>();
  engine::Callbacks<int> list;
  g->list = &list;
  list.Add(g, &Grower::Hear);
  list.Add(g, &Grower::Hear);
  list.Invoke(1000);
  EXPECT_EQ(g->heard, 2000) << "both members ran, the added lambdas wait for the next invoke";
  list.Invoke(1);
  // On Invoke(1) the two members add 1 each and stop at the check, and the 64 lambdas add 1 each.
  EXPECT_EQ(g->heard, 2000 + 2 + 64);
  EXPECT_EQ(list.Count(), 66u);
}

TEST(Callbacks, RemovingManyOutsideAnInvokeKeepsTheRest) {
  engine::World w;
  engine::World::Scope scope(w);
  auto* a = engine::Object::Create("a")->AddComponent<Listener>();
  auto* b = engine::Object::Create("b")->AddComponent<Listener>();
  engine::Callbacks<int> list;
  // Interleaved owners: each removal in one walk must not disturb the walk.
  for (int i = 0; i < 3; ++i) {
    list.Add(a, &Listener::Hear);
    list.Add(b, &Listener::Hear);
  }
  list.RemoveOwner(a);
  list.Invoke(1);
  EXPECT_EQ(a->heard, 0);
  EXPECT_EQ(b->heard, 3);
  EXPECT_EQ(list.Count(), 3u);
  list.Clear();
  EXPECT_TRUE(list.Empty());
  list.Invoke(1);
  EXPECT_EQ(b->heard, 3);
}

TEST(Callbacks, KeptEntriesServeNewOnesInTheOrderAddedAndAMovedListTakesThem) {
  engine::Callbacks<> list;
  list.Reserve(2);
  EXPECT_TRUE(list.Empty()) << "room, not entries";
  std::string order;
  auto held = std::make_shared<int>(0);
  const engine::CallbackId x = list.Add([&order, held] { order += 'x'; });
  list.Add([&] { order += 'y'; });
  const engine::CallbackId z = list.Add([&] { order += 'z'; });
  list.Remove(x);
  list.Remove(z);
  // Two while the callback holds its copy, one once only this test does.
  EXPECT_EQ(held.use_count(), 1) << "a removed entry lets go of what it captured";
  list.Add([&] { order += 'v'; });
  list.Add([&] { order += 'w'; });
  // y was added before v and w, so it must come first even if they take the places x and z left;
  // filling those places in order would give "vyw".
  list.Invoke();
  EXPECT_EQ(order, "yvw");

  engine::Callbacks<> moved(std::move(list));
  order.clear();
  moved.Invoke();
  // Adds nothing, so the order is still what the moved list alone wrote.
  list.Invoke();
  EXPECT_EQ(order, "yvw");
  EXPECT_TRUE(list.Empty());
  list.Add([&] { order += 'u'; });
  list.Invoke();
  EXPECT_EQ(order, "yvwu") << "the list moved from is empty and usable";
}

}  // namespace
