/*
 * Dresses the hair renderers from a record and lends them to a wig's pictures while one is worn.
 * FromJSON applies the layers and only looks up the named wig; Init then captures what the
 * renderers show as the own hair and puts on a copy of that wig, so the record has to be read
 * before Init for its wig to be worn. ApplyWig overwrites the renderers, and OnRemoveExternally
 * puts the captured hair back. Both go by currentWig_, as does ToJSON.
 */
#include "characters/wearables/skin/HairHandler.h"

#include <cmath>

#include "foundation/assets/AssetLoader.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "characters/wearables/skin/IOWig.h"
#include "characters/wearables/skin/SkinColorText.h"
#include "characters/wearables/skin/SpriteFeatureHandler.h"

namespace Game::inline Characters {

namespace {

void RestoreSprite(const nlohmann::json& node, const char* key, engine::SpriteRenderer* r) {
  auto it = node.find(key);
  if (!r || it == node.end() || !it->is_string()) return;
  bool known = false;
  std::shared_ptr<engine::Sprite> s = SpriteFeatureHandler::CatalogueSprite(it->get<std::string>(), known);
  // Whatever sprite a known name gives is set, even a null one, which empties the layer.
  if (known) r->SetSprite(s);
  else engine::Log::Warning("hair sprite " + it->get<std::string>() + " is not in the catalogue; the authored one stays");
}

// A colour value: colour text, an {r, g, b, a} object, or the [r, g, b, a]
// array the creator's mannequins write.
bool ReadColor(const nlohmann::json& v, engine::Color& out) {
  // Colour text here gets a "#" put in front before parsing, unlike the "color" tint in
  // ReadLayers, which is parsed as it stands.
  if (v.is_string()) return SkinColorText::TryParse("#" + v.get<std::string>(), out);
  if (v.is_array()) {
    if (v.size() < 3 || v.size() > 4) return false;
    // Alpha starts at 1 for three-number arrays: [0.2, 0.4, 0.6] reads as (0.2, 0.4, 0.6, 1).
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < v.size(); ++i) {
      if (!v[i].is_number() || !std::isfinite(v[i].get<double>())) return false;
      c[i] = v[i].get<float>();
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
  }
  if (!v.is_object()) return false;
  // Channels left out stay at 1, so {"r": 0.5} reads as (0.5, 1, 1, 1). The result goes to out
  // only when every channel present has read well.
  engine::Color c = engine::Color::white();
  for (auto [key, field] : {std::pair{"r", &c.r}, {"g", &c.g}, {"b", &c.b}, {"a", &c.a}}) {
    auto it = v.find(key);
    if (it == v.end()) continue;
    if (!it->is_number() || !std::isfinite(it->get<double>())) return false;
    *field = it->get<float>();
  }
  out = c;
  return true;
}

void RestoreGradient(const nlohmann::json& node, const char* key, engine::SpriteRenderer* r) {
  auto it = node.find(key);
  if (!r || it == node.end() || it->is_null()) return;
  if (!it->is_object()) {
    engine::Log::Warning(std::string("hair \"") + key + "\" is not an object; the hair keeps its gradient");
    return;
  }
  engine::MaterialPropertyBlock block;
  // Starts from the renderer's present properties, so those the record leaves out or that do not
  // read keep their values.
  r->GetPropertyBlock(block);
  int i = 0;
  for (const auto& [recordKey, property] : HairHandler::kGradientKeys) {
    auto v = it->find(recordKey);
    // The first three rows of kGradientKeys are numbers and the rest colours, so their order
    // matters. The index advances before the skip below; otherwise a missing "Offset" would shift
    // every later row.
    const bool isColor = i++ >= 3;
    if (v == it->end() || v->is_null()) continue;
    engine::Color c;
    if (isColor && ReadColor(*v, c)) block.SetColor(property, c);
    else if (!isColor && v->is_number() && std::isfinite(v->get<double>())) block.SetFloat(property, v->get<float>());
    else engine::Log::Warning(std::string("hair \"") + key + "\"." + recordKey + " does not read; it is left as it was");
  }
  r->SetPropertyBlock(block);
}

}  // namespace

void HairHandler::Init(PaletteObject* owner) {
  SkinHandler::Init(owner);
  if (engine::SpriteRenderer* r = foreHair.get()) {
    // The picture and properties are captured before any wig goes on; afterwards the renderers
    // would hold the wig's.
    defaultFrontSprite_ = r->sprite();
    r->GetPropertyBlock(defaultFrontMaterial_);
  }
  if (engine::SpriteRenderer* r = backHair.get()) {
    defaultBackSprite_ = r->sprite();
    r->GetPropertyBlock(defaultBackMaterial_);
  }
  IOWig* pending = pendingWig_;
  // Cleared at once, so a second Init does not put on another copy.
  pendingWig_ = nullptr;
  if (!pending || !owner) return;
  Core::InteractiveSystem* room = owner->ISystem();
  // The pending wig is a template: a copy is worn, placed under the room's transform when there is
  // a room, and the template itself is not put on.
  engine::SceneObject* copy = engine::Instantiate(pending->gameObject(), room ? room->transform() : nullptr);
  auto* wig = copy ? copy->GetComponent<IOWig>() : nullptr;
  if (!wig) return;
  copy->SetName(pending->GetName());
  copy->SetActive(true);
  if (engine::SpriteRenderer* b = backHair.get()) wig->transform()->SetPosition(b->transform()->position());
  wig->SetISystem(room);
  ApplyWig(wig);
}

bool HairHandler::ApplyWig(IOWig* wig) {
  if (!wig) return false;
  PaletteObject* owner = character.get();
  // Applying the wig already worn skips the drop and just sets its pictures again.
  if (IOWig* old = currentWig_.get(); old && old != wig) {
    if (owner) owner->OnObstructInteractee(old);
    old->SetParent(nullptr, nullptr);
    // The owner normally reports the removal; the own hair must not come
    // back over the new wig either way.
    currentWig_ = nullptr;
  }
  engine::SpriteRenderer* back = backHair.get();
  engine::SpriteRenderer* front = foreHair.get();
  if (back) wig->MoveTo(back->transform()->position());
  // A wig without a back or front picture empties that layer, so the own hair does not show beside
  // it.
  if (back) back->SetSprite(wig->backHair ? wig->backHair->sprite() : nullptr);
  if (front) front->SetSprite(wig->frontHair ? wig->frontHair->sprite() : nullptr);
  if (back) back->SetPropertyBlock(defaultLitMaterial);
  if (front) front->SetPropertyBlock(defaultLitMaterial);
  // Parenting to a character also hides the wig's own renderers (see IOWig::SetParent), since the
  // hair layers now draw its pictures.
  if (owner) wig->SetParent(owner, owner->transform());
  currentWig_ = wig;
  return true;
}

void HairHandler::OnRemoveExternally(IOWig* wig) {
  if (!wig) return;
  wig->SetLocalScaleLerped({1, 1, 1});
  // A wig that is no longer the worn one gets its scale back but must not bring the own hair up
  // over its successor.
  if (currentWig_.get() != wig) return;
  if (engine::SpriteRenderer* r = foreHair.get()) {
    r->SetSprite(defaultFrontSprite_);
    r->SetPropertyBlock(defaultFrontMaterial_);
  }
  if (engine::SpriteRenderer* r = backHair.get()) {
    r->SetSprite(defaultBackSprite_);
    r->SetPropertyBlock(defaultBackMaterial_);
  }
  currentWig_ = nullptr;
}

IOWig* HairHandler::CurrentWig() const { return currentWig_.get(); }
IOWig* HairHandler::PendingWig() const { return pendingWig_; }

// Each call sets both layers afresh rather than adding to the last: HideHair(true, false) shows
// the back again even if it was hidden before.
void HairHandler::HideHair(bool front, bool back) {
  if (engine::SpriteRenderer* r = foreHair.get()) r->SetEnabled(!front);
  if (engine::SpriteRenderer* r = backHair.get()) r->SetEnabled(!back);
}

void HairHandler::UnHideHair() { HideHair(false, false); }

engine::Color HairHandler::GetHairColor() const {
  // The front layer's actual tint wins; hairColor answers only when there is no front renderer.
  engine::SpriteRenderer* r = foreHair.get();
  return r ? r->color() : hairColor;
}

void HairHandler::SetHairColor(engine::Color color) {
  hairColor = color;
  Apply(color);
}

// Leaves hairColor alone; SetHairColor is the one that updates it as well.
void HairHandler::Apply(engine::Color color) {
  if (engine::SpriteRenderer* r = foreHair.get()) r->SetColor(color);
  if (engine::SpriteRenderer* r = backHair.get()) r->SetColor(color);
  if (!customizedData.is_object()) customizedData = nlohmann::json::object();
  customizedData["color"] = SkinColorText::Format(color);
}

void HairHandler::ReadLayers(const nlohmann::json& node, bool withBack) {
  if (withBack) RestoreSprite(node, "backHair", backHair.get());
  RestoreSprite(node, "foreHair", foreHair.get());
  RestoreGradient(node, "foreHairData", foreHair.get());
  if (withBack) RestoreGradient(node, "backHairData", backHair.get());
  // The tint Apply wrote (a dye, the character creator's hair colour).
  if (auto it = node.find("color"); it != node.end() && it->is_string()) {
    engine::Color c;
    if (SkinColorText::TryParse(it->get<std::string>(), c)) {
      // Only a tint that parses gets this far; otherwise hairColor and both layers stay as they
      // are.
      hairColor = c;
      if (engine::SpriteRenderer* r = foreHair.get()) r->SetColor(c);
      if (withBack)
        if (engine::SpriteRenderer* r = backHair.get()) r->SetColor(c);
    }
  }
}

void HairHandler::FromJSON(const nlohmann::json& node) {
  SkinHandler::FromJSON(node);
  if (!node.is_object()) return;
  if (writesWig) {
    // Cleared first, so a record that names no wig does not inherit one from an earlier read.
    pendingWig_ = nullptr;
    auto it = node.find("wig");
    if (it != node.end() && it->is_string() && !it->get<std::string>().empty()) {
      pendingWig_ = AssetLoader::LoadAssetByGUID<IOWig>(it->get<std::string>());
      if (!pendingWig_) engine::Log::Warning("wig " + it->get<std::string>() + " is not a known wig; the own hair stays");
    }
  }
  ReadLayers(node, hasBack);
}

nlohmann::json HairHandler::ToJSON() {
  if (!writesWig) return customizedData;
  if (!customizedData.is_object()) customizedData = nlohmann::json::object();
  IOWig* wig = currentWig_.get();
  // Only a worn wig with a prefab guid is named. Otherwise "wig" is set to null, which overwrites
  // the name of a wig worn earlier.
  if (wig && !wig->PrefabGuid().empty()) customizedData["wig"] = wig->PrefabGuid();
  else customizedData["wig"] = nullptr;
  return customizedData;
}

void HairHandler::SerializeFields(engine::Fields& f) {
  f.ref("foreHair", foreHair);
  f.ref("backHair", backHair);
  f.ref("extensionHairRenderer", extensionHairRenderer);
}

void BabyHairHandler::FromJSON(const nlohmann::json& node) {
  // Goes straight to SkinHandler, past HairHandler::FromJSON, so a "wig" key in the record is not
  // looked up.
  SkinHandler::FromJSON(node);
  if (node.is_object()) ReadLayers(node, hasBack);
}

}  // namespace Game::Characters
