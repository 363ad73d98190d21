/*
 * Stands in for a character in two roles, chosen by comparing guid with kEmpty. With a real GUID
 * it fetches the character from the database and, once replaced, goes away through UnloadObject.
 * With "EMPTY" it loads nothing, shows the silhouette and turns a tap into opening the creator
 * scene.
 */
#include "characters/palette/PalettePlaceHolder.h"

#include "foundation/GameManager.h"
#include "foundation/config/PP_JSONHelper.h"
#include "foundation/config/SceneType.h"
#include "characters/palette/CharacterDatabase.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "services/analytics/AnalyticsManager.h"

namespace Game::inline Characters {

void PalettePlaceHolder::Init() {
  if (engine::ParticleSystem* p = poof.get()) p->gameObject()->SetActive(false);
}

PaletteObject* PalettePlaceHolder::LoadOriginalObject(CharacterDatabase* database) {
  // Checked before the database, so the creator's slot gets its silhouette even when no database
  // is given.
  if (guid == kEmpty) {
    if (engine::SpriteRenderer* r = silhouetteRenderer.get(); r && silhouette) r->SetSprite(silhouette);
    return nullptr;
  }
  if (!database) return nullptr;
  // A fresh copy comes with the record the database keeps for it.
  originalObject = database->GetCharacterByGuid<PaletteObject>(guid);
  return originalObject.get();
}

nlohmann::json PalettePlaceHolder::CreatorConfig() {
  nlohmann::json config = nlohmann::json::object();
  PP_JSONHelper::SetSceneIDName(config, kCreatorScene);
  PP_JSONHelper::SetNextSceneType(config, SceneType::CHARACTER_CREATOR);
  config["CharacterCreator"] = true;
  return config;
}

bool PalettePlaceHolder::OnTap(engine::Vector2 worldPos, int pointerId) {
  // A placeholder for a real character keeps the ordinary tap handling.
  if (guid != kEmpty) return IObject::OnTap(worldPos, pointerId);
  if (engine::SpriteRenderer* r = silhouetteRenderer.get()) r->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
  AnalyticsManager::Builder(EventName::SceneOpened).Add(ParameterName::CategoryName, "Palette_CharacterCreator").Send();
  GameManager::LoadScene(kCreatorScene, CreatorConfig());
  return true;
}

void PalettePlaceHolder::UnloadObject() {
  // Leaves the room first; the object itself lives on for kPuffSeconds, so the steps below keep it
  // from being seen or touched meanwhile.
  SetISystem(nullptr);
  if (engine::ParticleSystem* p = poof.get()) {
    // Init switched the particle object off, so it has to be active again before Play.
    p->gameObject()->SetActive(true);
    p->Play();
  }
  // Out of the slot's way while the puff plays.
  if (engine::SpriteRenderer* r = silhouetteRenderer.get()) r->SetEnabled(false);
  if (engine::Collider2D* c = TouchCollider()) c->SetEnabled(false);
  if (engine::Collider2D* c = MainCollider()) c->SetEnabled(false);
  engine::Destroy(gameObject(), kPuffSeconds);
}

void PalettePlaceHolder::SerializeFields(engine::Fields& f) {
  PaletteObject::SerializeFields(f);
  f.asset("silhouette", silhouette);
  f.ref("silhouetteRenderer", silhouetteRenderer);
  f.ref("poof", poof);
}

}  // namespace Game::Characters
