/*
 * Keeps a list of fields and forwards a frame of watering to the live ones; each entry pairs the
 * field with a Ref to the same object as an entity, which tells when it is gone.
 */
#include "props/farm/Sprinkler.h"

#include <algorithm>

#include "props/farm/IGrowingField.h"

namespace Game::inline Props {

void Sprinkler::AddField(IGrowingField* field) {
  auto* owner = dynamic_cast<Core::IEntity*>(field);
  if (!owner) return;
  // A dead entry with the same address does not block a new field.
  for (const Entry& e : fields)
    if (e.field == field && e.owner) return;
  fields.push_back({owner, field});
}

void Sprinkler::RemoveField(IGrowingField* field) {
  fields.erase(std::remove_if(fields.begin(), fields.end(), [&](const Entry& e) { return e.field == field || !e.owner; }),
               fields.end());
}

std::vector<IGrowingField*> Sprinkler::growingFields() const {
  std::vector<IGrowingField*> live;
  for (const Entry& e : fields)
    if (e.owner) live.push_back(e.field);
  return live;
}

void Sprinkler::Watering() {
  // A copy: watering may end a plant, and its plot may leave a list meanwhile.
  for (IGrowingField* f : growingFields()) f->CultivateGrowable();
}

}  // namespace Game::Props
