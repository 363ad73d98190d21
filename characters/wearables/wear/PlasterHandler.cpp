/*
 * Manages five plaster places on an adult, each a slot of its own with a look and a body area.
 * Init copies the fixed tables into the places and sets up their slots. A dropped plaster is first
 * matched by overlap, then offered to whichever place is free, and both ways end in Wear, which
 * puts it on and dresses it. Removal reverses this by freeing the place, restoring the touch shape
 * and, for the face, the hair.
 */
#include "characters/wearables/wear/PlasterHandler.h"

#include "characters/CharacterBehaviour.h"
#include "library/Collider2DExtension.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "characters/wearables/wear/IOPlaster.h"
#include "characters/wearables/wear/WearRecord.h"

namespace Game::inline Characters {

namespace {
// LeftHandPlaster, RightHandPlaster, LeftLegPlaster, RightLegPlaster, FacePlaster.
constexpr std::array<int, 5> kThoughts{25, 39, 26, 40, 27};
// The tables here and kPlaces share one index, which is also the order of the authored places.
// Index 2, for example, is "leftLegPlaster" with thought 26 and the Leg look, so a reordering must
// be made in all of them.
constexpr std::array<PlasterHandler::Look, 5> kLooks{PlasterHandler::Look::Hand, PlasterHandler::Look::Hand,
                                                     PlasterHandler::Look::Leg, PlasterHandler::Look::Leg,
                                                     PlasterHandler::Look::Face};
}  // namespace

void PlasterHandler::Place::Dress(IOPlaster* plaster) const {
  switch (look) {
    case Look::Hand: plaster->SetHandPlaster(character.get()); break;
    case Look::Leg: plaster->SetLegPlaster(character.get()); break;
    case Look::Face: plaster->SetFacePlaster(character.get()); break;
  }
  // The plaster's touch collider takes the shape of the place's area; without either collider it
  // stays as it was.
  if (engine::BoxCollider2D* a = area.get())
    if (engine::Collider2D* touch = plaster->TouchCollider()) Library::Collider2DExtension::CopyFrom(touch, a);
}

void PlasterHandler::Place::SerializeFields(engine::Fields& f) {
  SlotWearHandler::SerializeFields(f);
  f.ref("area", area);
}

void PlasterHandler::Init(PaletteObject* owner) {
  // Null for an owner that is not an adult, in which case ScaleHair does nothing.
  owner_ = dynamic_cast<CharacterBehaviour*>(owner);
  for (size_t i = 0; i < places.size(); ++i) {
    Place& p = places[i];
    p.look = kLooks[i];
    p.thought = kThoughts[i];
    // The slot's own set-up makes a pending plaster live and puts it on; a
    // restored face plaster leaves the hair as it is.
    p.Init(owner);
    // The slot's set-up does not know about looks, so a restored plaster is dressed here.
    if (auto* plaster = dynamic_cast<IOPlaster*>(p.current.get())) p.Dress(plaster);
  }
}

void PlasterHandler::Wear(size_t place, IOPlaster* plaster) {
  Place& p = places[place];
  p.Apply(plaster);
  if (place == kFace) ScaleHair(0, 0.5f);
  p.Dress(plaster);
}

bool PlasterHandler::Apply(IOSimple* item) {
  auto* plaster = dynamic_cast<IOPlaster*>(item);
  if (!plaster) return false;
  engine::BoxCollider2D* shape = plaster->MainCollider();
  for (size_t i = 0; i < places.size(); ++i) {
    Place& p = places[i];
    // A place without an area, or a plaster without a main collider, can never match by overlap,
    // but ApplyAnyone may still use the place.
    if (p.current || !p.area || !shape || !Library::Collider2DExtension::IsOverlapping(p.area.get(), shape)) continue;
    Wear(i, plaster);
    p.TreatThought();
    return true;
  }
  // Reached when no free place overlaps. Wear is used without TreatThought, so this route treats
  // nothing.
  if (ApplyAnyone(plaster)) return true;
  // Fully plastered: it falls below the character.
  if (PaletteObject* owner = places[0].character.get()) owner->OnObstructInteractee(plaster);
  plaster->SetParent(nullptr, nullptr);
  return true;
}

bool PlasterHandler::ApplyAnyone(IOSimple* item) {
  auto* plaster = dynamic_cast<IOPlaster*>(item);
  if (!plaster) return false;
  for (size_t i = 0; i < places.size(); ++i) {
    if (places[i].current) continue;
    Wear(i, plaster);
    return true;
  }
  return false;
}

bool PlasterHandler::OnRemoveExternally(IOSimple* item) {
  for (size_t i = 0; i < places.size(); ++i) {
    // The search ends at the first place that gives the item up, and its index tells whether the
    // hair must return.
    if (!WearRecord::TakeOff(places[i], item)) continue;
    if (i == kFace) ScaleHair(1, 0);
    if (auto* plaster = dynamic_cast<IOPlaster*>(item)) plaster->RestoreTouchShape();
    return true;
  }
  return false;
}

void PlasterHandler::ScaleHair(float scale, float seconds) {
  auto* adult = dynamic_cast<CharacterBehaviour*>(owner_.get());
  if (!adult) return;
  HairHandler& hair = adult->skinData.hairHandler;
  for (engine::SpriteRenderer* r : {hair.foreHair.get(), hair.backHair.get()}) {
    if (!r) continue;
    engine::Transform* t = r->transform();
    // A running tween would keep changing the scale after this call. If a face plaster comes off
    // within the half second of hiding, the hair would go on shrinking after being set back to 1.
    engine::Tweens::Kill(t);
    const engine::Vector3 to{scale, scale, scale};
    // Shown again at once; hidden over a moment.
    if (seconds <= 0) t->SetLocalScale(to);
    else engine::DOScale(t, to, seconds);
  }
}

nlohmann::json PlasterHandler::ToJSON() {
  nlohmann::json record = nlohmann::json::object();
  for (size_t i = 0; i < places.size(); ++i) {
    const IOSimple* item = places[i].current.get();
    // An empty place is written as "none" rather than left out, because a missing name would leave
    // that place untouched on reading.
    record[kPlaces[i]] = item ? item->PrefabGuid() : std::string("none");
  }
  return record;
}

void PlasterHandler::FromJSON(const nlohmann::json& record) {
  if (!record.is_object()) return;
  // A value that is not a string is skipped like a missing name, while any string, "none"
  // included, is passed to the place as its guid.
  for (size_t i = 0; i < places.size(); ++i)
    if (auto it = record.find(kPlaces[i]); it != record.end() && it->is_string())
      places[i].FromJSON<IOPlaster>(nlohmann::json{{"guid", *it}});
}

void PlasterHandler::SerializeFields(engine::Fields& f) {
  for (size_t i = 0; i < places.size(); ++i) f.object(kPlaces[i], [&](engine::Fields& g) { places[i].SerializeFields(g); });
}

}  // namespace Game::Characters
