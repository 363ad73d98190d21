#pragma once
// The ambulance at the hospital: with a driver seated, every place in it
// filled and its front door closed, it drives off out of view, comes back
// with a new patient from the town's characters lying on its stretcher, and
// opens its doors again. It cannot be picked up.
#include <string>
#include <vector>

#include "core/IObject.h"
#include "engine/routine/Routine.h"

namespace engine {
class AudioSource;
}

namespace Game::inline Objects { class IEBed; }
namespace Game::inline Objects { class IOAnimatedDoor; }
namespace Game::inline Objects { class IOChair; }
namespace Game::inline Characters { class PaletteObject; }
namespace Game::inline Hospital {

class IObjectHolder;

class IOAmbulance : public Core::IObject {
  ENGINE_COMPONENT(IOAmbulance)
 public:
  static constexpr float kStartDelay = 1, kDriveSeconds = 3;

  // --- authored ---
  std::vector<engine::Ref<IObjectHolder>> holders;
  engine::Ref<IOAnimatedDoor> door;
  engine::Ref<IOAnimatedDoor> backDoor;
  engine::Ref<IOChair> driver;
  std::vector<std::string> patientCharacterGuids;
  std::vector<std::string> lockedPatientCharacterGuids;
  float startX = 0;
  float endX = 30;
  engine::Ref<engine::AudioSource> audioSource;

  // --- state ---
  // Both GUID lists, the unlocked first; shrinks as patients come.
  std::vector<std::string> allPatientCharacterGuids;
  bool ambulanceOnWork = false;

  // The front door changed to `state` (0 closed, 1 open).
  void OnDoorTap(int state);
  void ToggleAllEntities(bool on);
  // Brings a patient onto the stretcher; null when none came.
  PaletteObject* GetPatient();
  // The bed of the stretcher in the ambulance-bed place.
  IEBed* GetBed() const;
  // A GUID drawn from the pool, skipping those already in the room (dropped
  // from the pool for good); empty when the draws ran out.
  std::string DrawPatientGuid();

  void Init() override;
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerDrag(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerUp(engine::Vector2 worldPoint, int pointerId) override;
  bool OnBackButton() override;
  void OnDestroy() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine Trip();
  bool AnyHolderEmpty() const;
  void SetX(float x);
  engine::RoutineHandle trip_;
  int doorListener_ = 0;
};

}  // namespace Game::Hospital
