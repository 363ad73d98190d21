#include "hospital/CharacterWeirdBehaviour.h"

#include "app/GameManager.h"
#include "app/data/GameSceneDataScriptable.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneLoader.h"

namespace Game {

void CharacterWeirdBehaviour::ApplyRandomSickness() { ApplySickness(kSicknesses[engine::Random::Range(0, 3)]); }

void CharacterWeirdBehaviour::ApplySickness(const std::string& sickness) {
  currentSickness = sickness;
  engine::Log::Info(gameObject()->GetName() + " caught " + sickness);
}

void CharacterWeirdBehaviour::SpawnGermsVfx(engine::Component* character) {
  if (!character) return;
  GameManager* gm = GameManager::instance();
  GameSceneDataScriptable* data = gm ? gm->gameSceneData.get() : nullptr;
  if (!data || !data->vfx_germs) return;
  engine::SceneObject* germs = engine::Instantiate(*data->vfx_germs, character->transform());
  if (germs) germs->transform()->SetLocalPosition({0, 0, -0.1f});
}

void CharacterWeirdBehaviour::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f("currentSickness", currentSickness);
}

}  // namespace Game
