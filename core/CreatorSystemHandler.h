#pragma once
// Build mode: brings the build palette into the room (attached to the
// camera), restores and saves the wall and floor papers under "SkinnedBG",
// and makes the build-mode dustbin a drop target only while build mode is on.
#include <vector>

#include "core/ISystemHandler.h"
#include "engine/core/Object.h"

namespace Game {
class IESkinnedBG;
class IETrash;
}  // namespace Game

namespace Core {

class IObject;

class CreatorSystemHandler : public ISystemHandler {
 public:
  // The build palette, once the build-mode load has made it.
  engine::Ref<IObject> palette;
  // The room's wall and floor papers.
  std::vector<engine::Ref<Game::IESkinnedBG>> skinnedBgs;
  // The build-mode dustbin.
  engine::Ref<Game::IETrash> trash;
  bool IsActive = false;

  engine::Routine OnSceneLoaded(nlohmann::json configData, nlohmann::json sceneData) override;
  engine::Routine OnSceneUnload(nlohmann::json* data) override;
  engine::Vector3 UpdateCamera(engine::Vector3 cameraPosition) override;
  engine::Routine OnEnter(ISystemHandler* prev) override;
  engine::Routine OnExit(ISystemHandler* next) override;
  void InitIEntity(IEntity* iEntity) override;

  // "SkinnedBG": each paper's record under its scene-object name.
  void SaveSkinnedBGData(nlohmann::json& data);
};

}  // namespace Core
