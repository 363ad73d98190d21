/*
 * Makes pending shoes live and copies their pictures onto the wearer's foot and sock renderers.
 * Init and ApplyFootwear both empty the slot before they hand a live pair to Apply, which parts
 * with any other live pair still worn, shows the new one and records it through Keep. While
 * IsPending holds, current is only the source for MakeLive, so it is not dropped, destroyed or
 * hidden like a worn pair.
 */
#include "characters/wearables/wear/FootWearHandler.h"

#include "foundation/assets/AssetLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "characters/wearables/wear/FootWear.h"

namespace Game::inline Characters {

void FootWearHandler::Init(PaletteObject* owner) {
  // A pair that is already live needs no second copy and only goes through ReInit.
  if (current && !IsPending()) return ReInit(owner);
  character = owner;
  EnsureDefault();
  if (!IsPending()) return;
  IOSimple* shoes = MakeLive(current.get());
  // Emptied along with the pending mark, or Apply would take the source for an old live pair and
  // let it go.
  current = nullptr;
  ClearPending();
  if (!shoes) return;
  shoes->SetISystem(owner ? owner->ISystem() : nullptr);
  if (engine::SpriteRenderer* foot = Anchor()) shoes->SetPosition(foot->transform()->position());
  Apply(shoes, false);
}

bool FootWearHandler::Apply(IOSimple* shoes, bool destroyCurrent) {
  if (!shoes) return false;
  if (IOSimple* old = current.get(); old && old != shoes && !IsPending()) {
    // With the slot already empty, an OnRemoveExternally call for the old pair returns without
    // touching its drawing order.
    current = nullptr;
    if (destroyCurrent) {
      engine::Destroy(old->gameObject());
    } else {
      PaletteObject* owner = character.get();
      LetGo(old, owner ? owner->Position() : old->Position(), false);
    }
  }
  if (!ShowShoes(shoes)) {
    engine::Log::Error(shoes->GetName() + ": the shoes have no picture to show; the feet are left bare");
    ShowBare();
  }
  Keep(shoes);
  return true;
}

bool FootWearHandler::ShowShoes(IOSimple* shoes) {
  auto* pair = dynamic_cast<FootWear*>(shoes);
  engine::SpriteRenderer* foot = pair ? pair->RFoot.get() : nullptr;
  if (!foot) return false;
  Show(RFoot, foot->sprite());
  Show(LFoot, foot->sprite());
  engine::SpriteRenderer* sock = pair->rSocks.get();
  // Shoes without a sock clear both sock renderers, so the last pair's socks do not stay visible.
  Show(rSocks, sock ? sock->sprite() : nullptr);
  Show(lSocks, sock ? sock->sprite() : nullptr);
  return true;
}

void FootWearHandler::ShowBare() {
  for (auto* r : {&RFoot, &LFoot, &rSocks, &lSocks}) Show(*r, nullptr);
}

IOSimple* FootWearHandler::LoadShoes(const std::string& guid) const { return AssetLoader::LoadAssetByGUID<FootWear>(guid); }

void FootWearHandler::OnRemoveExternally(IOSimple* shoes) {
  if (!shoes || current.get() != shoes) return;
  for (engine::SpriteRenderer* r : shoes->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
    r->SetSortingOrder(0);
  current = nullptr;
}

void FootWearHandler::ApplyFootwear(const std::string& footWearGuid) {
  // Pending shoes of the same GUID count as worn too, and stay pending until Init makes them live.
  if (IOSimple* worn = current.get(); worn && worn->PrefabGuid() == footWearGuid) return;
  if (IOSimple* worn = current.get(); worn && !IsPending()) {
    worn->SetParent(nullptr, nullptr);
    worn->gameObject()->SetActive(false);
  }
  current = nullptr;
  ClearPending();
  IOSimple* tpl = LoadShoes(footWearGuid);
  IOSimple* shoes = MakeLive(tpl);
  if (!shoes) return;
  PaletteObject* owner = character.get();
  shoes->SetISystem(owner ? owner->ISystem() : nullptr);
  shoes->SetParent(owner, nullptr);
  Apply(shoes, false);
}

void FootWearHandler::SerializeFields(engine::Fields& f) {
  SpriteCopyWearHandler::SerializeFields(f);
  f.ref("RFoot", RFoot);
  f.ref("LFoot", LFoot);
  f.ref("lSocks", lSocks);
  f.ref("rSocks", rSocks);
}

}  // namespace Game::Characters
