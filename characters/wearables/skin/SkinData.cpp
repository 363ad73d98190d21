/*
 * Gathers an adult's feature handlers into one record and shares a loaded record out among them.
 * The optional ear, tail, horn and wing handlers come into being while the authored settings are
 * read, so that has to happen before a record is loaded. Init follows the load, because the sprite
 * features then take the sprite on show as their own. Expressions change sprites only and leave
 * the records alone.
 */
#include "characters/wearables/skin/SkinData.h"

#include "characters/CharacterBehaviour.h"
#include "engine/scene/Fields.h"
#include "characters/wearables/skin/SkinRecord.h"

namespace Game::inline Characters {

void SkinData::Init(CharacterBehaviour* owner) {
  character = owner;
  SkinRecord::InitFeatures(owner, bodyColorHandler, eyeHandler, mouthHandler, eyebrowHandler);
  hairHandler.Init(owner);
}

nlohmann::json SkinData::ToJSON() {
  // Built afresh on every save, so a top-level key that no handler owns is not carried over,
  // unlike in the pet's record.
  nlohmann::json record = nlohmann::json::object();
  SkinRecord::Write(record, hairHandler, bodyColorHandler, mouthHandler, eyeHandler, noseHandler, eyebrowHandler);
  record["beardHandler"] = beardHandler.ToJSON();
  record["faceHandler"] = faceHandler.ToJSON();
  record["earHandler"] = earHandler ? earHandler->ToJSON() : nullptr;
  record["tailHandler"] = tailHandler ? tailHandler->ToJSON() : nullptr;
  record["hornHandler"] = hornHandler ? hornHandler->ToJSON() : nullptr;
  record["wingHandler"] = wingHandler ? wingHandler->ToJSON() : nullptr;
  return record;
}

// Handlers receive null for a missing key too, which replaces the record they held but leaves the
// authored sprite showing.
void SkinData::FromJSON(const nlohmann::json& record) {
  SkinRecord::Read(record, hairHandler, bodyColorHandler, mouthHandler, eyeHandler, noseHandler, eyebrowHandler);
  beardHandler.FromJSON(RecordKey(record, "beardHandler"));
  faceHandler.FromJSON(RecordKey(record, "faceHandler"));
  // Without an authored ear handler the record's ear node is ignored, and the next save writes
  // null for it.
  if (earHandler) earHandler->FromJSON(RecordKey(record, "earHandler"));
  if (tailHandler) tailHandler->FromJSON(RecordKey(record, "tailHandler"));
  if (hornHandler) hornHandler->FromJSON(RecordKey(record, "hornHandler"));
  if (wingHandler) wingHandler->FromJSON(RecordKey(record, "wingHandler"));
}

void SkinData::ChangeExpressionSprites(const std::string& eyeGuid, const std::string& eyebrowGuid,
                                       const std::string& mouthGuid) {
  eyeHandler.ApplyExpressionSprites(eyeGuid);
  eyebrowHandler.ApplyExpressionSprites(eyebrowGuid);
  mouthHandler.ApplyExpressionSprites(mouthGuid);
}

void SkinData::ResetExpressionSprites(const std::string& eyeGuid) { eyeHandler.ApplyExpressionSprites(eyeGuid); }

// Clears stored records only; the renderers go on showing what they show, since SetCustomizedData
// touches nothing else.
void SkinData::OnInstantiatedByCreator() {
  for (SkinHandler* h : std::initializer_list<SkinHandler*>{&hairHandler, &bodyColorHandler, &mouthHandler,
                                                           &eyeHandler, &noseHandler, &eyebrowHandler,
                                                           &beardHandler, &faceHandler})
    h->SetCustomizedData(nullptr);
  for (auto* h : {&earHandler, &tailHandler, &hornHandler})
    if (*h) (*h)->SetCustomizedData(nullptr);
}

void SkinData::SerializeFields(engine::Fields& f) {
  SkinRecord::Settings(f, hairHandler, bodyColorHandler, mouthHandler, eyeHandler, noseHandler, eyebrowHandler);
  SkinRecord::Handler(f, "beardHandler", beardHandler);
  SkinRecord::Handler(f, "faceHandler", faceHandler);
  SkinRecord::Optional(f, "earHandler", earHandler, SpriteFeatureHandler{"ear", true});
  SkinRecord::Optional(f, "tailHandler", tailHandler, SpriteFeatureHandler{"tail", false});
  // The horn alone is made to clear: a record object that names no horn sprite removes the horn,
  // while a null node keeps the authored one.
  SkinRecord::Optional(f, "hornHandler", hornHandler, SpriteFeatureHandler("horn", false).ClearedWhenUnnamed());
  SkinRecord::Optional(f, "wingHandler", wingHandler, SpriteFeatureHandler{"wing", false});
  SkinRecord::Handler(f, "faceTattoHandler", faceTattoHandler);
}

}  // namespace Game::Characters
