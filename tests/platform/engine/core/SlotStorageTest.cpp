/*
 * Checks how component memory is handed out in slots: neighbours for components made in a row,
 * slots returned on destruction or a failed constructor, and none taken by types that are too
 * large or too strictly aligned. The tests compare addresses and the SlotsInUse count, taken
 * before and after because other live components may hold slots.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SlotStorage.hpp"
#include "engine/core/World.hpp"

namespace {

struct Small : engine::Component {
  int value = 7;
};
// Twice the largest slot, so it cannot fit in one.
struct Large : engine::Component {
  char bytes[2 * engine::slot_storage::kLargestSlot] = {};
};
struct alignas(64) Aligned : engine::Component {
  float lane[16] = {};
};
struct Throwing : engine::Component {
  Throwing() { throw std::runtime_error("refused"); }
};

// Addresses are compared as integers, since subtracting pointers to separate objects is undefined.
std::uintptr_t Address(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

TEST(SlotStorage, ComponentsMadeTogetherSitBackToBackAndKeepTheirWorld) {
  engine::World world;
  engine::World::Scope scope(world);
  std::vector<Small*> made;
  for (int i = 0; i < 64; ++i) made.push_back(engine::Object::Create("o")->AddComponent<Small>());
  int adjacent = 0;
  // The expected distance is the size rounded up to whole granules: with a granule of 16, a size
  // of 40 would give 48. The 64 components have 63 gaps, so up to three may differ.
  for (std::size_t i = 1; i < made.size(); ++i)
    if (Address(made[i]) - Address(made[i - 1]) == (sizeof(Small) + engine::slot_storage::kSlotGranule - 1) /
                                                       engine::slot_storage::kSlotGranule *
                                                       engine::slot_storage::kSlotGranule)
      ++adjacent;
  // A block boundary or a slot freed earlier by another test may break the run once or twice.
  EXPECT_GE(adjacent, 60);
  for (Small* s : made) {
    EXPECT_EQ(&s->GetWorld(), &world);
    EXPECT_EQ(s->value, 7);
  }
}

TEST(SlotStorage, FreedSlotsAreReusedAndCountedLargeAndAlignedOnesWork) {
  engine::World world;
  engine::World::Scope scope(world);
  const std::size_t before = engine::slot_storage::SlotsInUse(engine::slot_storage::Use::Components);
  engine::Object* o = engine::Object::Create("o");
  o->AddComponent<Small>();
  auto* large = o->AddComponent<Large>();
  auto* aligned = o->AddComponent<Aligned>();
  ASSERT_NE(large, nullptr);
  ASSERT_NE(aligned, nullptr);
  EXPECT_EQ(Address(aligned) % alignof(Aligned), 0u);
  EXPECT_EQ(&large->GetWorld(), &world);
  EXPECT_EQ(engine::slot_storage::SlotsInUse(engine::slot_storage::Use::Components),
            before + 1);  // only Small takes a slot
  engine::DestroyImmediate(o);
  EXPECT_EQ(engine::slot_storage::SlotsInUse(engine::slot_storage::Use::Components), before);
}

TEST(SlotStorage, AConstructorThatThrowsGivesItsSlotBack) {
  const std::size_t before = engine::slot_storage::SlotsInUse(engine::slot_storage::Use::Components);
  // The constructor throws before unique_ptr owns anything, so the slot has to be returned by the
  // failed new expression itself.
  EXPECT_THROW(std::unique_ptr<engine::Component>(new Throwing()), std::runtime_error);
  EXPECT_EQ(engine::slot_storage::SlotsInUse(engine::slot_storage::Use::Components), before);
}

}  // namespace
