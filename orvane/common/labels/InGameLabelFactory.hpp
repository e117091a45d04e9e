#pragma once
#include <memory>

#include "engine/data/AssetRef.hpp"
#include "engine/data/Fields.hpp"
#include "orvane/common/core/BuiltTemplates.hpp"
#include "orvane/common/core/ObjectPool.hpp"
#include "orvane/common/core/PoolType.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"
#include "orvane/common/labels/InGameLabelReusable.hpp"
#include "orvane/common/labels/InGameLabelStyles.hpp"

namespace orvane::common {

// Owns the pool of floating labels and their styles: hands out a label
// styled for a type and takes it back. Without styles set in the scene it
// reads the game's "Configs/InGameLabelStyles".
class InGameLabelFactory : public SingletonBehaviour<InGameLabelFactory> {
 public:
  InGameLabelFactory() = default;
  InGameLabelFactory(const InGameLabelFactory& o)
      : SingletonBehaviour(o), poolType(o.poolType), styles(o.styles) {}
  InGameLabelFactory& operator=(const InGameLabelFactory& o) {
    poolType = o.poolType;
    styles = o.styles;
    return *this;
  }

  // An active label from the pool, styled for the type; null (logged) when
  // the type has no style or its style no usable template.
  InGameLabelReusable* GetLabel(InGameLabelType type);
  void ReleaseLabel(InGameLabelReusable* label);

  PoolType GetPoolType() const { return poolType; }
  // A new pool of that kind; labels out of the former one stay where they are.
  void SetPoolType(PoolType type);

  void OnCreate() override;
  void OnDestroy() override;

  PoolType poolType = PoolType::MultiInstance;
  engine::AssetRef<InGameLabelStyles> styles;

 private:
  void CreatePool();

  std::shared_ptr<ObjectPool<InGameLabelReusable>> pool_;
  BuiltTemplates<InGameLabelReusable> templates_{"InGameLabelTemplates", "labels"};

  ENGINE_FIELDS(InGameLabelFactory, poolType, styles)
};

}  // namespace orvane::common
