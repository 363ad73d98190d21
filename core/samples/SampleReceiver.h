#pragma once
// A fixed entity whose kind and answers are authored data, for test rooms:
// it takes dropped objects onto its top (`takes`), blocks them (`blocks`), or
// neither; every question is logged ("<name> asked to take <object>",
// "<name> asked to block <object>"). With `failInit` its set-up throws, to
// show that one broken entity does not stop the room.
#include <string>

#include "core/IEntity.h"

namespace Core {

class SampleReceiver : public IEntity {
  ENGINE_COMPONENT(SampleReceiver)
 public:
  int kind = ID::COUNTER_SURFACE;
  std::string mergeKind = "DEFAULT";
  bool takes = true;
  bool blocks = false;
  bool failInit = false;

  void Init() override;
  bool OnHandleInteractee(IObject* interactee) override;
  bool OnObstructInteractee(IObject* interactee) override;
  void SerializeFields(engine::Fields& f) override;
};

// Adopts `interactee` and sets its bottom onto `holder`'s top with the
// landing bounce, a little in front of the holder.
void PlaceOnTop(IEntity* holder, IObject* interactee);

}  // namespace Core
