/*
 * Plugs animation into the engine: the Animator component, the loaders for clips and controllers,
 * and the hooks that run and reset it. Both loaders take the same path: check the key's suffix,
 * read the content JSON, then let the asset type's FromJson build the object. A null result at any
 * of these steps means the load failed.
 */
#include "engine/anim/AnimModule.h"

#include "engine/anim/Animator.h"
#include "engine/anim/detail/AnimLog.h"
#include "engine/anim/detail/AnimatorRegistry.h"
#include "engine/anim/detail/SpriteRendererBinding.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"

namespace engine {

namespace {

bool EndsWith(const std::string& s, const std::string& suffix) {
  // The size test must come first: with a key shorter than the suffix, the unsigned subtraction
  // would wrap to a huge offset.
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::shared_ptr<AnimationClip> LoadClip(const std::string& key) {
  if (!EndsWith(key, ".anim.json")) {
    Log::Error("AnimationClip keys end with .anim.json: '" + key + "'");
    return nullptr;
  }
  const nlohmann::json j = SceneLoader::ReadContentJson(key);
  // Stops here so that FromJson doesn't log a second error about a missing JSON object.
  if (j.is_null()) return nullptr;
  return AnimationClip::FromJson(j, key);
}

std::shared_ptr<AnimatorController> LoadController(const std::string& key) {
  if (!EndsWith(key, ".controller.json")) {
    Log::Error("AnimatorController keys end with .controller.json: '" + key + "'");
    return nullptr;
  }
  const nlohmann::json j = SceneLoader::ReadContentJson(key);
  if (j.is_null()) return nullptr;
  return AnimatorController::FromJson(j, key);
}

}  // namespace

void RegisterAnimModule() {
  static bool done = false;
  if (done) return;
  done = true;
  ComponentRegistry::Register<Animator>();
  Assets::RegisterLoader<AnimationClip>(std::function<std::shared_ptr<AnimationClip>(const std::string&)>(LoadClip));
  Assets::RegisterLoader<AnimatorController>(
      std::function<std::shared_ptr<AnimatorController>(const std::string&)>(LoadController));
  anim_detail::RegisterSpriteRendererBinding();
  World::Get().AddHook(FramePhase::Update, [] { anim_detail::StepAnimators(Time::deltaTime()); }, 50);
  // Registrations outlast a world reset because done stays true; the hook only clears the
  // animators and the warned-once records.
  World::Get().AddResetHook([] {
    anim_detail::ClearAnimators();
    anim_detail::ClearWarnedOnce();
  });
}

}  // namespace engine
