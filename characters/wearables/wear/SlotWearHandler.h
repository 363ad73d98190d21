#pragma once
// A wear handler whose item stays a visible child of the character, sitting
// on an anchor renderer of the body that marks its place and drawing order
// (hat, glasses, mask, pacifier, saline band, stethoscope, glove). It puts a
// dropped item on, lets the character drop the one worn before, tests the
// thought the item treats, and turns a pending template into a live item at
// set-up. The members differ only in the few choices of SlotStyle and the
// hooks below.
#include <optional>

#include "core/LerpFunction.h"
#include "engine/core/Math.h"
#include "characters/PaletteObject.h"
#include "characters/wearables/wear/WearableHandler.h"

namespace engine {
class SpriteRenderer;
}

namespace Game::inline Characters {

class PaletteObject;

class SlotWearHandler : public WearableHandler {
 public:
  struct SlotStyle {
    // Set-up clears the anchor's own sprite (else Apply does it).
    bool clearAnchorOnInit = false;
    // The old item is dropped only once the owner is known (else always).
    bool dropOldOnlyWithOwner = false;
    // The item's scale is eased to 1 when it goes on.
    bool easeScale = true;
    // The item's local rotation is reset when it goes on and comes off.
    bool resetRotation = false;
    // Set-up makes the instance at the top of the scene, not under the room.
    bool instanceAtSceneTop = false;
    // The thought wearing it treats (0: none).
    int thought = 0;
  };

  // The owner; null until set-up.
  engine::Ref<PaletteObject> character;
  // Authored: the body renderer the item sits on.
  engine::Ref<engine::SpriteRenderer> anchor;

  // Set-up: stores the owner and puts a pending template on as a live item.
  void Init(PaletteObject* owner);
  // Puts the item on; the one worn before is dropped. Always taken.
  bool Apply(IOSimple* item);
  // The item left the character (picked off or replaced).
  void OnRemoveExternally(IOSimple* item);
  // Binds the owner again and registers the worn item with its room.
  void ReInit(PaletteObject* owner);

  void SerializeFields(engine::Fields& f) override;

 protected:
  virtual SlotStyle Style() const { return {}; }
  // Where on the anchor the item sits.
  virtual engine::Vector3 WornLocalPosition(IOSimple* /*item*/) const { return {0, 0, 0}; }
  // The move onto the anchor (none: the plain linear move).
  virtual std::optional<Core::LerpFunction> WearCurve(IOSimple* /*item*/) { return std::nullopt; }
  // After the item is on / came off, for the member's own looks.
  virtual void OnWorn(IOSimple* /*item*/) {}
  virtual void OnTakenOff(IOSimple* /*item*/) {}
  // The scale the item eases to when it comes off.
  virtual engine::Vector3 RemovedScale() const { return {1, 1, 1}; }
  // A template made live at set-up; a user-made item is delivered live and
  // used itself.
  virtual IOSimple* MakeLive(IOSimple* pending);
  // The item's renderer takes the anchor's order; its other renderers keep
  // their places relative to it.
  static void TakeSortingOrder(IOSimple* item, int order);
  // Tests `thought` against the owner's current thought.
  void CheckThought(int thought) const;
};

}  // namespace Game::Characters