#pragma once
// The movable bed a patient lies on, carried by the ambulance.
#include "core/IObject.h"

namespace Game::inline Objects { class IEBed; }
namespace Game::inline Hospital {

class IOStretcher : public Core::IObject {
  ENGINE_COMPONENT(IOStretcher)
 public:
  engine::Ref<IEBed> bed;

  void Init() override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Hospital
