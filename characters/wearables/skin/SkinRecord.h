#pragma once
// What the skin records share: the six keys every human kind has (hair,
// body colour, mouth, eyes, nose, eyebrows), written, read and authored in
// one order, and the settings of one handler embedded under its key.
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/scene/Fields.h"
#include "characters/wearables/RecordKey.h"

namespace Game::inline Characters::SkinRecord {

// The authored settings of one handler, embedded under `key`.
template <class H>
void Handler(engine::Fields& f, const char* key, H& handler) {
  f.object(key, [&handler](engine::Fields& g) { handler.SerializeFields(g); });
}

// A handler that exists only when the settings author it (made from `blank`).
template <class H>
void Optional(engine::Fields& f, const char* key, std::optional<H>& handler, H blank) {
  if (f.reading()) {
    if (!f.has(key)) return;
    if (!handler) handler = std::move(blank);
  } else if (!handler) {
    return;
  }
  Handler(f, key, *handler);
}

// Set-up of the features every kind initialises: body colour, eyes, mouth,
// eyebrows, in that order.
template <class Owner, class Body, class Feature>
void InitFeatures(Owner* owner, Body& body, Feature& eye, Feature& mouth, Feature& brow) {
  body.Init(owner);
  eye.Init(owner);
  mouth.Init(owner);
  brow.Init(owner);
}

template <class Hair, class Body, class Feature>
void Write(nlohmann::json& r, Hair& hair, Body& body, Feature& mouth, Feature& eye, Feature& nose, Feature& brow) {
  r["hairHandler"] = hair.ToJSON();
  r["bodyColorHandler"] = body.ToJSON();
  r["mouthHandler"] = mouth.ToJSON();
  r["eyeHandler"] = eye.ToJSON();
  r["noseHandler"] = nose.ToJSON();
  r["eyebrowHandler"] = brow.ToJSON();
}

template <class Hair, class Body, class Feature>
void Read(const nlohmann::json& r, Hair& hair, Body& body, Feature& mouth, Feature& eye, Feature& nose,
          Feature& brow) {
  hair.FromJSON(RecordKey(r, "hairHandler"));
  body.FromJSON(RecordKey(r, "bodyColorHandler"));
  mouth.FromJSON(RecordKey(r, "mouthHandler"));
  eye.FromJSON(RecordKey(r, "eyeHandler"));
  nose.FromJSON(RecordKey(r, "noseHandler"));
  brow.FromJSON(RecordKey(r, "eyebrowHandler"));
}

template <class Hair, class Body, class Feature>
void Settings(engine::Fields& f, Hair& hair, Body& body, Feature& mouth, Feature& eye, Feature& nose,
              Feature& brow) {
  Handler(f, "hairHandler", hair);
  Handler(f, "bodyColorHandler", body);
  Handler(f, "mouthHandler", mouth);
  Handler(f, "eyeHandler", eye);
  Handler(f, "noseHandler", nose);
  Handler(f, "eyebrowHandler", brow);
}

}  // namespace Game::Characters::SkinRecord