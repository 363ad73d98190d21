#pragma once
// A movable object whose kind, merge kind and filters are authored data, for
// test rooms and tools: it shows the drop rules without any of the game's
// object kinds. It can take other objects dropped on it (an authored list of
// kinds), and hover over authored kinds. Every question it is asked as a
// receiver is logged ("<name> asked to take <object>"), so a run can be read.
#include <string>
#include <vector>

#include "core/IObject.h"

namespace Core {

class SampleObject : public IObject {
  ENGINE_COMPONENT(SampleObject)
 public:
  int kind = ID::SIMPLE;
  std::string mergeKind = "DEFAULT";
  // Kinds it may be dropped on or hover over.
  std::vector<int> filter;
  // Kinds of object it takes when they are dropped on it.
  std::vector<int> accepts;
  // Kinds it reports a hover over (the base hovers only over the dustbin).
  std::vector<int> hoverKinds;
  int taps = 0;
  // How often each set-up ran (to see what a re-registration repeats).
  int inits = 0;
  int modeInits = 0;
  // Landing sounds asked for (heard only when the room has a sound manager).
  int groundHits = 0;

  void Init() override;
  void InitInPlayMode() override { ++modeInits; }
  void InitInCreateMode() override { ++modeInits; }
  bool OnHandleInteractee(IObject* interactee) override;
  bool OnObstructInteractee(IObject* interactee) override;
  bool OnHoverEnter(IEntity* interactor) override;
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  void PlayGroundHitSound() override;
  // A holder (one that accepts kinds) saves what it holds under "children".
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  bool HandleEntityOnSceneLoad(IObject* interactee, const nlohmann::json& node) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Core
