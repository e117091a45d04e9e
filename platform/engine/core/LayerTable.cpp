/*
 * Holds the layer names and one collision mask per layer, kept symmetric so that either layer of a
 * pair gives the same answer, and turns an out-of-range layer into an empty or false result
 * instead of an array access.
 */
#include "engine/core/LayerTable.hpp"

namespace engine {

namespace {
bool Valid(int layer) { return layer >= 0 && layer < kLayerCount; }
}  // namespace

LayerTable::LayerTable() {
  names_[0] = "Default";
  collides_.fill(kAllLayers);
}

int LayerTable::NameToLayer(std::string_view name) const {
  // Unnamed layers hold an empty string, so without this test an empty name would find the first
  // of them.
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i)
    if (names_[i] == name) return i;
  return -1;
}

std::string_view LayerTable::LayerToName(int layer) const {
  return Valid(layer) ? std::string_view(names_[layer]) : std::string_view();
}

bool LayerTable::SetLayerName(int layer, std::string_view name) {
  if (!Valid(layer)) return false;
  const int holder = NameToLayer(name);
  if (holder >= 0 && holder != layer) return false;
  names_[layer] = std::string(name);
  return true;
}

LayerMask LayerTable::GetMask(std::initializer_list<std::string_view> names) const {
  LayerMask mask = 0;
  for (std::string_view n : names) mask |= MaskOf(n);
  return mask;
}

LayerMask LayerTable::MaskOf(std::string_view name) const {
  const int layer = NameToLayer(name);
  return layer >= 0 ? LayerMask{1} << layer : 0;
}

bool LayerTable::Collide(int a, int b) const {
  if (!Valid(a) || !Valid(b)) return false;
  return (collides_[a] & (LayerMask{1} << b)) != 0;
}

void LayerTable::SetIgnoreCollision(int a, int b, bool ignore) {
  if (!Valid(a) || !Valid(b)) return;
  if (ignore) {
    // With a = 3 and b = 5, row 3 loses bit 5 and row 5 loses bit 3; a and b may be equal.
    collides_[a] &= ~(LayerMask{1} << b);
    collides_[b] &= ~(LayerMask{1} << a);
  } else {
    collides_[a] |= LayerMask{1} << b;
    collides_[b] |= LayerMask{1} << a;
  }
}

LayerMask LayerTable::CollisionMask(int a) const { return Valid(a) ? collides_[a] : 0; }

}  // namespace engine
