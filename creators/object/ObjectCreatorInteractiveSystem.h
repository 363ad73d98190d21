#pragma once
// The scene root of the object creator ("ObjectCreator"). It holds no room:
// it lays out the creator panel for the screen, opens the design named by
// the configuration ("entityType", "entityPath") on its stand, slides the
// panel in, and saves the design on leaving (record and images) and on
// pause (record only). Designs live at "ObjectCreator/<Kind>/<Kind>_<n>".
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/InteractiveSystem.h"
#include "creators/object/EntityType.h"
#include "engine/core/Object.h"
#include "engine/ui/Signal.h"

namespace engine {
class RectTransform;
class SceneObject;
class Transform;
}  // namespace engine

namespace Game::inline Creators {

class INewCreatorObject;
class ObjectCreator;
class ObjectCreatorSlotCell;
class ObjectCreatorSwipeHandler;

class ObjectCreatorInteractiveSystem : public Core::InteractiveSystem {
  ENGINE_COMPONENT(ObjectCreatorInteractiveSystem)
 public:
  static constexpr const char* kSceneName = "ObjectCreator";
  static constexpr const char* CustomObjectPath = CustomObjectPaths::kRoot;

  // --- authored ---
  engine::Ref<ObjectCreator> objectCreator;
  engine::Ref<engine::RectTransform> canvasRectTransform, creatorPanel;
  engine::Ref<engine::RectTransform> buttonsPanel;
  engine::Ref<engine::Transform> bgItemTransform;
  // Shown when the creator opens with no kind (from a room's design
  // button): one button per kind.
  engine::Ref<engine::RectTransform> kindChooser;
  // Canvas widths of the colour and category columns.
  float colorListWidth = 110, categoryListWidth = 130;
  // The item grid's paddings and spacing (canvas units).
  float gridPaddingLeft = 10, gridPaddingRight = 10, gridSpacing = 10;
  // The strip of saved designs along the top of the free part of the
  // screen (right of the back button), its content and its cell template.
  engine::Ref<engine::RectTransform> slotStrip, slotContent;
  engine::Ref<ObjectCreatorSlotCell> slotTemplate;
  float slotStripLeft = 176, slotCellSize = 74, slotSpacing = 6;
  // The sticker sheet beside the design.
  engine::Ref<ObjectCreatorSwipeHandler> stickerSheet;

  // --- state ---
  bool isCreatorOpen = false;
  bool isReady = false;
  // The saved designs of the kind on the stand, in number order, and the
  // slot of the design being edited.
  std::vector<engine::Ref<ObjectCreatorSlotCell>> slotCells;
  engine::Ref<ObjectCreatorSlotCell> currOpenedObjectSlot;
  float panelRatio = 0.625f;
  engine::Signal<const nlohmann::json&> onSceneLoadingCompleteAction;

  // The configuration every opener builds: "sceneId" "ObjectCreator",
  // "nextSceneType" OBJECT_CREATOR and, for a kind, "entityType" and
  // "entityPath".
  static nlohmann::json MakeConfig(EntityType type = EntityType::None, const std::string& path = "");

  engine::Vector2 DisplayStandPos(EntityType type) const;
  engine::Routine OnSceneLoaded(nlohmann::json configData) override;
  engine::Routine OnSceneUnload() override;
  bool OnBackButton() override;
  void OnApplicationPause(bool paused) override;
  void SerializeFields(engine::Fields& f) override;

  void SetCanvas();
  void CalculateCellLayoutData(float width);
  INewCreatorObject* GetNewObject();
  // A fresh design of the current kind for a path; a path that does not
  // stay under "ObjectCreator/<Kind>/" is refused (logged) for a new one.
  INewCreatorObject* GetEmptyCustomObject(const std::string& path);
  // The design stored at a path when there is one, else a fresh one there.
  INewCreatorObject* OpenObject(const std::string& path);
  void OnButtonClick(INewCreatorObject* object);
  void SimulateObjectSlotSelected();
  void SimulateObjectSlotSelectedFromGameScene(const std::string& path);
  INewCreatorObject* ResetObject(INewCreatorObject* object);
  // The kind chooser's buttons: a fresh design of that kind opens. Back then
  // hands the design to the room below ("objectPath"), which places it.
  void ChooseKind(EntityType type);

  // The saved-designs list: one slot per stored design of the current kind
  // (and one for the design on the stand while it is not stored yet).
  ObjectCreatorSlotCell* SlotInstantiate(const std::string& path, ObjectCreatorSlotCell* cellTemplate,
                                         engine::RectTransform* parent,
                                         std::vector<engine::Ref<ObjectCreatorSlotCell>>& cellList);
  ObjectCreatorSlotCell* EmptySlots(const std::string& path, ObjectCreatorSlotCell* cellTemplate,
                                    engine::RectTransform* parent,
                                    std::vector<engine::Ref<ObjectCreatorSlotCell>>& cellList) {
    return SlotInstantiate(path, cellTemplate, parent, cellList);
  }
  void RefreshSlots();
  // A tapped slot: the design on the stand is kept (saved when it is stored
  // or was changed) and goes back to its slot; the slot's design comes on.
  void OnObjectSlotSelected(ObjectCreatorSlotCell* slot);
  // The design leaves the stand for its slot, shrinking, and is gone.
  void ReverseTransition(INewCreatorObject* object);
  static constexpr size_t kMaxListedDesigns = 100;
  // The stored designs of a kind, "ObjectCreator/<Kind>/<Kind>_<n>" by n
  // (the last kMaxListedDesigns of them).
  static std::vector<std::string> StoredDesigns(EntityType type);
  bool ReceiveMessage(const std::string& method, const engine::MessageArg& arg) override;

 protected:
  void SetUp() override;
  // Held stickers follow their fingers; the camera never moves.
  void FrameStep() override;

 private:
  void Open(const nlohmann::json& config);
  void LayOutSlots();
  ObjectCreatorSlotCell* SlotOf(const std::string& path) const;
  engine::Vector3 fixedCamera_;
  bool kindChosenHere_ = false;
  // The new design the kind chooser opened: it goes to the room below.
  std::string chosenPath_;
};

}  // namespace Game::inline Creators
