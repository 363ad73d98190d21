/*
 * Lays out the referenced content directly on enable instead of marking it for a later pass; an
 * unset reference is skipped.
 */
#include "app/ui/ForceLayoutRebuild.h"

#include "engine/scene/Fields.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Game::inline App {

void ForceLayoutRebuild::OnEnable() {
  if (engine::RectTransform* rect = content.get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void ForceLayoutRebuild::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.ref("content", content);
}

}  // namespace Game::App
