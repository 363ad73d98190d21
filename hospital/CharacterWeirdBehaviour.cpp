#include "hospital/CharacterWeirdBehaviour.h"

#include "app/GameManager.h"
#include "app/data/GameSceneDataScriptable.h"
#include "core/ID.h"
#include "core/IEntity.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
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

void CharacterWeirdBehaviour::SickenWaitingCharacters() {
  for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
    engine::Scene* s = engine::SceneManager::GetSceneAt(i);
    if (!s || !s->isLoaded()) continue;
    for (engine::SceneObject* root : s->GetRootGameObjects())
      for (auto* sick : root->GetComponentsInChildren<CharacterWeirdBehaviour>(true)) {
        auto* character = sick->GetComponent<Core::IEntity>();
        Core::IEntity* holder = character ? character->Parent() : nullptr;
        if (holder && holder->id == Core::ID::CHARACTER_PALETTE) sick->ApplyRandomSickness();
      }
  }
}

void CharacterWeirdBehaviour::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f("currentSickness", currentSickness);
}

}  // namespace Game
