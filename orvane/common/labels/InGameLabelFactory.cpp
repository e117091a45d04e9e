/*
 * Hands out pooled labels styled for a label type and takes them back. GetLabel goes from the type
 * to its style, from the style's prefab path to a template, and from the template to a label of
 * the pool, returning null as soon as one step fails. The pool is made in OnCreate, and again on
 * demand if it is missing.
 */
#include "orvane/common/labels/InGameLabelFactory.hpp"

#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/common/core/PoolFactory.hpp"

namespace orvane::common {

ENGINE_COMPONENT(InGameLabelFactory);
ENGINE_TYPE(InGameLabelFactory);

void InGameLabelFactory::OnCreate() {
  if (!styles) styles = engine::AssetRef<InGameLabelStyles>(std::string(InGameLabelStyles::kResourcePath));
  CreatePool();
}

void InGameLabelFactory::OnDestroy() {
  // The next factory starts with a fresh pool.
  PoolFactory::ReleasePool(pool_);
  // With the pool gone, ReleaseLabel ignores labels that come back later.
  pool_.reset();
}

void InGameLabelFactory::CreatePool() { pool_ = PoolFactory::GetPool<InGameLabelReusable>(poolType); }

void InGameLabelFactory::SetPoolType(PoolType type) {
  poolType = type;
  CreatePool();
}

InGameLabelReusable* InGameLabelFactory::GetLabel(InGameLabelType type) {
  const InGameLabelStyles* all = styles.Get();
  const InGameLabelStyleData* style = all ? all->GetStyle(type) : nullptr;
  if (!style) {
    logging::Warn("labels", "No in-game label style for type {}.", static_cast<int>(type));
    return nullptr;
  }
  InGameLabelReusable* prototype = templates_.Get(style->Prefab.Path());
  if (!prototype) {
    logging::Warn("labels", "The in-game label style for type {} has no label template.",
                  static_cast<int>(type));
    return nullptr;
  }
  if (!pool_) CreatePool();
  InGameLabelReusable* label = pool_ ? pool_->Get(prototype) : nullptr;
  if (!label) return nullptr;
  // Set on each hand-out, since a reused label may still carry the type and style of its last use.
  label->SetType(type);
  label->ApplyStyle(*style);
  return label;
}

void InGameLabelFactory::ReleaseLabel(InGameLabelReusable* label) {
  if (label && pool_) pool_->Return(label);
}

}  // namespace orvane::common
