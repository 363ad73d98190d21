#pragma once
// The build-mode dustbin: it slides in while the child holds an object for a
// moment, pulls a hovering object toward its opening, and deletes what is
// dropped into it. Characters riding on a deleted object (a patient on a
// chair) are tossed back into the room; things that come with the scene
// itself are refused, since they would be back the next time the room opens.
#include <string>

#include "foundation/PaletteState.h"
#include "core/IEntity.h"

namespace Game::inline Creators {

class IETrash : public Core::IEntity {
  ENGINE_COMPONENT(IETrash)
 public:
  // The point above the bin toward which a hovering object is pulled.
  static constexpr engine::Vector3 offsetPos{0.0f, 0.75f, 0.5f};
  // Seconds an object must be held before the bin appears.
  static constexpr float kShowAfterHold = 0.85f;
  // Squared distances (x-y plane) from the bin: where a held object is
  // pulled in and may be dropped, and where its hover starts.
  static constexpr float kSquaredSnapDistance = 2.0f;
  static constexpr float kSquaredHoverEnterDistance = 10.0f;
  // Throw progress per second (the throw lasts about 0.6 s).
  static constexpr float kThrowSpeed = 1.7f;
  // Seconds a tossed-out character takes to land back in the room.
  static constexpr float kTossSeconds = 0.3f;
  // How far in from the view's left edge the bin stands.
  static constexpr float kEdgeInset = 0.8f;

  std::string appearSound = "trash transition";
  std::string interactSound = "trash interaction";
  Core::Palette::State state = Core::Palette::State::Hidden;
  // 0 hidden .. 1 shown; follows `state` a little each frame.
  float slide = 0;
  // 0 .. 1: how near a held object is to the opening (the bin leans to it).
  float highlight = 0;

  void Init() override { id = Core::ID::TRASH; }
  engine::Vector3 Position() const;
  void ToggleVisibility(Core::Palette::State newState);
  // The per-frame step (from the build-mode camera step).
  void IEUpdate();
  // The finger is within the bin's snap area (squared distance at most 2).
  bool IsCloseToSnapArea(engine::Vector2 point) const;
  // An object close enough (squared distance at most 10) starts hovering;
  // the view stops following sideways meanwhile.
  bool OnHoverEnterInteractee(Core::IObject* interactee) override;
  void OnHoverInteracteeExit(Core::IObject* interactee) override;
  // Within the snap area a hovering object is pulled to offsetPos above the bin.
  bool HoverPullPoint(engine::Vector2 touchPoint, engine::Vector3& goal) const override;
  // The drop: deletes the object when it is over the opening (characters on
  // it are tossed out first). False, so the drop goes on, when it is too far,
  // a scene is loading, or the object belongs to the scene itself.
  bool OnHandleInteractee(Core::IObject* interactee) override;
  // True while an object is on its way into the bin.
  bool IsThrowing() const { return throwsRunning_ > 0; }
  void Start() override;
  void Update() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  void ShowSlide();
  void KeepOnScreen();
  // Stands a character up and sends it back into the room beside the bin.
  void TossOut(Core::IObject* character);
  engine::Routine ThrowRoutine(engine::Ref<Core::IObject> object);
  int throwsRunning_ = 0;
 public:
  // Seconds of holding counted toward showing the bin.
  float HeldFor() const { return heldFor_; }
 private:
  float heldFor_ = 0;
  float shownHighlight_ = 0;
  float rememberedCameraX_ = 0;
};

}  // namespace Game::Creators