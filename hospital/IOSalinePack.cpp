/*
 * Keeps a liquid level and tint in a material property block and pushes them to the sprite
 * renderer. The block is the only store of the level: Level reads it back, and filling, draining
 * and loading all write through SetFillerPropertyBlock, which clamps. Filling and draining are
 * stepped by the caller, once a frame, until they return true.
 */
#include "hospital/IOSalinePack.h"

#include "engine/platform/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/TweenShortcuts.h"

namespace Game::inline Hospital {

namespace {
constexpr const char* kClip = "_ClipThreshold";
constexpr const char* kTint = "_Tint";
constexpr const char* kMainTex = "_MainTex";
}  // namespace

void IOSalinePack::Init() {
  IOSimple::Init();
  id = Core::ID::SALINEPACK;
  if (engine::SpriteRenderer* r = salineRenderer.get(); r && r->sprite()) fillerTexture = r->sprite()->texture();
  if (fillAtStart) SetFillerPropertyBlock(1.0f, liquidColor);
}

void IOSalinePack::SetFillerPropertyBlock(float value, engine::Color color) {
  // Clamping here lets callers overshoot freely: a drain from 0.001 by 0.002 ends at exactly 0,
  // which the empty test relies on.
  fillerPropertyBlock.SetFloat(kClip, engine::Mathf::Clamp01(value));
  fillerPropertyBlock.SetColor(kTint, color);
  if (fillerTexture) fillerPropertyBlock.SetTexture(kMainTex, fillerTexture);
  if (engine::SpriteRenderer* r = salineRenderer.get()) r->SetPropertyBlock(fillerPropertyBlock);
}

bool IOSalinePack::FillCarrier(engine::Color color) {
  // At the default speed of 0.1 this adds 0.5 per second, so an empty bag counts as full after
  // about two seconds, while draining a full one takes ten.
  SetFillerPropertyBlock(Level() + engine::Time::deltaTime() * fillerSpeed * 5.0f, color);
  return std::fabs(Level() - 1.0f) < kFullTolerance;
}

bool IOSalinePack::EmptyTheCarrier() {
  // A fill may have used another colour than liquidColor, so the tint is read back from the block;
  // liquidColor serves only until one has been written.
  const engine::Color tint = fillerPropertyBlock.HasColor(kTint) ? fillerPropertyBlock.GetColor(kTint) : liquidColor;
  SetFillerPropertyBlock(Level() - engine::Time::deltaTime() * fillerSpeed, tint);
  return Level() <= 0.0f;
}

void IOSalinePack::OnReleased() {
  // Hanging on its stand (the room settling at load) it stays put.
  if (Parent() && Parent()->id == Core::ID::OBJECTHOLDER && !IsSelected()) return;
  IOSimple::OnReleased();
  if (!IsCarrierEmpty() || !destroyOnEmpty) return;
  // The tween's callback runs half a second later, when the object may already be gone, so it
  // holds a reference and checks it.
  engine::Ref<engine::SceneObject> self(gameObject());
  engine::DOScale(transform(), 0.0f, kShrinkSeconds)->OnComplete([self] {
    if (engine::SceneObject* o = self.get()) engine::Destroy(o);
  });
}

nlohmann::json IOSalinePack::ToJSON(nlohmann::json node) {
  node = IOSimple::ToJSON(std::move(node));
  // Writing by key needs an object; nlohmann::json throws when the node is, say, an array.
  if (!node.is_object()) node = nlohmann::json::object();
  node["fillValue"] = Level();
  return node;
}

void IOSalinePack::FromJSON(const nlohmann::json& node) {
  IOSimple::FromJSON(node);
  if (!node.is_object()) return;
  auto it = node.find("fillValue");
  if (it == node.end() || !it->is_number()) return;
  const float v = it->get<float>();
  // A valid JSON number such as 1e300 is beyond the range of a float, so finiteness is checked
  // after the conversion.
  if (!std::isfinite(v)) {
    engine::Log::Warning(GetName() + ": \"fillValue\" is not a number; the bag keeps its level");
    return;
  }
  SetFillerPropertyBlock(v, liquidColor);
}

void IOSalinePack::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f.ref("salineRenderer", salineRenderer);
  f("fillerSpeed", fillerSpeed);
  f("liquidColor", liquidColor);
  f("fillAtStart", fillAtStart);
  f("destroyOnEmpty", destroyOnEmpty);
}

}  // namespace Game::Hospital
