#pragma once
// A plastic bag with a fish in it, from the fish machine; dropped into a
// tank it lets the fish out.
#include <string>

#include "objects/IOSimple.h"

namespace Game::inline Props {

class Fish;

class FishBag : public IOSimple {
  ENGINE_COMPONENT(FishBag)
 public:
  engine::Ref<Fish> fish;
  engine::Ref<engine::SpriteRenderer> fishBody;
  engine::Ref<engine::SpriteRenderer> fishTail;
  std::string pickSound = "Plastic Object Pick";

  void Init() override;
  void OnSelected() override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Props