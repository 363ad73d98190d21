/*
 * Holds a liquid level and colour in a renderer property block and moves them between containers
 * by tilting. OnHover tilts the filler a little per call; once the pouring angle is reached it
 * adds to the target's level and lowers its own, or just lowers its own over something that is no
 * filler. The block is the store for the level, so changes go through SetFillerPropertyBlock and
 * reads come back from it. Fillers with rotateInfinitely skip the block and pour their authored
 * colour. OnHoverExit rights the filler and rearms the sounds for the next hover.
 */
#include "objects/IOLiquidFiller.h"

#include <cmath>

#include "foundation/sound/SoundManager.h"
#include "library/Collider2DExtension.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace Game::inline Objects {

namespace {
// A sound may play once per hover: the next chance is pushed this far away
// and brought back when the hover ends.
constexpr float kSoundHold = 1000.0f;

float ReadChannel(const nlohmann::json& node, const char* key, float fallback) {
  auto it = node.find(key);
  if (it == node.end() || !it->is_number()) return fallback;
  const float v = it->get<float>();
  // Out-of-range channels are clamped, so 1.4 reads as 1, while a non-finite one gives the
  // fallback.
  return std::isfinite(v) ? engine::Mathf::Clamp01(v) : fallback;
}
}  // namespace

void IOLiquidFiller::Init() {
  IOSimple::Init();
  toRotation = engine::Quaternion::Euler(0, 0, fillerRotation);
  if (!rotateInfinitely) {
    TakeFillerTexture();
    // Starts out full and white; a subclass or a palette that wants another level or colour must
    // set it after this.
    SetFillerPropertyBlock(1.0f, engine::Color::white());
  }
  if (pourSound.empty()) pourSound = pourDefaultSound;
}

void IOLiquidFiller::InitAsPaletteObject() {
  IOSimple::InitAsPaletteObject();
  TakeFillerTexture();
  // A palette shows every filler full in its own colour.
  SetFillerPropertyBlock(1.0f, liquidColor);
}

void IOLiquidFiller::TakeFillerTexture() {
  if (engine::SpriteRenderer* r = fillerRenderer.get(); r && r->sprite()) fillerTexture = r->sprite()->texture();
}

float IOLiquidFiller::GetFilledValue() const { return fillerPropertyBlock_.GetFloat(ClipThreshold); }

engine::Color IOLiquidFiller::GetLiquidColor() const { return fillerPropertyBlock_.GetColor(Tint); }

// A filler that rotates infinitely writes nothing to its block, so the block's tint would say
// nothing about what it pours.
engine::Color IOLiquidFiller::PouredColor() const { return rotateInfinitely ? liquidColor : GetLiquidColor(); }

void IOLiquidFiller::SetFillerPropertyBlock(float value, engine::Color color) {
  // Set even if the lines below return early, so ToJSON writes a record from the first attempt on.
  hasBlock_ = true;
  if (rotateInfinitely) return;
  engine::SpriteRenderer* r = fillerRenderer.get();
  // Without a renderer the block is not written either, so the level stays where it was.
  if (!r) {
    engine::Log::Error(GetName() + ": filler renderer is null");
    return;
  }
  if (fillerTexture) fillerPropertyBlock_.SetTexture(MainTex, fillerTexture);
  fillerPropertyBlock_.SetFloat(ClipThreshold, value);
  fillerPropertyBlock_.SetColor(Tint, color);
  r->SetColor(color);
  r->SetPropertyBlock(fillerPropertyBlock_);
}

bool IOLiquidFiller::FillCarrier(engine::Color fillColor) {
  // At a speed of 0.5 and a frame of 0.02 s the level rises by 0.01, so an empty filler needs
  // about two seconds to fill.
  const float level = engine::Mathf::Clamp01(GetFilledValue() + engine::Time::deltaTime() * fillerSpeed);
  // The poured colour replaces the old one; colours are not mixed.
  SetFillerPropertyBlock(level, fillColor);
  return std::fabs(GetFilledValue() - 1.0f) < kFullTolerance;
}

