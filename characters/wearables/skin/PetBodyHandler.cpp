/*
 * Puts the sprites a record names on the parts of a pet's body. One table drives both the record
 * and the settings, so a new part takes a renderer member and a row in kSlots, with no change to
 * the methods.
 */
#include "characters/wearables/skin/PetBodyHandler.h"

#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "characters/wearables/skin/SpriteFeatureHandler.h"

namespace Game::inline Characters {

namespace {
// The record and the settings name the same part differently, "lFrontUpperLeg" against
// "leftFrontUpperLeg", so each row holds both. The renderer is a pointer to member, which lets one
// constant table serve every handler through this->*.
struct Slot {
  const char* key;
  const char* setting;
  engine::Ref<engine::SpriteRenderer> PetBodyHandler::*renderer;
};
constexpr Slot kSlots[] = {
    {"idle", "bodyIdle", &PetBodyHandler::bodyIdle},
    {"lFrontUpperLeg", "leftFrontUpperLeg", &PetBodyHandler::leftFrontUpperLeg},
    {"lFrontLowerLeg", "leftFrontLowerLeg", &PetBodyHandler::leftFrontLowerLeg},
    {"lBackUpperLeg", "leftBackUpperLeg", &PetBodyHandler::leftBackUpperLeg},
    {"lBackLowerLeg", "leftBackLowerLeg", &PetBodyHandler::leftBackLowerLeg},
    {"rFrontUpperLeg", "rightFrontUpperLeg", &PetBodyHandler::rightFrontUpperLeg},
    {"rFrontLowerLeg", "rightFrontLowerLeg", &PetBodyHandler::rightFrontLowerLeg},
    {"rBackUpperLeg", "rightBackUpperLeg", &PetBodyHandler::rightBackUpperLeg},
    {"rBackLowerLeg", "rightBackLowerLeg", &PetBodyHandler::rightBackLowerLeg},
};
}  // namespace

void PetBodyHandler::FromJSON(const nlohmann::json& node) {
  SkinHandler::FromJSON(node);
  if (!node.is_object()) return;
  for (const Slot& s : kSlots) {
    auto it = node.find(s.key);
    // A missing key or a value that is not text keeps the part's present sprite without a log.
    if (it == node.end() || !it->is_string()) continue;
    bool known = false;
    std::shared_ptr<engine::Sprite> sprite = SpriteFeatureHandler::CatalogueSprite(it->get<std::string>(), known);
    if (!known) engine::Log::Warning("Pet body sprite " + it->get<std::string>() + " (\"" + s.key + "\") is not in the catalogue; the authored one stays");
    // A null sprite is skipped even when its name is known, so a part is never emptied here,
    // whereas a hair layer can be.
    if (!sprite) continue;
    if (engine::SpriteRenderer* r = (this->*s.renderer).get()) r->SetSprite(sprite);
  }
}

void PetBodyHandler::SerializeFields(engine::Fields& f) {
  for (const Slot& s : kSlots) f.ref(s.setting, this->*s.renderer);
}

}  // namespace Game::Characters
