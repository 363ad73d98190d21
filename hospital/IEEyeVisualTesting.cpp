/*
 * Shows a test picture that follows how many lens holders are filled while the chair is taken.
 * Init subscribes to the holders and the chair; holder events move the count by one, and
 * ApplyChange turns the count into a sprite. Reaching the last sprite checks the seated patient's
 * eye-testing thought.
 */
#include "hospital/IEEyeVisualTesting.h"

#include "characters/CharacterBehaviour.h"
#include "characters/ThoughtBehaviour.h"
#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "hospital/IObjectHolder.h"
#include "objects/IOChair.h"

namespace Game::inline Hospital {

void IEEyeVisualTesting::Init() {
  engine::Ref<IEEyeVisualTesting> self(this);
  for (auto& h : lensHolders)
    if (IObjectHolder* holder = h.get()) {
      holder->OnCharacterAttached.AddListener([self](Core::IObject*) {
        if (self) self->ApplyChange(1);
      });
      holder->OnCharacterRemoved.AddListener([self](Core::IObject* o) {
        if (self && o) self->ApplyChange(-1);
      });
    }
  if (IOChair* c = chair.get()) {
    c->OnObjectAdded.AddListener([self](Core::IObject* o) {
      auto* patient = dynamic_cast<CharacterBehaviour*>(o);
      if (!self || !patient) return;
      self->_character = patient;
      // A change of 0 keeps the count but refreshes the picture for lenses put in before the
      // patient sat down.
      self->ApplyChange(0);
      if (engine::Animator* a = self->frameAnimator.get()) a->Play("anim1");
    });
    c->OnObjectRemoved.AddListener([self](Core::IObject* o) {
      // Only the tracked patient's leaving resets the frame; other objects removed from the chair
      // are ignored.
      if (!self || !o || o != self->_character.get()) return;
      if (engine::SpriteRenderer* r = self->frameRenderer.get(); r && !self->frameSprites.empty())
        r->SetSprite(self->frameSprites.back());
      if (engine::Animator* a = self->frameAnimator.get()) a->Play("anim0");
      self->_character = nullptr;
    });
  }
  // Lenses a restored room put back before this ran count too.
  _currentFrame = 0;
  for (auto& h : lensHolders)
    if (IObjectHolder* holder = h.get(); holder && holder->IsObjectPresent()) ++_currentFrame;
}

void IEEyeVisualTesting::ApplyChange(int change) {
  // The count moves before the checks below, so lenses handled while the chair is empty are still
  // counted.
  _currentFrame += change;
  const int n = static_cast<int>(frameSprites.size());
  IOChair* c = chair.get();
  if (_currentFrame < 1 || _currentFrame > n || !c || !c->IsOccupied()) return;
  // Counts start at 1 and sprites at 0: with three sprites, two lenses show frameSprites[1] and
  // the third lens completes the test.
  if (engine::SpriteRenderer* r = frameRenderer.get()) r->SetSprite(frameSprites[static_cast<size_t>(_currentFrame - 1)]);
  if (_currentFrame == n)
    if (CharacterBehaviour* patient = _character.get())
      if (ThoughtBehaviour* t = patient->thought.get()) t->CheckThought(Thought::EyeTesting);
}

void IEEyeVisualTesting::SerializeFields(engine::Fields& f) {
  Core::IEntity::SerializeFields(f);
  f.ref("frameRenderer", frameRenderer);
  f.assets("frameSprites", frameSprites);
  f.refs("lensHolders", lensHolders);
  f.ref("chair", chair);
  f.ref("frameAnimator", frameAnimator);
}

}  // namespace Game::Hospital
