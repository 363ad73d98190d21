/*
 * Turns the display on and off with the standing surface's events and prints sheets while it is
 * on. A tap and the "OnButtonPress" message both lead to OnButtonPress, which copies the template,
 * adopts the copy and slides it between two points. _child marks the machine as occupied from the
 * print until OnChildRemoved sees that same sheet leave.
 */
#include "hospital/IOXRayMachine.h"

#include "core/InteractiveSystem.h"
#include "core/surfaces/IECounterStandingSurface.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "foundation/assets/AssetLoader.h"
#include "foundation/sound/SoundManager.h"
#include "props/mechanics/ClampedDraggableObject.h"

namespace Game::inline Hospital {

void IOXRayMachine::Init() {
  Core::IObject::Init();
  if (Core::IECounterStandingSurface* s = standingSurface.get()) {
    engine::Ref<IOXRayMachine> self(this);
    s->OnCharacterAttached.AddListener([self](Core::IObject*) {
      if (self) self->TurnOn(true);
    });
    s->OnCharacterRemoved.AddListener([self](Core::IObject* o) {
      if (self && o) self->TurnOn(false);
    });
  }
  TurnOn(false);
}

void IOXRayMachine::TurnOn(bool on) {
  _isMachineOn = on;
  if (engine::SceneObject* d = xRayDisplay.get()) d->SetActive(on);
}

bool IOXRayMachine::OnTap(engine::Vector2, int) {
  OnButtonPress();
  return true;
}

// Besides the copy itself, this places the picture inside the sheet, at xrayRenderer's position
// minus the camera's: a renderer at (5, 2) and a camera at (4, 2) give a local offset of (1, 0).
void IOXRayMachine::OnButtonPress() {
  if (!_isMachineOn || _child) return;
  auto* tpl = xRayPrefab.empty() ? nullptr : AssetLoader::LoadAssetByGUID<Core::IObject>(xRayPrefab);
  engine::SceneObject* at = slot.get();
  // Checked before anything is created, so a failed print leaves no half-made sheet and the
  // machine stays free to try again.
  if (!tpl || !at) {
    engine::Log::Warning(GetName() + ": no sheet \"" + xRayPrefab + "\" or no slot");
    return;
  }
  engine::SceneObject* copy = engine::Instantiate(tpl->gameObject(), at->transform());
  copy->SetActive(true);
  auto* sheet = copy->GetComponent<Core::IObject>();
  copy->transform()->SetPosition(at->transform()->position());
  sheet->SetParent(this, at->transform());
  // Reset after SetParent, because a local rotation is relative to the parent it is set under.
  copy->transform()->SetLocalRotation(engine::Quaternion::identity());
  // Set before the slide starts, so another tap during the move prints nothing.
  _child = sheet;
  if (Core::InteractiveSystem* room = ISystem())
    if (SoundManager* audio = room->Audio(); audio && !sound.empty()) audio->PlayOneShot(sound, 1.0f);
  // The sheet shows the part of the room the cabinet's camera looks at.
  if (engine::Transform* picture = copy->transform()->Find(kSheetPictureName))
    if (xrayRenderer && cameraSceneNode)
      picture->SetLocalPosition(xrayRenderer->transform()->position() - cameraSceneNode->transform()->position());
  engine::Transform* t = copy->transform();
  // Replaces the slot position set above. Both ends are turned into world points here, so a
  // machine moved during the slide does not carry the target along.
  t->SetPosition(transform()->TransformPoint(startPoint));
  sheet->SetISystem(ISystem());
  engine::Ref<Core::IObject> made(sheet);
  engine::Ref<IOXRayMachine> self(this);
  engine::DOMove(t, transform()->TransformPoint(endPoint), lerpTime)
      ->SetEase(easeType)
      ->SetLink(copy)
      ->OnComplete([made, self] {
        if (made && self) made->SetISystem(self->ISystem());
      });
}

void IOXRayMachine::OnChildRemoved(Core::IEntity* child) {
  // Another child leaving must not free the machine while its sheet is still in place.
  if (!child || child != _child.get()) return;
  engine::Transform* t = child->transform();
  t->SetLocalRotation(engine::Quaternion::identity());
  t->SetLocalScale({1, 1, 1});
  _child = nullptr;
}

bool IOXRayMachine::ReceiveMessage(const std::string& method, const engine::MessageArg& arg) {
  if (method != "OnButtonPress") return Core::IObject::ReceiveMessage(method, arg);
  OnButtonPress();
  return true;
}

void IOXRayMachine::SerializeFields(engine::Fields& f) {
  Core::IObject::SerializeFields(f);
  f.ref("standingSurface", standingSurface);
  f.ref("xRayDisplay", xRayDisplay);
  f.ref("slot", slot);
  f.ref("cameraSceneNode", cameraSceneNode);
  f.ref("xrayRenderer", xrayRenderer);
  f("xRayPrefab", xRayPrefab);
  f.ref("draggableObject", draggableObject);
  f("lerpTime", lerpTime);
  f("startPoint", startPoint);
  f("endPoint", endPoint);
  // The ease is stored by name. When reading, the name is filled in first and then turned back
  // into the value, with InBack as the fallback.
  std::string ease = engine::EaseName(easeType);
  f("easeType", ease);
  if (f.reading()) easeType = engine::EaseFromName(ease, engine::Ease::InBack);
  f("sound", sound);
}

}  // namespace Game::Hospital
