/*
 * Each tap raises the count before the event goes out, so with a count starting at 0 the first
 * handler call reads 1.
 */
#include "hospital/IOTapAction.h"

#include "engine/scene/Fields.h"

namespace Game::inline Hospital {

bool IOTapAction::OnTap(engine::Vector2, int) {
  ++tapData.tapCount;
  onTapEvent.Raise(GetName(), tapData);
  return true;
}

void IOTapAction::SerializeFields(engine::Fields& f) {
  Core::IObject::SerializeFields(f);
  f.object("tapData", [this](engine::Fields& inner) { tapData.SerializeFields(inner); });
  onTapEvent.Serialize(f, "onTapEvent");
}

}  // namespace Game::Hospital
