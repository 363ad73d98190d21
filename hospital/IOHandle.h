#pragma once
// The sonography probe on its tether: a patient laid on its bed shows the
// scan picture (a baby for a pregnant patient), and the probe held on an
// adult finishes the sonography complaint.
#include "characters/ICureSource.h"
#include "hospital/IORackTool.h"

namespace engine {
class SceneObject;
}

namespace Game::inline Objects { class IEBed; }
namespace Game::inline Characters { class CharacterBehaviour; }
namespace Game::inline Hospital {


class IOHandle : public IORackTool, public ICureSource {
  ENGINE_COMPONENT(IOHandle)
 public:
  void AddCures(std::vector<Thought>& out) const override { out.push_back(Thought::Sonography); }
  // The scan pictures' world depth, in front of the bed's screen.
  static constexpr float kPictureDepth = -45.09f;

  engine::Ref<IEBed> bed;
  engine::Ref<engine::SceneObject> babyXraySprite, normalXraySprite;

  void SetXraySprite(CharacterBehaviour* c);
  void DisableXraySprite(CharacterBehaviour* c);

  void Init() override;
  bool OnHoverEnter(Core::IEntity* interactor) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Hospital