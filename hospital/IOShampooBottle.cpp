/*
 * Lets a dragged bottle feed a liquid effect on a pet. Hover entry tips the bottle and finds or
 * makes the effect, kept in _liquidEffectHandler; hover exit uses that reference to stop the
 * effect and stand the bottle up. With onReleaseBackToPos and a holder set, dragging is held
 * within a radius of the holder, and both the release and a check in IUpdate send the bottle back.
 */
#include "hospital/IOShampooBottle.h"

#include <cmath>

#include "characters/PetBehaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"
#include "engine/tween/TweenShortcuts.h"
#include "foundation/assets/AssetLoader.h"
#include "hospital/IEBathTub.h"
#include "hospital/IOLiquidEffectHandler.h"
#include "hospital/IORackTool.h"

namespace Game::inline Hospital {

// Reads the type from the loaded prefab without creating an effect, so an existing one of the same
// kind can be looked for first. An empty GUID, or an asset that is not an effect handler, counts
// as Foam.
LiquidEffectType IOShampooBottle::TemplateEffectType() const {
  if (liquidEffectHandlerPrefab.empty()) return LiquidEffectType::Foam;
  auto* t = dynamic_cast<IOLiquidEffectHandler*>(AssetLoader::LoadAssetByGUID<Core::IObject>(liquidEffectHandlerPrefab));
  return t ? t->liquidEffectType : LiquidEffectType::Foam;
}

void IOShampooBottle::Init() {
  IOSimple::Init();
  id = Core::ID::SHAMPOOBOTTLE;
  onReleaseFilter.AddInteractors({Core::ID::CHARACTER, Core::ID::PETCHARACTER});
  // Remembered for BackToHolder, which returns the bottle here when the holder does not take it.
  initPos = transform()->position();
}

void IOShampooBottle::OnSelected() {
  IOSimple::OnSelected();
  if (onSelectPlayEffect)
    if (engine::ParticleSystem* drops = dropParticleEffect.get()) drops->Play();
}

// The distance is flat because a carried bottle sits at its own depth, which would distort a 3D
// measure. With moveRadius 7, an offset of (3, 4) is 5 away and in reach, while (6, 6) is about
// 8.5 away and out of it.
bool IOShampooBottle::OutOfReach(engine::Vector3 p) const {
  const Core::IObject* h = holder.get();
  if (!onReleaseBackToPos || !h) return false;
  const engine::Vector3 at = h->transform()->position();
  return std::hypot(p.x - at.x, p.y - at.y) > moveRadius;
}

engine::Vector3 IOShampooBottle::OnPositionUpdate(engine::Vector3 newPosition) {
  if (onReleaseBackToPos)
    if (Core::IObject* h = holder.get()) {
      newPosition = IORackTool::Tethered(newPosition, h->transform()->position(), moveRadius, false);
      // Set after the tether, so the carried depth replaces any z that came out of it.
      newPosition.z = kCarriedDepth;
    }
  return IOSimple::OnPositionUpdate(newPosition);
}

void IOShampooBottle::IUpdate() {
  IOSimple::IUpdate();
  // A selected bottle is already limited by OnPositionUpdate. One without a parent is left alone,
  // which covers a bottle that BackToHolder has detached and sent to initPos.
  if (IsSelected() || !Parent() || Parent() == static_cast<Core::IEntity*>(holder.get())) return;
  if (OutOfReach(transform()->position())) BackToHolder();
}

void IOShampooBottle::BackToHolder() {
  Core::IObject* h = holder.get();
  if (!h) return;
  if (Parent() == static_cast<Core::IEntity*>(h)) return;
  // A rack takes it back; any other anchor, it is carried back to where it stood.
  if (h->OnHandleInteractee(this)) return;
  // Detached before the move, so IUpdate finds no parent and does not send it back again.
  SetParent(nullptr, nullptr);
  MoveTo(initPos);
}

bool IOShampooBottle::OnHoverEnter(Core::IEntity* interactor) {
  auto* pet = dynamic_cast<PetBehaviour*>(interactor);
  if (!pet || interactBy != CharacterType::PetCharacter) return IOSimple::OnHoverEnter(interactor);
  IOLiquidEffectHandler* effect = _liquidEffectHandler.get();
  // An effect this bottle already feeds comes first, then one of the same kind on the pet, and
  // only then is a new one made, so bottles of one kind share an effect.
  if (!effect) effect = IOLiquidEffectHandler::FindOn(pet, TemplateEffectType());
  if (!effect && liquidEffectHandlerPrefab.empty()) {
    // Checked before tipping, so a bottle with nothing to give never stays tipped.
    engine::Log::Warning("No liquidEffectHandlerPrefab assigned on " + GetName() + ".");
    return false;
  }
  engine::DOLocalRotate(transform(), {0, 0, rotateTo}, kTiltSeconds);
  if (engine::ParticleSystem* drops = dropParticleEffect.get()) drops->Play();
  IEBathTub::Shiver(pet);
  if (!effect) {
    effect = IOLiquidEffectHandler::CreateOn(pet, liquidEffectHandlerPrefab);
    if (!effect) return false;
    // Only a new effect is coloured. A single non-zero channel is enough, so opaque black (0, 0,
    // 0, 1) is applied while (0, 0, 0, 0) keeps the template's colour.
    if (liquidColor.r != 0 || liquidColor.g != 0 || liquidColor.b != 0 || liquidColor.a != 0)
      effect->ChangeColor(liquidColor);
  }
  _liquidEffectHandler = effect;
  effect->StartEffect();
  return true;
}

void IOShampooBottle::OnHoverExit(Core::IEntity* interactor) {
  // A stored effect means there is feeding to end, and clearing it makes a second exit skip this
  // block. With onSelectPlayEffect the drops belong to the whole carry, so they run on until
  // OnReleased.
  if (IOLiquidEffectHandler* effect = _liquidEffectHandler.get()) {
    engine::DOLocalRotate(transform(), {0, 0, 0}, kTiltSeconds);
    effect->StopEffect();
    _liquidEffectHandler = nullptr;
    if (!onSelectPlayEffect)
      if (engine::ParticleSystem* drops = dropParticleEffect.get()) drops->Stop();
  }
  IOSimple::OnHoverExit(interactor);
}

void IOShampooBottle::OnReleased() {
  if (engine::ParticleSystem* drops = dropParticleEffect.get()) drops->Stop();
  // This path returns without the base release, so it ends the hover itself; otherwise the effect
  // would keep running after the bottle has gone back.
  if (onReleaseBackToPos && holder.get()) {
    if (Core::IEntity* h = hoverInteractor.get()) {
      OnHoverExit(h);
      hoverInteractor = nullptr;
    }
    BackToHolder();
    return;
  }
  IOSimple::OnReleased();
}

void IOShampooBottle::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f("liquidEffectHandlerPrefab", liquidEffectHandlerPrefab);
  f("rotateTo", rotateTo);
  int by = static_cast<int>(interactBy);
  f("interactBy", by);
  // Numbers other than 0 and 1 become PetCharacter, so 2 and an out-of-range 7 read the same and
  // no invalid enum value is stored.
  if (f.reading()) interactBy = by == 1 ? CharacterType::Character : by == 0 ? CharacterType::None : CharacterType::PetCharacter;
  f.ref("dropParticleEffect", dropParticleEffect);
  f("onReleaseBackToPos", onReleaseBackToPos);
  f("onSelectPlayEffect", onSelectPlayEffect);
  f.ref("holder", holder);
  f("moveRadius", moveRadius);
  f("liquidColor", liquidColor);
}

}  // namespace Game::Hospital
