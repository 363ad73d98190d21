/*
 * Carries measurements only and does no layout itself; the names given here are the keys the
 * values are serialized under.
 */
#include "app/ui/GridLayoutData.h"

#include "engine/scene/Fields.h"

namespace Game::inline App {

void GridLayoutData::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f("leftPadding", leftPadding);
  f("rightPadding", rightPadding);
  f("topPadding", topPadding);
  f("bottomPadding", bottomPadding);
  f("cellSize", cellSize);
  f("spacing", spacing);
}

}  // namespace Game::App
