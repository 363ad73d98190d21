/*
 * Connects the core module to the engine at start-up: it registers component types and data
 * loaders, then installs callbacks that let other layers use core code without calling it by name.
 * Two of the callbacks run when the world resets and drop static state, so that nothing from one
 * world carries over into the next. The last one feeds the object inspector with entity data.
 */
#include "foundation/data/HoverDataScriptable.h"
#include "core/CoreRegistration.h"

#include "core/IComboSystem.h"
#include "core/IEntity.h"
#include "core/IONoScrollingObject.h"
#include "core/IOScrollingObject.h"
#include "core/InteractiveSystem.h"
#include "core/ParallaxEffectController.h"
#include "core/MergerScriptable.h"
#include "core/MergerSystem.h"
#include "core/RecipeScriptableData.h"
#include "core/StateManager.h"
#include "core/TrashSystem.h"
#include "core/samples/SampleObject.h"
#include "core/samples/SampleReceiver.h"
#include "core/surfaces/ChildrenSerializer.h"
#include "core/surfaces/IECounterStandingSurface.h"
#include "core/surfaces/IEGround.h"
#include "core/surfaces/IEGroundSurface.h"
#include "core/surfaces/IEMainGround.h"
#include "core/surfaces/IEShelf.h"
#include "core/surfaces/IETableTop.h"
#include "core/surfaces/IEWall.h"
#include "core/surfaces/IEWallPartition.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"

namespace Core {

void RegisterCoreComponents() {
  // A second run would add the reset hooks again, so the flag is set before any work and later
  // calls return at once.
  static bool done = false;
  if (done) return;
  done = true;
  using engine::ComponentRegistry::Register;
  Register<InteractiveSystem>();
  Register<ParallaxEffectController>();
  Register<MergerSystem>();
  Register<IComboSystem>();
  Register<StateManager>();
  Register<IOScrollingObject>();
  Register<TrashSystem>();
  Register<IONoScrollingObject>();
  Register<IEGroundSurface>();
  Register<IEGround>();
  Register<IEMainGround>();
  Register<ChildrenSerializer>();
  Register<IECounterStandingSurface>();
  Register<IEShelf>();
  Register<IETableTop>();
  Register<IEWall>();
  Register<IEWallPartition>();
  Register<SampleObject>();
  Register<SampleReceiver>();
  // Seams the room runtime calls into; their owners fill them in.
  MergerScriptable::RegisterLoader();
  // Resolves an authored hover name to its number, so "Shovel" gives 52. An unknown name returns
  // false and leaves `out` untouched.
  Game::HoverDataScriptable::KindByName = [](const std::string& name, int& out) {
    ID::HoverID v;
    if (!TryParse(name, v)) return false;
    out = static_cast<int>(v);
    return true;
  };
  Game::TableAssetWithPreBuild::RegisterLoader<Core::RecipeScriptableData>();
  // The probe is a static, so it would otherwise outlive the world it was set for.
  engine::World::Get().AddResetHook([] { InteractiveSystem::SetSceneLoadingProbe(nullptr); });
  // The camera cache lives as long as the app; a fresh world is a fresh app.
  engine::World::Get().AddResetHook([] { IOScrollingObject::_camPositions.clear(); });

  // A null object, or one without an IEntity, leaves `out` unchanged. "kind" is the raw number, so
  // a CHAIR shows 6, and "record" is left out when ToJSON returns null.
  engine::ScriptRunner::SetObjectInspector([](engine::SceneObject* o, nlohmann::json& out) {
    IEntity* e = o ? o->GetComponent<IEntity>() : nullptr;
    if (!e) return;
    out["kind"] = e->id;
    nlohmann::json record = e->ToJSON(nullptr);
    if (!record.is_null()) out["record"] = record;
  });
}

}  // namespace Core