bool IOLiquidFiller::EmptyTheCarrier() {
  PlayDrinkSound();
  PlayPourSound();
  // Such a source does not run down: it reports being done on each call and its level is left
  // alone.
  if (rotateInfinitely) return true;
  // The drop uses this filler's own speed and the target's rise uses the target's, so the two
  // amounts match only if the speeds do.
  const float level = engine::Mathf::Clamp01(GetFilledValue() - engine::Time::deltaTime() * fillerSpeed);
  SetFillerPropertyBlock(level, GetLiquidColor());
  if (GetFilledValue() > 0.0f) return false;
  EaseUpright();
  return true;
}

bool IOLiquidFiller::RotateFiller() {
  // The step is a share of the angle still left: at 0.02 s per frame it covers 4 percent, so the
  // tilt slows near its goal. This is why pouring starts within a tolerance and not at the exact
  // angle.
  SetLocalRotation(engine::Quaternion::Lerp(LocalRotation(), toRotation, 2.0f * engine::Time::deltaTime()));
  // Angles are brought into 0..360, so a goal of -60 reads as 300. An upright filler at 0 gives 0
  // - 300, which would pass the tolerance test; the check for z above 180 keeps it from pouring.
  float z = std::fmod(LocalRotation().eulerAngles().z, 360.0f);
  if (z < 0) z += 360.0f;
  // An upright filler (angle 0) never pours.
  if (fillerRotation < 0) return z - (fillerRotation + 360.0f) <= kPourAngleTolerance && z > 180.0f;
  // For a goal of 60, a filler leaning slightly the other way reads 359 and 60 - 359 would pass
  // too, so z must also be below 180.
  if (fillerRotation > 0) return fillerRotation - z <= kPourAngleTolerance && z < 180.0f;
  return false;
}

void IOLiquidFiller::EaseUpright() { SetLocalRotationLerped(engine::Quaternion::identity()); }

// --- hover and pouring --------------------------------------------------------------

bool IOLiquidFiller::IsOverlapAABB(Core::IEntity* other) {
  engine::Collider2D* shape = InteracteeCollider();
  if (!other || !shape) return IOSimple::IsOverlapAABB(other);
  // The hover area is where the opening is when upright: tipping to pour
  // swings the opening away from a small target such as a mouth, and the
  // pour must not end because of its own tilt.
  engine::Transform* t = transform();
  const engine::Quaternion tilt = t->localRotation();
  // The rotation is changed just long enough to read the bounds and has to be put back before the
  // function returns, or the pour would lose its tilt.
  t->SetLocalRotation(engine::Quaternion::identity());
  const engine::Bounds b = shape->bounds();
  t->SetLocalRotation(tilt);
  const engine::Vector3 c = b.center, e = b.extents;
  return other->Left() < c.x + e.x && other->Right() > c.x - e.x && other->Top() > c.y - e.y &&
         other->Bottom() < c.y + e.y;
}

bool IOLiquidFiller::OnHover(Core::IEntity* interactor) {
  if (auto* target = dynamic_cast<IOLiquidFiller*>(interactor)) {
    // Nothing can flow if the target is full or this filler is empty, so it rights itself instead
    // of staying tilted.
    if (target->IsCarrierFull() || IsCarrierEmpty()) {
      EaseUpright();
      return true;
    }
    if (RotateFiller()) {
      // What comes out is what is in it: a glass filled at the dispenser
      // pours that drink, not the colour it was made with.
      target->FillCarrier(PouredColor());
      EmptyTheCarrier();
      return true;
    }
    return IOSimple::OnHover(interactor);
  }
  // A mouth, a mixer, a scanner: tilting over it and emptying is drinking.
  if (!IsCarrierEmpty() && RotateFiller()) {
    EmptyTheCarrier();
    return true;
  }
  return IOSimple::OnHover(interactor);
}

