/*
 * Takes an object that has both the hat id and the hat type.
 */
#include "props/IEHeadWearHanger.h"

#include "characters/wearables/wear/HeadWear.h"

namespace Game::inline Props {

bool IEHeadWearHanger::Accepts(Core::IObject* o) const {
  return o->id == Core::ID::HEAD_WEAR && dynamic_cast<HeadWear*>(o);
}

}  // namespace Game::Props
