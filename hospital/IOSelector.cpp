/*
 * Runs two picture carousels and makes an object from the pair of indexes they show. Turn changes
 * an index at once and slides three renderers, whose roles are exchanged when the slide ends. A
 * tap starts InstantiateItem, which reads both indexes, fills the slot and plays the drop. Two
 * things hold back the next making: _isInstantiating until the rest is over, and items until the
 * bottle leaves the slot.
 */
#include "hospital/IOSelector.h"

#include <algorithm>

#include "core/InteractiveSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "foundation/assets/AssetLoader.h"
#include "foundation/sound/SoundManager.h"
#include "hospital/IOInstantiateWithTween.h"

namespace Game::inline Hospital {

namespace {
// C++ gives a negative remainder for a negative index, so n is added before the second modulo: for
// -1 of 3, -1 becomes 2. An empty list gives 0, which callers must not use as an index.
int Wrap(int i, int n) { return n > 0 ? ((i % n) + n) % n : 0; }
engine::Transform* Place(const engine::Ref<engine::SpriteRenderer>& r) { return r ? r->transform() : nullptr; }
}  // namespace

void IOSelector::Show(engine::SpriteRenderer* r, const Carousel& c, int index) {
  const int n = c.Count();
  if (r && n > 0) r->SetSprite(c.sprites[static_cast<size_t>(Wrap(index, n))]);
}

void IOSelector::SetUp(Carousel& c, const char* name) {
  if (c.sprites.size() != c.guids.size())
    engine::Log::Warning(GetName() + ": the " + name + " carousel has " + std::to_string(c.sprites.size()) +
                         " pictures and " + std::to_string(c.guids.size()) + " objects; only " +
                         std::to_string(c.Count()) + " are offered");
  c.state = 0;
  c.moving = false;
  // Index -1 wraps to the last picture. With a single picture all three places show the same one.
  Show(c.prev.get(), c, -1);
  Show(c.chosen.get(), c, 0);
  Show(c.next.get(), c, 1);
  engine::Transform* prev = Place(c.prev);
  engine::Transform* chosen = Place(c.chosen);
  // Measured between the places' own positions, so a scaled carousel turns
  // by exactly one place.
  c.gap = prev && chosen ? chosen->localPosition() - prev->localPosition() : engine::Vector3{};
}

void IOSelector::Init() {
  isStatic = true;
  onReleaseFilter.Reset();
  SetUp(bottles, "bottle");
  SetUp(medicines, "medicine");
}

void IOSelector::Turn(Carousel& c, int state) {
  const int n = c.Count();
  // A turn during a slide is dropped, because the slide's end positions are taken from where the
  // places stand now. Steps other than one either way are refused, as only one neighbour is ready
  // on each side.
  if (c.moving || n == 0 || (state != 1 && state != -1)) return;
  engine::Transform* prev = Place(c.prev);
  engine::Transform* chosen = Place(c.chosen);
  engine::Transform* next = Place(c.next);
  if (!prev || !chosen || !next) return;
  // The choice counts from this moment, before the pictures arrive, so a tap during the slide
  // makes the new one. With three entries, a +1 turn from 0 gives 2, the picture already waiting
  // in prev.
  c.state = Wrap(c.state - state, n);
  c.moving = true;
  // Where the renderer that slides out must reappear: prev's place for +1, next's place for -1. It
  // is read before the tweens start moving them.
  const engine::Vector3 farEnd = state > 0 ? prev->localPosition() : next->localPosition();
  const engine::Vector3 step = c.gap * static_cast<float>(state);
  engine::DOLocalMove(prev, prev->localPosition() + step, kTurnSeconds)->SetLink(gameObject());
  engine::DOLocalMove(chosen, chosen->localPosition() + step, kTurnSeconds)->SetLink(gameObject());
  engine::Ref<IOSelector> self(this);
  // The carousel is a member of this selector, so the pointer is good for as long as self is; the
  // callback tests self before using it.
  Carousel* carousel = &c;
  engine::DOLocalMove(next, next->localPosition() + step, kTurnSeconds)
      ->SetLink(gameObject())
      ->OnComplete([self, carousel, state, farEnd] {
        if (!self) return;
        Carousel& k = *carousel;
        k.moving = false;
        // Copies are taken first because the three roles are exchanged in a ring. For +1 the old
        // prev is now in the middle, the old chosen is at next, and the old next has slid out and
        // becomes prev.
        engine::Ref<engine::SpriteRenderer> p = k.prev, ch = k.chosen, nx = k.next;
        if (state > 0) {
          k.prev = nx;
          k.chosen = p;
          k.next = ch;
          if (engine::Transform* t = Place(k.prev)) t->SetLocalPosition(farEnd);
        } else {
          k.prev = ch;
          k.chosen = nx;
          k.next = p;
          if (engine::Transform* t = Place(k.next)) t->SetLocalPosition(farEnd);
        }
        // Only the outer places get new pictures; the middle one already shows the chosen entry,
        // and the renderer that jumped needs its new neighbour.
        Show(k.prev.get(), k, k.state - 1);
        Show(k.next.get(), k, k.state + 1);
      });
}

bool IOSelector::OnTap(engine::Vector2, int) {
  StartCoroutine(InstantiateItem());
  return true;
}

engine::Routine IOSelector::InstantiateItem() {
  // A repeated tap ends here, while one making is in progress or a bottle still waits in the slot.
  if (_isInstantiating || items) co_return;
  const int bottleCount = bottles.Count(), medicineCount = medicines.Count();
  if (bottleCount == 0 || medicineCount == 0) co_return;
  const std::string& bottleGuid = bottles.guids[static_cast<size_t>(Wrap(bottles.state, bottleCount))];
  const std::string& medicineGuid = medicines.guids[static_cast<size_t>(Wrap(medicines.state, medicineCount))];
  auto* tpl = bottleGuid.empty() ? nullptr : AssetLoader::LoadAssetByGUID<Core::IObject>(bottleGuid);
  if (!tpl) {
    engine::Log::Warning(GetName() + ": no bottle \"" + bottleGuid + "\"");
    co_return;
  }
  // Set only once the template is found, so a failed lookup leaves the selector ready, and before
  // the first wait, so a second tap cannot slip in.
  _isInstantiating = true;
  // Without a slot the bottle is made at the selector itself.
  engine::Transform* at = slot ? slot->transform() : transform();
  engine::SceneObject* copy = engine::Instantiate(tpl->gameObject(), at);
  copy->SetActive(true);
  auto* bottle = copy->GetComponent<Core::IObject>();
  copy->transform()->SetPosition(at->position());
  copy->transform()->SetRotation(engine::Quaternion::identity());
  bottle->SetParent(this, at);
  // The bottle learns what it dispenses.
  if (auto* box = dynamic_cast<IOInstantiateWithTween*>(bottle)) box->SetItemGuid(medicineGuid);
  else engine::Log::Warning(GetName() + ": \"" + bottleGuid + "\" makes no medicine bottle");
  items = bottle;
  PlayDingSound();
  engine::Ref<IOSelector> self(this);
  if (engine::Transform* m = Place(medicines.chosen)) {
    // The medicine drops first and its completion starts the bottle's drop, after which the
    // animation plays. If the bottle has no place, the animation follows the medicine directly.
    engine::DOLocalMoveY(m, kMedicineDropY, kDropSeconds)->SetLink(gameObject())->OnComplete([self] {
      if (!self) return;
      engine::Transform* b = Place(self->bottles.chosen);
      auto done = [self] {
        if (self && self->animator) self->animator->Play("anim1");
      };
      if (b) engine::DOLocalMoveY(b, kBottleDropY, kDropSeconds)->SetLink(self->gameObject())->OnComplete(done);
      else done();
    });
  }
  // The two drops of 0.5 seconds add up to 1.0; an animator gets half a second more.
  co_await engine::Wait::Seconds(animator ? 1.5f : 1.0f);
  // Both pictures jump back to local height 0, undoing the drops so that the carousels look ready
  // again.
  for (engine::Transform* t : {Place(medicines.chosen), Place(bottles.chosen)})
    if (t) {
      engine::Vector3 p = t->localPosition();
      p.y = 0;
      t->SetLocalPosition(p);
    }
  // The bottle may have been taken out during the wait, which empties items, so it is looked up
  // again here.
  if (Core::IObject* made = items.get()) made->SetISystem(ISystem());
  co_await engine::Wait::Seconds(kRestSeconds);
  _isInstantiating = false;
}

void IOSelector::PlayDingSound() {
  if (dingSound.empty()) return;
  if (Core::InteractiveSystem* room = ISystem())
    if (SoundManager* audio = room->Audio()) audio->PlayOneShot(dingSound, 1.0f);
}

void IOSelector::OnChildRemoved(Core::IEntity* child) {
  // Other children may come and go; only the waiting bottle frees the slot. A new making must
  // still wait for the rest to end.
  if (!child || child != items.get()) return;
  items = nullptr;
  if (engine::Animator* a = animator.get()) a->Play("anim0");
}

void IOSelector::FromJSON(const nlohmann::json& node) {
  Core::IObject::FromJSON(node);
  // Runs after the base has read the record, so that children present by then are included.
  SettingIsystem();
}

void IOSelector::SettingIsystem() {
  engine::Transform* at = slot ? slot->transform() : nullptr;
  for (Core::IObject* o : GetComponentsInChildren<Core::IObject>(true)) {
    if (o == this) continue;
    o->SetISystem(ISystem());
    // Only a direct child of the slot is taken, and only the first one found; this stops a tap
    // from making a second bottle beside it.
    if (at && !items && o->transform()->parent() == at) items = o;
  }
}

bool IOSelector::ReceiveMessage(const std::string& method, const engine::MessageArg& arg) {
  if (method == "UpdateBottleState") UpdateBottleState(arg.intParameter);
  else if (method == "UpdateMedicineState") UpdateMedicineState(arg.intParameter);
  else return Core::IObject::ReceiveMessage(method, arg);
  return true;
}

void IOSelector::SerializeFields(engine::Fields& f) {
  Core::IObject::SerializeFields(f);
  f.ref("animator", animator);
  f.assets("medicineSprites", medicines.sprites);
  f.assets("bottleSprites", bottles.sprites);
  f.ref("bottleSpriteRendererPrev", bottles.prev);
  f.ref("bottleSpriteRenderer", bottles.chosen);
  f.ref("bottleSpriteRendererNext", bottles.next);
  f.ref("medicineSpriteRendererPrev", medicines.prev);
  f.ref("medicineSpriteRenderer", medicines.chosen);
  f.ref("medicineSpriteRendererNext", medicines.next);
  f("bottleObjectGuid", bottles.guids);
  f("medicineObjectGuid", medicines.guids);
  f.ref("slot", slot);
  f("dingSound", dingSound);
}

}  // namespace Game::Hospital
