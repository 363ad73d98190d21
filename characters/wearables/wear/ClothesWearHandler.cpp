/*
 * Takes a clothes slot from a saved GUID to a live outfit on the limbs. Load only leaves an asset
 * pending; Init makes it live and hands it to Apply, which gives the limb renderers their sprites
 * and lets go of an old live outfit. A pending item is not dropped or taken off, only replaced.
 * Load and Init both call FallBack, so an empty slot ends in the no-clothes outfit or, failing
 * that, in an exception from Init.
 */
#include "characters/wearables/wear/ClothesWearHandler.h"

#include <stdexcept>

#include "foundation/assets/AssetLoader.h"
#include "foundation/sound/SoundManager.h"
#include "characters/palette/CharacterPalette.h"
#include "characters/ICharacterPaletteHost.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"

namespace Game::inline Characters {

namespace {
bool Playing(const PaletteObject* owner) {
  Core::InteractiveSystem* room = owner ? owner->ISystem() : nullptr;
  return room && !room->IsCreateMode();
}
}  // namespace

void ClothesWearHandler::FallBack() {
  EnsureDefault();
  // An item whose parts this slot cannot read counts as nothing to wear.
  if (current && PartsOf(current.get())) return;
  IOSimple* none = AssetLoader::LoadAssetByPath<IOSimple>(NoClothesPath());
  SetPending(none && PartsOf(none) ? none : nullptr);
}

void ClothesWearHandler::Init(PaletteObject* owner) {
  // Already wearing a live outfit (set up in an earlier room): it joins this one.
  if (current && !IsPending()) return ReInit(owner);
  character = owner;
  FallBack();
  if (!current) {
    const std::string message = std::string(MissingMessage()) + (owner ? owner->GetName() : std::string("?"));
    engine::Log::Error(message);
    throw std::runtime_error(message);
  }
  IOSimple* garment = MakeLive(current.get());
  // Emptied before Apply: once the pending mark is gone, an asset left here would pass for an old
  // live outfit and be let go.
  current = nullptr;
  ClearPending();
  if (!garment) throw std::runtime_error(std::string(MissingMessage()) + owner->GetName());
  garment->SetISystem(owner ? owner->ISystem() : nullptr);
  Apply(garment, false);
}

bool ClothesWearHandler::Apply(IOSimple* garment, bool playVfx) {
  if (!garment) return false;
  bodyWearToBeApplied = garment;
  PaletteObject* owner = character.get();
  const engine::Vector3 at = owner ? owner->Position() : garment->Position();
  // Putting the worn outfit on again must not drop it, and a pending one is not yet live, so there
  // is nothing to drop.
  if (IOSimple* old = current.get(); old && old != garment && !IsPending()) {
    current = nullptr;
    LetGo(old, at, true);
  }
  if (Playing(owner)) {
    if (playVfx) PlaySwitchEffect();
    if (SoundManager* audio = garment->ISystem() ? garment->ISystem()->Audio() : nullptr)
      audio->PlayOneShot(applySound, 1);
  }
  // An item without parts is still kept, but the limbs go on showing the earlier look.
  if (const GarmentSprites* parts = PartsOf(garment)) renderers.Show(*parts, Fit());
  Keep(garment);
  bodyWearToBeApplied = nullptr;
  return true;
}

IOSimple* ClothesWearHandler::TakeOff() {
  IOSimple* old = current.get();
  if (!old || IsPending()) return nullptr;
  current = nullptr;
  old->gameObject()->SetActive(true);
  old->SetParent(nullptr, nullptr);
  return old;
}

void ClothesWearHandler::PlaySwitchEffect() const {
  PaletteObject* owner = character.get();
  Core::InteractiveSystem* room = owner ? owner->ISystem() : nullptr;
  auto* host = room ? dynamic_cast<ICharacterPaletteHost*>(room->GameplayHandler()) : nullptr;
  CharacterPalette* palette = host ? host->ScenePalette() : nullptr;
  if (!palette || palette->bodyWearSwitchVfx.empty()) return;
  engine::SceneObject* tpl = AssetLoader::LoadTemplateByPath(palette->bodyWearSwitchVfx);
  if (!tpl) return;
  engine::SceneObject* vfx = engine::Instantiate(tpl, nullptr);
  vfx->SetActive(true);
  // A wearer at (4, 2, 0) gets the effect at (4, 3, -0.75).
  vfx->transform()->SetPosition(owner->Position() + kVfxOffset);
  vfx->transform()->SetRotation(engine::Quaternion::identity());
  engine::Destroy(vfx, kVfxLifetime);
}

nlohmann::json ClothesWearHandler::ToJSON() {
  EnsureDefault();
  IOSimple* item = current.get();
  if (!item) return nlohmann::json::object();
  return nlohmann::json{{"guid", item->PreferredGuid()}};
}

void ClothesWearHandler::Load(const nlohmann::json& record) {
  std::string guid;
  if (!ReadGuid(record, guid)) return;
  // Settled first, so that the returns below for an empty or "none" GUID leave the fallback in the
  // slot.
  FallBack();
  if (Holds(guid)) return;
  if (guid.empty() || guid == "none") return;
  IOSimple* loaded = LoadGarment(guid);
  if (!loaded) engine::Log::Warning("Clothes " + guid + " not found; the no-clothes outfit is worn");
  // A null goes through as well; Init calls FallBack again and looks for the no-clothes outfit if
  // the slot is empty.
  SetPending(loaded);
}

void ClothesWearHandler::SerializeFields(engine::Fields& f) {
  SpriteCopyWearHandler::SerializeFields(f);
  f("applySound", applySound);
  renderers.SerializeFields(f);
}

}  // namespace Game::Characters
