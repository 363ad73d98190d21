/*
 * Holds the authored colour that a chalk with isBrush set copies when it enters the pot.
 */
#include "props/IOPaintBottle.h"

#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"

namespace Game::inline Props {

void IOPaintBottle::Init() {
  IOSimple::Init();
  id = Core::ID::PAINTBOTTLE;
}

void IOPaintBottle::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f("color", color);
}

}  // namespace Game::Props
