#include "hospital/CharacterWeirdBehaviour.h"

#include "app/GameManager.h"
#include "app/data/GameSceneDataScriptable.h"
#include "characters/CharacterBehaviour.h"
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

void CharacterWeirdBehaviour::Init(CharacterBehaviour* character) { character_ = character; }

void CharacterWeirdBehaviour::ChangeBodyColor(engine::Color c, float backToNormalTime) {
  colorEffect_.Stop();
  colorEffect_ = {};
  CharacterBehaviour* ch = character_.get();
  if (!ch) return;
  // Its return could not run: a passing colour would stay for good.
  if (!gameObject()->activeInHierarchy()) {
    engine::Log::Warning(gameObject()->GetName() + " is hidden; the medicine's colour is not shown");
    return;
  }
  ch->skinData.bodyColorHandler.BlendTo(c, kColorBlendSeconds, ch);
  if (backToNormalTime > 0) colorEffect_ = StartCoroutine(ReturnToTrueColor(backToNormalTime));
}

engine::Routine CharacterWeirdBehaviour::ReturnToTrueColor(float seconds) {
  co_await engine::Wait::Seconds(seconds);
  if (CharacterBehaviour* ch = character_.get())
    ch->skinData.bodyColorHandler.BlendTo(ch->skinData.bodyColorHandler.trueSkinColor, kColorBlendSeconds, ch);
}

void CharacterWeirdBehaviour::OnDisable() {
  CharacterBehaviour* ch = character_.get();
  if (!ch) return;
  BodyColorHandler& skin = ch->skinData.bodyColorHandler;
  skin.FinishColorChange();
  if (colorEffect_.IsRunning()) skin.BlendTo(skin.trueSkinColor, 0);
  colorEffect_.Stop();
  colorEffect_ = {};
}

void CharacterWeirdBehaviour::RandomBodyColor() {
  const engine::Color c{engine::Random::Range(0.0f, 1.0f), engine::Random::Range(0.0f, 1.0f),
                        engine::Random::Range(0.0f, 1.0f), 1};
  ChangeBodyColor(c, kColorStaySeconds);
}

void CharacterWeirdBehaviour::DefaultBodyColor() {
  if (CharacterBehaviour* ch = character_.get()) ch->skinData.bodyColorHandler.ApplyDefaultBodyColor(ch);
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
