#pragma once
// What the outfits lying in a room share: loose they show a folded picture;
// picked up with nothing piled on them they show a preview body wearing their
// parts (or an open look), and let go they fold again unless they hang on a
// hanger. They pile up like clothes; nothing piles onto a hanging one.
#include <memory>
#include <string>

#include "objects/IOStack.h"

namespace engine {
class BoxCollider2D;
class Sprite;
}  // namespace engine

namespace Game::inline Characters {

class Mannequin;

class FoldingGarment : public IOStack {
 public:
  // --- authored ---
  std::string characterHandleAudio = "sfx_wearableAttached";
  std::string vfxGuid;
  std::shared_ptr<engine::Sprite> folded;
  // The touch area while the held look shows.
  engine::Ref<engine::BoxCollider2D> mannequinCollider;

  // --- state ---
  bool isHanged = false;
  // The preview body, while held (or hanging).
  engine::Ref<Mannequin> mannequin;

  bool IsHanged() const { return isHanged; }
  void HangBodyWear() { isHanged = true; }
  void RemoveFromHanger() { isHanged = false; }

  // The stack set-up; the renderer shows the folded picture.
  void Init() override;
  bool OnHandleInteractee(Core::IObject* item) override;
  void OnSelected() override;
  void OnReleased() override;
  // Taken by a character or pet: its take sound plays.
  bool OnHandleInteractor(Core::IEntity* interactor) override;
  // Shows the held look (the preview body is made once).
  virtual void SetMannequin();

  void SerializeFields(engine::Fields& f) override;

 protected:
  // Which preview template the garment uses.
  virtual bool ForToddlers() const = 0;
  // The preview body it shows while held: the room's, else the packaged one.
  virtual Mannequin* PreviewTemplate() const;
  // The preview shows this garment's parts.
  virtual void Dress(Mannequin* m) = 0;
  // Back to the folded look and the main collider's shape.
  virtual void Fold();
  // The touch collider takes the held shape.
  void TakeHeldShape();
  // Towels: held, a plain open picture instead of a preview body.
  void ShowOpenLook(const std::shared_ptr<engine::Sprite>& open);
  // Towels: the folded picture and the main collider's shape again.
  void ShowFoldedLook();
};

}  // namespace Game::Characters