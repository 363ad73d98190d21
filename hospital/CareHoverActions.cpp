/*
 * Implements hover treatments as OnEnter, OnHover and OnExit steps that accept a target by its
 * type, by overlap with an eye, or by the tool's own state. Timed tools add up frame time in
 * OnHover, whereas the dental tool finishes in OnExit. The dental, eye drop and pliers actions
 * report success through Complete, which finds the adult behind the touched part and checks off
 * the matching thought. Init hooks the tool's select and release signals where its collider or
 * picture changes while it is carried.
 */
#include "hospital/CareHoverActions.h"

#include <cstdio>

#include "characters/CharacterBehaviour.h"
#include "characters/CharacterHead.h"
#include "characters/CharacterMouth.h"
#include "characters/CharacterPart.h"
#include "characters/ThoughtBehaviour.h"
#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "library/Collider2DExtension.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Text.h"
#include "hospital/IOHover.h"

namespace Game::inline Hospital {

// Copies shapes into the collider used for interaction, just before select and just before
// release, so the tool itself keeps the same collider object. When the collider to copy from is
// missing, the current shape stays. The listeners hold Refs because the tool or the hover collider
// may be gone when a signal fires.
void SwapColliderWhileCarried(IOHover* tool, engine::Ref<engine::BoxCollider2D> hoverCollider) {
  if (!tool) return;
  engine::Ref<IOHover> self(tool);
  tool->OnBeforeEntitySelect.AddListener([self, hoverCollider](Core::IEntity*) {
    IOHover* t = self.get();
    if (t && hoverCollider) Library::Collider2DExtension::CopyFrom(t->InteracteeCollider(), hoverCollider.get());
  });
  tool->OnBeforeEntityReleased.AddListener([self] {
    IOHover* t = self.get();
    if (t && t->MainCollider()) Library::Collider2DExtension::CopyFrom(t->InteracteeCollider(), t->MainCollider());
  });
}

// A body part is resolved through its character, and anything else is tried as the adult itself. A
// null part, or a character of another type, gives null.
CharacterBehaviour* OwnerAdult(Core::IEntity* part) {
  if (auto* p = dynamic_cast<CharacterPart*>(part)) return dynamic_cast<CharacterBehaviour*>(p->Character());
  return dynamic_cast<CharacterBehaviour*>(part);
}

namespace {
// A missing adult or one without a thought bubble is passed over quietly, so callers need not
// check.
void Complete(Core::IEntity* part, Thought thought) {
  CharacterBehaviour* ch = OwnerAdult(part);
  if (ThoughtBehaviour* t = ch ? ch->thought.get() : nullptr) t->CheckThought(thought);
}
}  // namespace

// --- dental tool ------------------------------------------------------------------------

void DentalToolHoverAction::Init(Core::InteractiveSystem* system, IOHover* hoverObject) {
  HoverAction::Init(system, hoverObject);
  SwapColliderWhileCarried(hoverObject, hoverCollider);
}

bool DentalToolHoverAction::OnEnter(Core::IObject* interactee, Core::IEntity* interactor) {
  auto* mouth = dynamic_cast<CharacterMouth*>(interactor);
  if (!mouth) return false;
  mouth->OpenMouth(interactee);
  return true;
}

bool DentalToolHoverAction::OnHover(Core::IObject*, Core::IEntity* interactor) {
  return dynamic_cast<CharacterMouth*>(interactor) != nullptr;
}

void DentalToolHoverAction::OnExit(Core::IObject* interactee, Core::IEntity* interactor) {
  auto* mouth = dynamic_cast<CharacterMouth*>(interactor);
  if (!mouth) return;
  mouth->CloseMouth(interactee);
  // The check-up counts when the tool leaves the mouth, however short the visit was.
  Complete(mouth, Thought::DentalCheckup);
}

void DentalToolHoverAction::SerializeFields(engine::Fields& f) {
  HoverAction::SerializeFields(f);
  f.ref("hoverCollider", hoverCollider);
}

// --- eye drops --------------------------------------------------------------------------

void EyeDropHoverAction::Init(Core::InteractiveSystem* system, IOHover* hoverObject) {
  HoverAction::Init(system, hoverObject);
  _dropTimer = 0;
  SwapColliderWhileCarried(hoverObject, hoverCollider);
}

// Being over the character is not enough: the tool's interaction collider must overlap the eye
// collider. If either collider is missing the answer is false, which also spares OnEnter a null
// check on interactee.
bool EyeDropHoverAction::OverEye(Core::IObject* interactee, Core::IEntity* interactor) const {
  auto* ch = dynamic_cast<CharacterBehaviour*>(interactor);
  if (!ch || !ch->eyeCollider || !interactee || !interactee->InteracteeCollider()) return false;
  return Library::Collider2DExtension::IsOverlapping(ch->eyeCollider.get(), interactee->InteracteeCollider());
}

bool EyeDropHoverAction::OnEnter(Core::IObject* interactee, Core::IEntity* interactor) {
  if (!OverEye(interactee, interactor)) return false;
  interactee->SetLocalRotationLerped(engine::Quaternion::Euler(0, 0, rotateTo));
  if (engine::ParticleSystem* fx = dropParticle.get()) fx->Play();
  _dropTimer = 0;
  return true;
}

bool EyeDropHoverAction::OnHover(Core::IObject* interactee, Core::IEntity* interactor) {
  if (!OverEye(interactee, interactor)) return false;
  // Frames of 0.5 s reach the 2 s mark on the fourth call. The timer is not restarted there, so
  // Complete runs again on each further frame over the eye, until OnExit or a new OnEnter sets it
  // to 0.
  _dropTimer += engine::Time::deltaTime();
  if (_dropTimer >= kCureSeconds) Complete(interactor, Thought::EyeDrop);
  return true;
}

void EyeDropHoverAction::OnExit(Core::IObject* interactee, Core::IEntity*) {
  if (interactee) interactee->SetLocalRotationLerped(engine::Quaternion::identity());
  if (engine::ParticleSystem* fx = dropParticle.get()) fx->Stop();
  _dropTimer = 0;
}

void EyeDropHoverAction::SerializeFields(engine::Fields& f) {
  HoverAction::SerializeFields(f);
  f("rotateTo", rotateTo);
  f.ref("dropParticle", dropParticle);
  f.ref("hoverCollider", hoverCollider);
}

// --- tooth pliers -----------------------------------------------------------------------

bool TeethRemoveHoverAction::CanPull(Core::IEntity* interactor) const {
  // The last pulled tooth works as a lock: while _spawnTeeth still finds it, both OnEnter and
  // OnHover refuse. A null interactor fails the cast, so callers may use the pointer after a true
  // result.
  return !_spawnTeeth.get() && dynamic_cast<CharacterMouth*>(interactor) != nullptr;
}

bool TeethRemoveHoverAction::OnEnter(Core::IObject*, Core::IEntity* interactor) {
  if (!CanPull(interactor)) return false;
  _hoverTime = 0;
  return true;
}

bool TeethRemoveHoverAction::OnHover(Core::IObject*, Core::IEntity* interactor) {
  if (!CanPull(interactor)) return false;
  _hoverTime += engine::Time::deltaTime();
  // Exactly 3 s is not yet enough. Once RemoveTeeth has made a tooth, CanPull turns false on the
  // next frame, so one hold does not pull a second.
  if (_hoverTime > kPullSeconds) {
    RemoveTeeth(interactor->transform()->position());
    Complete(interactor, Thought::TeethRemoval);
  }
  return true;
}

void TeethRemoveHoverAction::OnExit(Core::IObject*, Core::IEntity*) { _hoverTime = 0; }

void TeethRemoveHoverAction::RemoveTeeth(engine::Vector3 position) {
  if (!teeth) return;
  engine::SceneObject* o = engine::Instantiate(*teeth, transform());
  // A prefab without an IObject cannot be handled as an item, so its copy is destroyed rather than
  // left on the tool.
  auto* tooth = o ? o->GetComponent<Core::IObject>() : nullptr;
  if (!tooth) {
    if (o) engine::Destroy(o);
    return;
  }
  _spawnTeeth = tooth;
  engine::Transform* t = o->transform();
  // The tooth starts at the mouth in world space with no width or height, then moves to
  // spawnPosition, which is local to this action's transform, while growing to full size in the
  // same 0.5 s.
  t->SetPosition(position);
  t->SetRotation(engine::Quaternion::identity());
  t->SetLocalScale({0, 0, 1});
  engine::DOLocalMove(t, spawnPosition, kGrowSeconds);
  // The tween ends half a second later, when tooth, tool or room may no longer exist, hence the
  // Refs. The tooth gets its interactive system and its parent entity after it has finished
  // growing.
  engine::Ref<Core::IObject> ref(tooth);
  engine::Ref<IOHover> tool(hoverEntity.get());
  engine::Ref<Core::InteractiveSystem> room(iSystem.get());
  engine::DOScale(t, 1.0f, kGrowSeconds)->OnComplete([ref, tool, room] {
    Core::IObject* pulled = ref.get();
    if (!pulled) return;
    pulled->SetISystem(room.get());
    if (IOHover* h = tool.get()) pulled->SetParent(h, h->transform());
  });
}

void TeethRemoveHoverAction::SerializeFields(engine::Fields& f) {
  HoverAction::SerializeFields(f);
  f.asset("teeth", teeth);
  f("spawnPosition", spawnPosition);
}

// --- thermometer ------------------------------------------------------------------------

void ThermometerHoverAction::Init(Core::InteractiveSystem* system, IOHover* hoverObject) {
  HoverAction::Init(system, hoverObject);
  if (hoverObject) {
    engine::Ref<ThermometerHoverAction> self(this);
    hoverObject->OnAfterEntitySelect.AddListener([self] {
      if (auto* a = self.get()) a->ShowSprite(a->selectedSprite);
    });
    hoverObject->OnAfterEntityReleased.AddListener([self](Core::IEntity*) {
      if (auto* a = self.get()) a->ShowSprite(a->unselectedSprite);
    });
  }
  // Runs without a tool as well, so the display starts blank and with the resting picture in
  // either case.
  ShowSprite(unselectedSprite);
  Show("");
}

void ThermometerHoverAction::ShowSprite(const std::shared_ptr<engine::Sprite>& s) {
  // With no sprite assigned the renderer keeps the picture it has.
  if (engine::SpriteRenderer* r = spriteRenderer.get(); r && s) r->SetSprite(s);
}

void ThermometerHoverAction::Show(const std::string& text) {
  reading_ = text;
  // Empty text hides the whole display node, so Show("") is how the reading is switched off.
  if (engine::SceneObject* node = temperatureTextSceneNode.get()) node->SetActive(!text.empty());
  if (engine::Text* t = temperatureText.get()) t->SetText(text);
}

bool ThermometerHoverAction::OnEnter(Core::IObject*, Core::IEntity* interactor) {
  auto* head = dynamic_cast<CharacterHead*>(interactor);
  if (!head) return false;
  CharacterBehaviour* ch = OwnerAdult(head);
  // The two ranges do not meet: a sick adult reads 99.1 to 105.9, others 97.1 to 98.9. A head
  // whose adult cannot be found counts as healthy. The value is drawn once here and OnHover leaves
  // it alone, so the number holds still during a hover; 98.64 shows as "98.6".
  const bool complaint = ch && ch->IsSick();
  const float value = complaint ? engine::Random::Range(99.1f, 105.9f) : engine::Random::Range(97.1f, 98.9f);
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
  Show(text);
  return true;
}

bool ThermometerHoverAction::OnHover(Core::IObject*, Core::IEntity* interactor) {
  return dynamic_cast<CharacterHead*>(interactor) != nullptr;
}

void ThermometerHoverAction::OnExit(Core::IObject*, Core::IEntity*) { Show(""); }

void ThermometerHoverAction::SerializeFields(engine::Fields& f) {
  HoverAction::SerializeFields(f);
  f.asset("selectedSprite", selectedSprite);
  f.asset("unselectedSprite", unselectedSprite);
  f.ref("spriteRenderer", spriteRenderer);
  f.ref("temperatureTextSceneNode", temperatureTextSceneNode);
  f.ref("temperatureText", temperatureText);
}

// --- tattoo remover ---------------------------------------------------------------------

bool TattooRemoveHoverAction::OnEnter(Core::IObject*, Core::IEntity* interactor) {
  auto* head = dynamic_cast<CharacterHead*>(interactor);
  if (!head) return false;
  CharacterBehaviour* ch = OwnerAdult(head);
  // One foam at a time. Without a prefab or an adult the hover is still accepted, just with no
  // foam.
  if (!_spawnedParticles.get() && foamVfx && ch) {
    auto& tattoo = ch->skinData.faceTattoHandler.renderers;
    auto& eyes = ch->skinData.eyeHandler.renderers;
    // The foam hangs under the tattoo's renderer but is placed at the eyes; the head stands in for
    // whichever of the two is missing.
    engine::Transform* under = !tattoo.empty() && tattoo.front() ? tattoo.front()->transform() : head->transform();
    const engine::Vector3 at = !eyes.empty() && eyes.front() ? eyes.front()->transform()->position() : head->transform()->position();
    if (engine::SceneObject* foam = engine::Instantiate(*foamVfx, under)) {
      foam->transform()->SetPosition(at);
      foam->transform()->SetRotation(engine::Quaternion::identity());
      _spawnedParticles = foam;
    }
  }
  return true;
}

bool TattooRemoveHoverAction::OnHover(Core::IObject*, Core::IEntity* interactor) {
  auto* head = dynamic_cast<CharacterHead*>(interactor);
  if (!head) return false;
  // Counts down just while the tool is over a head and keeps its value between visits: from 2, a
  // visit of 1.5 s leaves 0.5 for the next one. Below zero it stays there, so a later tattoo goes
  // on the first hover frame.
  _interval -= engine::Time::deltaTime();
  if (_interval < 0)
    if (CharacterBehaviour* ch = OwnerAdult(head)) {
      auto& handler = ch->skinData.faceTattoHandler;
      // This is reached on each frame once the count has run out, so a face without a tattoo
      // sprite is skipped instead of being applied again.
      const bool shown = !handler.renderers.empty() && handler.renderers.front() && handler.renderers.front()->sprite();
      // Through the handler, so the character's record forgets the tattoo too.
      if (shown) handler.Apply("none");
    }
  return true;
}

void TattooRemoveHoverAction::OnExit(Core::IObject*, Core::IEntity*) {
  if (engine::SceneObject* foam = _spawnedParticles.get()) engine::Destroy(foam);
  // Cleared at once so that the next OnEnter can make new foam.
  _spawnedParticles = nullptr;
}

void TattooRemoveHoverAction::SerializeFields(engine::Fields& f) {
  HoverAction::SerializeFields(f);
  f.asset("foamVfx", foamVfx);
  f("_interval", _interval);
  f.ref("hoverCollider", hoverCollider);
}

}  // namespace Game::Hospital
