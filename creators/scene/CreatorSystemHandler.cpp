#include "creators/scene/CreatorSystemHandler.h"

#include "foundation/GameManager.h"
#include "foundation/assets/AssetLoader.h"
#include "core/IOScrollingObject.h"
#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "foundation/config/PP_JSONHelper.h"
#include "creators/scene/IESkinnedBG.h"
#include "creators/scene/SceneCreatorPalette.h"
#include "creators/scene/IETrash.h"
#include "objects/IOChair.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace Game::inline Creators {

using Core::IEntity;
using Core::IObject;
using Core::ISystemHandler;
namespace Palette = Core::Palette;

namespace {
constexpr const char* kCreatorPalettePath = "prefabs/creator/CreatorPalette.json";
constexpr const char* kTutorialCreatorPalettePath = "prefabs/tutorial/TutorialCreatorPalette.json";
}  // namespace

namespace {
// A mode switch is also the child's last choice for the palette, which
// dragged objects bring it back to.
void SetPaletteChoice(IObject* palette, Palette::State state) {
  if (auto* p = dynamic_cast<SceneCreatorPalette*>(palette)) p->OnModeChanged(state == Palette::State::Visible);
}
}  // namespace

engine::Routine CreatorSystemHandler::OnSceneLoaded(nlohmann::json configData, nlohmann::json part) {
  const char* path = GameManager::IsTutorialModeActive() ? kTutorialCreatorPalettePath : kCreatorPalettePath;
  engine::SceneObject* tpl = AssetLoader::LoadTemplateByPath(path);
  engine::Camera* cam = iSystem ? iSystem->Camera() : nullptr;
  if (tpl && iSystem) {
    // Under the camera, so the palette stays on screen while the room scrolls.
    engine::Transform* parent = cam ? cam->transform() : iSystem->transform();
    engine::SceneObject* copy = engine::Instantiate(tpl, parent);
    if (IObject* p = copy ? copy->GetComponent<IObject>() : nullptr) {
      palette = p;
      if (auto* creatorPalette = dynamic_cast<SceneCreatorPalette*>(p))
        creatorPalette->SetWorld(PP_JSONHelper::GetWorldName(configData),
                                 PP_JSONHelper::GetTownName(configData));
      p->SetISystem(iSystem);
      SetPaletteChoice(p, Palette::State::Hidden);  // shown when build mode is entered
    } else {
      engine::Log::Warning(std::string("The build palette template ") + path + " carries no movable object");
    }
  } else if (!tpl) {
    engine::Log::Warning(std::string("No build palette at ") + path + "; build mode has no palette");
  }
  const nlohmann::json& papers = part;
  for (auto& bg : skinnedBgs)
    if (IESkinnedBG* b = bg.get()) b->FromJSON(papers);
  IsActive = true;
  // Not a drop target until build mode is entered.
  if (IETrash* t = trash.get()) {
    t->ToggleVisibility(Palette::State::Hidden);
    t->SetISystem(nullptr);
  }
  co_return;
}

engine::Routine CreatorSystemHandler::OnSceneUnload(nlohmann::json* part) {
  if (part) SaveSkinnedBGData(*part);
  co_return;
}

void CreatorSystemHandler::SaveSkinnedBGData(nlohmann::json& part) {
  nlohmann::json papers = nlohmann::json::object();
  for (auto& bg : skinnedBgs)
    if (IESkinnedBG* b = bg.get()) papers[b->GetName()] = b->ToJSON(nullptr);
  part = std::move(papers);
}

engine::Vector3 CreatorSystemHandler::UpdateCamera(engine::Vector3 cameraPosition) {
  float x = cameraPosition.x, y = cameraPosition.y;
  if (iSystem && iSystem->scrollingListner) {
    x = iSystem->scrollingListner->camPosition.x;
    if (palette) y = iSystem->scrollingListner->camPosition.y;
  }
  if (IETrash* t = trash.get()) t->IEUpdate();
  return {x, y, -50.0f};
}


engine::Routine CreatorSystemHandler::OnEnter(ISystemHandler*) {
  if (IETrash* t = trash.get()) t->SetISystem(iSystem);
  SetPaletteChoice(palette.get(), Palette::State::Visible);
  co_return;
}

engine::Routine CreatorSystemHandler::OnExit(ISystemHandler*) {
  SetPaletteChoice(palette.get(), Palette::State::Hidden);
  for (auto& o : unpinned_)
    if (IObject* obj = o.get()) obj->isStatic = true;
  unpinned_.clear();
  if (IETrash* t = trash.get()) {
    t->ToggleVisibility(Palette::State::Hidden);
    t->SetISystem(nullptr);
  }
  co_await engine::Wait::Seconds(0.5);
}

void CreatorSystemHandler::InitIEntity(IEntity* iEntity) {
  if (!iEntity) return;
  iEntity->InitInCreateMode();
  auto* o = dynamic_cast<IObject*>(iEntity);
  if (!o || o->id == Core::ID::CREATOR_PALETTE || o == palette.get()) return;
  // Seats that stand fixed in play (chairs, benches, swings) are moved about
  // while the room is built; a fixed part of the scene itself stays put.
  // They may go into the dustbin too, as everything else the palette offers.
  if (o->isStatic && !o->prefabGuid.empty() && dynamic_cast<IOChair*>(o)) {
    o->isStatic = false;
    o->onReleaseFilter.AddInteractors({Core::ID::TRASH});
    unpinned_.emplace_back(o);
  }
}

void CreatorSystemHandler::SerializeFields(engine::Fields& f) {
  f.refs("skinnedBgs", skinnedBgs);
  f.ref("trash", trash);
}

void CreatorSystemHandler::OnEntitiesFetched() {
  // The dustbin is a drop target only while build mode is on (OnEnter
  // registers it), play-only rooms included.
  if (IETrash* t = trash.get()) t->SetISystem(nullptr);
}

void CreatorSystemHandler::SaveOnPause(nlohmann::json& part) { SaveSkinnedBGData(part); }

}  // namespace Game::Creators