void IOLiquidFiller::OnHoverExit(Core::IEntity* interactor) {
  EaseUpright();
  if (engine::ParticleSystem* p = vfxEffect.get()) p->Stop();
  // Zero lies at or before the current time, so PlayOnce may play again on the next hover.
  nextDrinkSoundTime = 0;
  nextPourSoundTime = 0;
  IOSimple::OnHoverExit(interactor);
}

void IOLiquidFiller::OnSelected() {
  // The collider calls are virtual, so a subclass such as the glass picks the shape used while
  // held; OnReleased puts the resting shape back.
  SetNewInteracteeCollider();
  IOSimple::OnSelected();
}

void IOLiquidFiller::OnReleased() {
  SetDefaultInteracteeCollider();
  IOSimple::OnReleased();
}

void IOLiquidFiller::CopyShapeToInteractee(engine::Collider2D* shape) {
  if (engine::Collider2D* hover = InteracteeCollider(); hover && shape)
    Library::Collider2DExtension::CopyFrom(hover, shape);
}

// --- sounds -------------------------------------------------------------------------

void IOLiquidFiller::PlayOnce(const std::string& sound, float& nextTime) {
  const float now = engine::Time::time();
  if (now < nextTime) return;
  // At time 12 the next chance moves to 1012, so the calls made on later frames of the same hover
  // stay silent.
  nextTime = now + kSoundHold;
  if (sound.empty()) return;
  if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayOneShot(sound, 1.0f);
}

void IOLiquidFiller::PlayDrinkSound() { PlayOnce(drinkSound, nextDrinkSoundTime); }

void IOLiquidFiller::PlayPourSound() { PlayOnce(pourSound, nextPourSoundTime); }

// --- record -------------------------------------------------------------------------

nlohmann::json IOLiquidFiller::ToJSON(nlohmann::json node) {
  // Nothing was ever written into the filler: nothing to keep.
  if (!hasBlock_) return nlohmann::json::object();
  node = IOSimple::ToJSON(std::move(node));
  // The level is kept even if the base gives back no object to write into.
  if (!node.is_object()) node = nlohmann::json::object();
  const engine::Color c = GetLiquidColor();
  node["fillValue"] = GetFilledValue();
  node["R"] = c.r;
  node["G"] = c.g;
  node["B"] = c.b;
  return node;
}

void IOLiquidFiller::FromJSON(const nlohmann::json& node) {
  if (node.is_object())
    if (auto it = node.find("fillValue"); it != node.end()) {
      if (!it->is_number() || !std::isfinite(it->get<float>())) {
        engine::Log::Warning(GetName() + ": unreadable \"fillValue\"; the level is kept");
      } else {
        const engine::Color was = GetLiquidColor();
        // A record with fillValue 1.4 and R 0.2 gives level 1 and red 0.2, while green and blue
        // keep their present values. Alpha is not saved and comes back as 1.
        SetFillerPropertyBlock(engine::Mathf::Clamp01(it->get<float>()),
                               {ReadChannel(node, "R", was.r), ReadChannel(node, "G", was.g),
                                ReadChannel(node, "B", was.b), 1.0f});
      }
    }
  IOSimple::FromJSON(node);
}

void IOLiquidFiller::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f("pourSound", pourSound);
  f("pourDefaultSound", pourDefaultSound);
  f("drinkSound", drinkSound);
  f("rotateInfinitely", rotateInfinitely);
  f.ref("fillerRenderer", fillerRenderer);
  f("fillerRotation", fillerRotation);
  f.ref("vfxEffect", vfxEffect);
  f("fillerSpeed", fillerSpeed);
  // This is the authored colour; the colour currently in the filler is the block's tint and is
  // saved through ToJSON.
  f("liquidColor", liquidColor);
}

}  // namespace Game::Objects
