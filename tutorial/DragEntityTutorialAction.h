#pragma once
// The drag steps: the hand shows the move again and again, from where the
// thing is to where it should go. While the child holds anything the hand
// and the dimming go away; when nothing is held they come back and the
// demonstration starts over.
#include "tutorial/TutorialAction.h"

namespace Core {
class IObject;
class IEntity;
}  // namespace Core

namespace Game::inline Tutorial {

class TutorialCharacter;

// A table, chair or floor paper pulled out of the palette onto the room.
class DragEntityTutorialAction : public TutorialAction {
 public:
  // Where the demonstration starts, from the palette grid (world units).
  static constexpr engine::Vector3 kGridOffset{-2.25f, -1.3f, 0};
  DragEntityTutorialAction(std::string eventName, float x, float y, float z)
      : TutorialAction(std::move(eventName)), endPos{x, y, z} {}
  engine::Vector3 startPos, endPos;
  engine::TweenPtr moveSequence;
  engine::Ref<Core::IObject> entity;

  void InitEvent() override;
  void UpdateEvent() override;
  void ExitEvent() override;
  void OnEntityDragged(Core::IObject* placed);
  // Completes on `signal` of the object the palette just made.
  void Follow(engine::Signal<Core::IObject*>& signal, Core::IObject* owner);

 private:
  bool shown_ = false;
};

// The placed table moved once more, in build mode.
class TableEntityDraggedInBuildModeAction : public TutorialAction {
 public:
  static constexpr float kLoopDelay = 0.6f;
  explicit TableEntityDraggedInBuildModeAction(std::string eventName) : TutorialAction(std::move(eventName)) {}
  engine::Vector3 startPos, endPos;
  engine::TweenPtr moveHandSequence;

  void InitEvent() override;
  void UpdateEvent() override;
  void ExitEvent() override;
  void OnEntityDragged(Core::IObject* table);

 private:
  bool shown_ = false;
};

// The chair carried into the dustbin.
class ChairDragToTrashAction : public TutorialAction {
 public:
  static constexpr float kLoopDelay = 0.6f;
  static constexpr float kHighlightOutSeconds = 0.6f;
  explicit ChairDragToTrashAction(std::string eventName) : TutorialAction(std::move(eventName)) {}
  engine::Vector3 startPos, endPos;
  engine::Ref<engine::Transform> trashHighlightTransform;
  engine::TweenPtr moveHandSequence;

  void InitEvent() override;
  void UpdateEvent() override;
  void ExitEvent() override;
  void OnEntityDragged();

 private:
  bool shown_ = false;
};

// The tutorial character pulled out of the character palette.
class CharacterDragAction : public TutorialAction {
 public:
  explicit CharacterDragAction(std::string eventName) : TutorialAction(std::move(eventName)) {}
  engine::Vector3 startPos, endPos;
  engine::Ref<TutorialCharacter> character;
  engine::TweenPtr moveHandSequence;

  void InitEvent() override;
  void UpdateEvent() override;
  void ExitEvent() override;
  void OnEntityDragged();

 private:
  bool shown_ = false;
};

}  // namespace Game::Tutorial