/*
 * Carries the authored merge kind into MergeId at Init and serializes it as text, turning the name
 * back into an enum only when reading.
 */
#include "props/aquarium/IOHamsterApparatus.h"

#include <string>

#include "engine/scene/Fields.h"

namespace Game::inline Props {

void IOHamsterApparatus::Init() {
  IObject::Init();
  id = Core::ID::COMMON;
  MergeId = mergerID;
  isStatic = true;
}

void IOHamsterApparatus::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  std::string merge = Core::ToString(mergerID);
  f("mergerID", merge);
  if (f.reading()) mergerID = Core::MergeIDFromName(merge, mergerID);
}

}  // namespace Game::Props
