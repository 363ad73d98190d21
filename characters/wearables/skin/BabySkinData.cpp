/*
 * Moves a toddler's looks between its feature handlers and one JSON record. SkinRecord handles the
 * features every toddler has, while Animal() pairs the optional ones with their record keys for
 * both directions. FromJSON fills only optional handlers that already exist and creates none, so
 * they must be in place before a record is read.
 */
#include "characters/wearables/skin/BabySkinData.h"

#include "characters/wearables/skin/SkinRecord.h"

namespace Game::inline Characters {

void BabySkinData::Init(PaletteObject* owner) {
  character = owner;
  SkinRecord::InitFeatures(owner, bodyColorHandler, eyeHandler, mouthHandler, eyebrowHandler);
}

nlohmann::json BabySkinData::ToJSON() {
  nlohmann::json record = nlohmann::json::object();
  SkinRecord::Write(record, hairHandler, bodyColorHandler, mouthHandler, eyeHandler, noseHandler, eyebrowHandler);
  // An optional handler that is not set leaves its key out of the record altogether.
  for (auto [key, h] : Animal())
    if (*h) record[key] = (*h)->ToJSON();
  return record;
}

void BabySkinData::FromJSON(const nlohmann::json& record) {
  SkinRecord::Read(record, hairHandler, bodyColorHandler, mouthHandler, eyeHandler, noseHandler, eyebrowHandler);
  // A handler whose key is missing still gets a call, with a null node from RecordKey.
  for (auto [key, h] : Animal())
    if (*h) (*h)->FromJSON(RecordKey(record, key));
}

// The pairs point at this object's own members, so the array must not be kept longer than the
// object.
std::array<std::pair<const char*, std::optional<SpriteFeatureHandler>*>, 4> BabySkinData::Animal() {
  return {{{"faceHandler", &faceHandler}, {"earHandler", &earHandler}, {"hornHandler", &hornHandler},
           {"bodyHandler", &bodyHandler}}};
}

void BabySkinData::SerializeFields(engine::Fields& f) {
  SkinRecord::Settings(f, hairHandler, bodyColorHandler, mouthHandler, eyeHandler, noseHandler, eyebrowHandler);
  SkinRecord::Optional(f, "faceHandler", faceHandler, SpriteFeatureHandler{"face", true});
  SkinRecord::Optional(f, "earHandler", earHandler, SpriteFeatureHandler{"ear", true});
  SkinRecord::Optional(f, "hornHandler", hornHandler, SpriteFeatureHandler("horn", false).ClearedWhenUnnamed());
  SkinRecord::Optional(f, "bodyHandler", bodyHandler, SpriteFeatureHandler{"body", false});
  // A back hair renderer in the settings means the record's back hair is read.
  if (f.reading() && hairHandler.backHair) hairHandler.hasBack = true;
}

}  // namespace Game::Characters
