#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/characters/HandleData.hpp"

namespace orvane::common {

// The character's attachment points by kind, declared in its template. Only
// the first entry of a kind is used; nothing is cached, so a SetHandle is
// seen by the next GetHandle.
class HandleController : public engine::Component {
 public:
  engine::Transform* GetHandle(HandleType type) const {
    for (const HandleData& h : handles)
      if (h.Type == type) return h.Transform.Get();
    return nullptr;
  }
  // Only a declared kind can be set.
  void SetHandle(HandleType type, engine::Transform* transform) {
    for (HandleData& h : handles)
      if (h.Type == type) {
        h.Transform = transform;
        return;
      }
  }
  void AddHandle(HandleType type) { handles.emplace_back(type); }

  std::vector<HandleData> handles;

  ENGINE_FIELDS(HandleController, handles)
};

}  // namespace orvane::common
