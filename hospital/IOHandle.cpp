/*
 * Switches two scan pictures according to who lies on a bed, and reports a sonography to a
 * character the tool is held over. The pictures follow the bed's attach and remove signals,
 * subscribed in Init, while the hover check works independently of the bed.
 */
#include "hospital/IOHandle.h"

#include "characters/CharacterBehaviour.h"
#include "characters/PregnantCharacter.h"
#include "characters/ThoughtBehaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Fields.h"
#include "objects/IEBed.h"

namespace Game::inline Hospital {

namespace {
// The depth is set on every call, also when hiding; x and y are kept.
void Show(engine::SceneObject* o, bool on) {
  if (!o) return;
  o->SetActive(on);
  engine::Vector3 p = o->transform()->position();
  p.z = IOHandle::kPictureDepth;
  o->transform()->SetPosition(p);
}
}  // namespace

void IOHandle::Init() {
  IORackTool::Init();
  // Clears what the filter holds after the base Init, so exactly the two kinds added next remain.
  // Doing this before the base call could leave others in it.
  onReleaseFilter.Reset();
  onReleaseFilter.AddInteractors({Core::ID::OBJECTHOLDER, Core::ID::CHARACTER});
  // Hidden before the bed is checked, so a tool without a bed also starts with no picture.
  Show(babyXraySprite.get(), false);
  Show(normalXraySprite.get(), false);
  IEBed* b = bed.get();
  if (!b) return;
  engine::Ref<IOHandle> self(this);
  b->OnCharacterAttached.AddListener([self](Core::IObject* o) {
    if (IOHandle* h = self.get()) h->SetXraySprite(dynamic_cast<CharacterBehaviour*>(o));
  });
  b->OnCharacterRemoved.AddListener([self](Core::IObject* o) {
    if (IOHandle* h = self.get()) h->DisableXraySprite(dynamic_cast<CharacterBehaviour*>(o));
  });
}

// A null character, which is what the failed cast of another object gives, leaves the pictures as
// they are. Otherwise exactly one is turned on.
void IOHandle::SetXraySprite(CharacterBehaviour* c) {
  if (!c) return;
  const bool pregnant = dynamic_cast<PregnantCharacter*>(c) != nullptr;
  Show(babyXraySprite.get(), pregnant);
  Show(normalXraySprite.get(), !pregnant);
}

void IOHandle::DisableXraySprite(CharacterBehaviour*) {
  Show(babyXraySprite.get(), false);
  Show(normalXraySprite.get(), false);
}

// Characters are handled here and accepted even when they have no thought; everything else goes to
// the base class.
bool IOHandle::OnHoverEnter(Core::IEntity* interactor) {
  auto* c = dynamic_cast<CharacterBehaviour*>(interactor);
  if (!c) return IORackTool::OnHoverEnter(interactor);
  if (ThoughtBehaviour* t = c->thought.get()) t->CheckThought(Thought::Sonography);
  return true;
}

void IOHandle::SerializeFields(engine::Fields& f) {
  IORackTool::SerializeFields(f);
  f.ref("bed", bed);
  f.ref("babyXraySprite", babyXraySprite);
  f.ref("normalXraySprite", normalXraySprite);
}

}  // namespace Game::Hospital
