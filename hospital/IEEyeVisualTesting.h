#pragma once
// The eye test: a frame whose picture sharpens with every lens put into its
// holders. A patient seated in its chair with all N lenses in place has the
// eye-test complaint done.
#include <memory>
#include <vector>

#include "characters/ICureSource.h"
#include "core/IEntity.h"

namespace engine {
class Animator;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Game::inline Characters { class CharacterBehaviour; }
namespace Game::inline Objects { class IOChair; }
namespace Game::inline Hospital {

class IObjectHolder;

class IEEyeVisualTesting : public Core::IEntity, public ICureSource {
  ENGINE_COMPONENT(IEEyeVisualTesting)
 public:
  void AddCures(std::vector<Thought>& out) const override { out.push_back(Thought::EyeTesting); }
  // --- authored ---
  engine::Ref<engine::SpriteRenderer> frameRenderer;
  // One picture per lens count, blurriest first.
  std::vector<std::shared_ptr<engine::Sprite>> frameSprites;
  std::vector<engine::Ref<IObjectHolder>> lensHolders;
  engine::Ref<IOChair> chair;
  engine::Ref<engine::Animator> frameAnimator;

  // --- state ---
  engine::Ref<CharacterBehaviour> _character;
  int _currentFrame = 0;

  int LensesInPlace() const { return _currentFrame; }

  void Init() override;
  void ApplyChange(int change);
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Hospital
