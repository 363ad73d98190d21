/*
 * Switches a garment between its folded picture and its held look as it is picked up and let go.
 * OnSelected leads to SetMannequin, which blanks the garment's own renderer, makes and dresses a
 * preview body and gives the touch collider the held shape. OnReleased leads to Fold, which puts
 * the picture and touch shape back and destroys the body, unless isHanged keeps the held look.
 * Subclasses supply the fit and the dressing.
 */
#include "characters/wearables/wear/FoldingGarment.h"

#include "foundation/assets/AssetLoader.h"
#include "foundation/sound/SoundManager.h"
#include "characters/ICharacterPaletteHost.h"
#include "characters/PaletteObject.h"
#include "core/InteractiveSystem.h"
#include "library/Collider2DExtension.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "characters/wearables/wear/Mannequin.h"

namespace Game::inline Characters {


Mannequin* FoldingGarment::PreviewTemplate() const {
  // The room's template, else the packaged one.
  Core::InteractiveSystem* room = ISystem();
  // A missing room and a gameplay handler that is no palette host both leave host null, and the
  // packaged template is used.
  auto* host = room ? dynamic_cast<ICharacterPaletteHost*>(room->GameplayHandler()) : nullptr;
  const bool baby = ForToddlers();
  if (Mannequin* m = host ? host->MannequinTemplate(baby) : nullptr) return m;
  return AssetLoader::LoadAssetByPath<Mannequin>(baby ? Mannequin::kBabyTemplatePath : Mannequin::kAdultTemplatePath);
}

void FoldingGarment::Init() {
  IOStack::Init();
  if (engine::SpriteRenderer* r = Renderer()) r->SetSprite(folded);
}

bool FoldingGarment::OnHandleInteractee(Core::IObject* item) {
  if (isHanged) return false;
  return IOStack::OnHandleInteractee(item);
}

void FoldingGarment::OnSelected() {
  IOStack::OnSelected();
  if (!IsChildStackPresent()) SetMannequin();
}

void FoldingGarment::SetMannequin() {
  if (engine::SpriteRenderer* r = Renderer()) r->SetSprite(nullptr);
  // A garment selected again while its body still exists keeps that body, so no second copy is
  // made.
  if (mannequin) return;
  Mannequin* tpl = PreviewTemplate();
  if (!tpl) {
    engine::Log::Warning(GetName() + ": no preview body to show");
    return;
  }
  engine::SceneObject* copy = engine::Instantiate(tpl->gameObject(), transform());
  copy->SetActive(true);
  copy->transform()->SetLocalPosition({0, 0, 0});
  Mannequin* m = copy->GetComponent<Mannequin>();
  Dress(m);
  mannequin = m;
  TakeHeldShape();
}

void FoldingGarment::TakeHeldShape() {
  // Without an authored held shape the touch area stays as it was.
  if (engine::BoxCollider2D* shape = mannequinCollider.get())
    Library::Collider2DExtension::CopyFrom(TouchCollider(), shape);
}

void FoldingGarment::OnReleased() {
  IOStack::OnReleased();
  if (!isHanged) Fold();
}

void FoldingGarment::Fold() {
  // A garment that shows only an open picture has no mannequin and stops here, so its way back to
  // the folded picture has to call ShowFoldedLook itself.
  if (!mannequin) return;
  ShowFoldedLook();
  if (Mannequin* m = mannequin.get()) engine::Destroy(m->gameObject());
  mannequin = nullptr;
}

void FoldingGarment::ShowOpenLook(const std::shared_ptr<engine::Sprite>& open) {
  if (engine::SpriteRenderer* r = Renderer()) r->SetSprite(open);
  TakeHeldShape();
}

void FoldingGarment::ShowFoldedLook() {
  if (engine::SpriteRenderer* r = Renderer()) r->SetSprite(folded);
  if (engine::BoxCollider2D* main = MainCollider()) Library::Collider2DExtension::CopyFrom(TouchCollider(), main);
}

bool FoldingGarment::OnHandleInteractor(Core::IEntity* interactor) {
  if (!IOStack::OnHandleInteractor(interactor)) return false;
  // Only palette wearers in a room with audio make the sound; the take counts as accepted either
  // way.
  if (auto* wearer = dynamic_cast<PaletteObject*>(interactor)) {
    Core::InteractiveSystem* room = wearer->ISystem();
    if (SoundManager* audio = room ? room->Audio() : nullptr) audio->PlayOneShot(characterHandleAudio, 1);
  }
  return true;
}

void FoldingGarment::SerializeFields(engine::Fields& f) {
  IOStack::SerializeFields(f);
  f("characterHandleAudio", characterHandleAudio);
  f("vfxGuid", vfxGuid);
  f("isHanged", isHanged);
  f.asset("folded", folded);
  f.ref("mannequinCollider", mannequinCollider);
}

}  // namespace Game::Characters
