#pragma once
// Build mode: brings the build palette into the room (attached to the
// camera), restores and saves the wall and floor papers under "SkinnedBG",
// and makes the build-mode dustbin a drop target only while build mode is on.
#include <vector>

#include "core/ISystemHandler.h"
#include "engine/core/Object.h"

namespace Core {
class IObject;
}

namespace Game::inline Creators {

class IESkinnedBG;
class IETrash;

class CreatorSystemHandler : public Core::ISystemHandler {
 public:
  // The build palette, once the build-mode load has made it.
  engine::Ref<Core::IObject> palette;
  // The room's wall and floor papers ("skinnedBgs" of the room).
  std::vector<engine::Ref<IESkinnedBG>> skinnedBgs;
  // The build-mode dustbin ("trash" of the room).
  engine::Ref<IETrash> trash;
  bool IsActive = false;

  engine::Routine OnSceneLoaded(nlohmann::json configData, nlohmann::json part) override;
  engine::Routine OnSceneUnload(nlohmann::json* part) override;
  engine::Vector3 UpdateCamera(engine::Vector3 cameraPosition) override;
  engine::Routine OnEnter(Core::ISystemHandler* prev) override;
  engine::Routine OnExit(Core::ISystemHandler* next) override;
  void InitIEntity(Core::IEntity* iEntity) override;
  void SerializeFields(engine::Fields& f) override;
  void OnEntitiesFetched() override;
  void SaveOnPause(nlohmann::json& part) override;
  Core::IObject* Palette() const override { return palette.get(); }

  // "SkinnedBG": each paper's record under its scene-object name.
  void SaveSkinnedBGData(nlohmann::json& part);

 private:
  // Objects fixed in play that build mode lets the child move; fixed again
  // when build mode ends.
  std::vector<engine::Ref<Core::IObject>> unpinned_;
};

}  // namespace Game::Creators