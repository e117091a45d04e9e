#include "orvane/common/labels/InGameLabelController.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "log/Log.hpp"
#include "orvane/common/core/PoolFactory.hpp"

namespace orvane::common {

ENGINE_COMPONENT(InGameLabel);
ENGINE_COMPONENT(InGameLabelController);

void InGameLabelController::OnCreate() {
  pool_ = PoolFactory::GetPool<InGameLabel>(PoolType::MultiInstance);
  shown_.reserve(64);
}

void InGameLabelController::OnDestroy() {
  PoolFactory::ReleasePool(pool_);
  pool_.reset();
}

InGameLabel* InGameLabelController::Prototype(InGameLabelType type) {
  const auto index = static_cast<std::size_t>(type);
  if (index >= prototypes_.size()) return nullptr;
  if (InGameLabel* known = prototypes_[index].Get()) return known;
  if (!prototypeHolder_) {
    engine::Object* holder = engine::Object::Create("InGameLabelTemplates");
    holder->SetActive(false);
    prototypeHolder_ = holder;
  }
  engine::Object* o = engine::Object::Create("InGameLabel", &prototypeHolder_->GetTransform());
  o->AddComponent<engine::ui::Text3D>();
  auto* label = o->AddComponent<InGameLabel>();
  label->type = type;
  label->displayTime = displayTime;
  prototypes_[index] = label;
  return label;
}

void InGameLabelController::ShowLabel(std::string_view text, InGameLabelType type, engine::Transform* anchor,
                                      float /*duration*/) {
  InGameLabel* prototype = Prototype(type);
  if (!prototype) {
    logging::Warn("labels", "No in-game label of type {}.", static_cast<int>(type));
    return;
  }
  if (!pool_) OnCreate();
  InGameLabel* label = pool_->Get(prototype);
  if (!label) return;
  engine::Transform& t = label->TransformCache();
  t.SetParent(anchor, false);
  if (anchor) t.SetPosition(anchor->Position());
  label->Show(text);
  shown_.push_back(Shown{engine::Ref<InGameLabel>(label), label->Generation(),
                         GetWorld().GetTime().time + static_cast<double>(label->displayTime)});
}

void InGameLabelController::OnFrame() {
  const double now = GetWorld().GetTime().time;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    Shown& s = shown_[i];
    InGameLabel* label = s.label.Get();
    // Gone with its anchor, or already back in the pool.
    if (!label || label->Generation() != s.generation) continue;
    if (now >= s.hideAt) {
      pool_->Return(label);
      continue;
    }
    if (kept != i) shown_[kept] = std::move(s);
    ++kept;
  }
  shown_.resize(kept);
}

}  // namespace orvane::common
