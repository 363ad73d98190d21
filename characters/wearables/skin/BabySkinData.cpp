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
  return record;
}

void BabySkinData::FromJSON(const nlohmann::json& record) {
  SkinRecord::Read(record, hairHandler, bodyColorHandler, mouthHandler, eyeHandler, noseHandler, eyebrowHandler);
}

void BabySkinData::SerializeFields(engine::Fields& f) {
  SkinRecord::Settings(f, hairHandler, bodyColorHandler, mouthHandler, eyeHandler, noseHandler, eyebrowHandler);
}

}  // namespace Game::Characters