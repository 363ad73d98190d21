#pragma once
// The lift of a multi-floor building: a portal whose floor buttons open
// another floor's room. Characters, pets, a stretcher, two wheelchairs and
// other objects ride in the car; the car's load travels as the portal tab's
// object record, and on the other floor every rider comes out in the pose
// it had (standing, lying on the stretcher, seated, held in a hand).
#include <map>
#include <string>
#include <vector>

#include "characters/palette/Portal.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace Game::inline Characters {

class IOLift : public Portal {
  ENGINE_COMPONENT(IOLift)
 public:
  static constexpr int kMaxRiders = 5;
  // Read and reset by the loading screen: 2 going up, 1 going down.
  static constexpr const char* kLiftLoadingScreen = "LiftLoadingScreen";
  // Seconds between the button and the trip, and between the arrival and
  // the doors opening.
  static constexpr float kCloseSeconds = 1.0f;
  static constexpr float kOpenSeconds = 0.5f;

  // --- authored ---
  // Height of the car floor above the lift's position.
  float baseLine = 0;
  // The z range that orders objects in the car.
  float depth = 1;
  std::string openSound;
  std::string closeSound;
  // This room's floor in sceneList.
  int currentFloorNo = 0;
  // Shown while the doors are shut (may be missing).
  engine::Ref<engine::SceneObject> doors;

  // --- run time ---
  bool _teleporting = false;
  engine::Ref<Core::IObject> _stretcher;
  engine::Ref<Core::IObject> _wheelChair1;
  engine::Ref<Core::IObject> _wheelChair2;
  std::vector<engine::Ref<Core::IObject>> _child;
  std::vector<engine::Ref<Core::IObject>> _allChildren;
  // Riders' local positions in the car, by preferred GUID (so two riders
  // made from one template keep their own places).
  std::map<std::string, engine::Vector3> _characterPositions;
  engine::Ref<engine::Animator> _animator;
  float _newHeight = 0;

  bool DoorsOpen() const { return doorsOpen_; }
  bool IsFloorChanging() const { return floorChange_.IsRunning(); }

  void OnButtonPress(int floorNo) override;
  void SetInteraction(bool interact);
  void PlayLiftSound(const std::string& sound);
  void OpenRandomScene() override;
  bool Travel() override;
  void SaveToJson() override;
  void LoadFromJson(const nlohmann::json& node) override;
  void PortalOut(PaletteObject* character, const nlohmann::json& node) override;

  void PlaceObject(Core::IObject* interactee);
  engine::Vector3 GetPosition(Core::IObject* interactee);
  float GetZOrder(float bottom);
  void SetCharacterPosition();
  void LoadFromNode(const nlohmann::json& node);
  // A rider taken off the stretcher or out of a wheelchair stays in the room.
  void TransferToCurrentScene(Core::IObject* object);

  void Init() override;
  bool OnHandleInteractee(Core::IObject* interactee) override;
  void OnChildRemoved(Core::IEntity* child) override;
  bool HandleEntityOnSceneLoad(Core::IObject* interactee, const nlohmann::json& node) override;
  void SerializeFields(engine::Fields& f) override;

 protected:
  engine::Routine OnSceneLoad(engine::Ref<PaletteObject> character) override;

 private:
  engine::Routine SetAndLoadScene(int floorNo);
  void PlayDoors(bool open);
  void SortChildren();
  void ListenToCarrier(Core::IObject* carrier);
  // The seat of a wheelchair that nobody sits on, or null.
  Core::IObject* FreeSeat(Core::IObject* wheelChair) const;
  engine::RoutineHandle floorChange_;
  bool doorsOpen_ = true;
};

}  // namespace Game::Characters