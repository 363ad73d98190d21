/*
 * Gathers the thoughts that the contents of a room can answer. Of lets each ICureSource add its
 * own, then adds hunger, thirst and the milk bottle by kind of object, and last copies the list
 * into a set, which drops duplicates.
 */
#include "characters/RoomCures.h"

#include <vector>

#include "characters/ICureSource.h"
#include "characters/IMedicine.h"
#include "engine/core/Component.h"
#include "objects/IOBabyMilkBottle.h"
#include "objects/IOBottle.h"
#include "objects/IOEatable.h"
#include "objects/IOGlass.h"

namespace Game::inline Characters {

namespace {
template <class T>
bool Holds(const engine::Component* room) {
  std::vector<T*> found;
  room->GetComponentsInChildren<T>(true, found);
  return !found.empty();
}
}  // namespace

std::set<Thought> RoomCures::Of(const engine::Component* room) {
  std::set<Thought> cures;
  if (!room) return cures;
  std::vector<Thought> found;
  for (ICureSource* source : room->GetComponentsInChildren<ICureSource>(true)) source->AddCures(found);
  // Any food but a medicine feeds the hungry (the mouth's rule).
  for (IOEatable* e : room->GetComponentsInChildren<IOEatable>(true))
    if (!dynamic_cast<IMedicine*>(e)) {
      // One food is enough, so the search ends here.
      found.push_back(Thought::Hungry);
      break;
    }
  if (Holds<IOGlass>(room) || Holds<IOBottle>(room)) found.push_back(Thought::Thirsty);
  if (Holds<IOBabyMilkBottle>(room)) found.push_back(Thought::MilkBottle);
  // Filtered at the end so that an AllNormal added by a source is dropped too.
  for (Thought t : found)
    if (t != Thought::AllNormal) cures.insert(t);
  return cures;
}

}  // namespace Game::Characters
