/*
 * Paints one colour over all the skin renderers, at once or step by step in a routine, and keeps
 * the colour to be saved in the record. ApplyFadely and BlendTo first stop the running routine,
 * then start their own on a component that can run it and note the target. FinishColorChange uses
 * that note to complete a change that was cut short.
 */
#include "characters/wearables/skin/BodyColorHandler.h"

#include "characters/PaletteObject.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "characters/wearables/skin/SkinColorText.h"

namespace Game::inline Characters {

void BodyColorHandler::Init(PaletteObject* owner) {
  SkinHandler::Init(owner);
  // Taken from the renderers, so a record colour shown before Init becomes the true colour as
  // well. With no renderer it stays as it was, white by default.
  trueSkinColor = CurrentColor();
}

void BodyColorHandler::FromJSON(const nlohmann::json& node) {
  SkinHandler::FromJSON(node);
  if (!node.is_object()) return;
  auto it = node.find("color");
  if (it == node.end() || it->is_null()) return;
  engine::Color c;
  if (!it->is_string() || !SkinColorText::TryParse(it->get<std::string>(), c)) {
    engine::Log::Warning("unreadable skin colour " + it->dump() + "; the authored colour stays");
    return;
  }
  // A see-through skin is never restored.
  if (c.a < 0.5f) return;
  Show(c);
}

void BodyColorHandler::ApplyFadely(engine::Color c, engine::Component* runner) {
  StopColorRoutine();
  // Written before the runner is looked up, so the record holds the final colour even if the fade
  // is cut short or never starts.
  WriteColor(c);
  engine::Component* on = Runner(runner);
  if (!on) {
    Show(c);
    return;
  }
  // The whole skin fades from one colour, that of the first live renderer; Blend instead starts
  // each renderer from its own.
  colorRoutine_ = on->StartCoroutine(Fade(allSkin, CurrentColor(), c));
  target_ = c;
  changing_ = true;
}

void BodyColorHandler::BlendTo(engine::Color c, float seconds, engine::Component* runner) {
  StopColorRoutine();
  engine::Component* on = Runner(runner);
  if (!on || seconds <= 0) {
    Show(c);
    return;
  }
  colorRoutine_ = on->StartCoroutine(Blend(allSkin, c, seconds));
  target_ = c;
  changing_ = true;
}

void BodyColorHandler::SetBodySkinColor(engine::Color c) {
  StopColorRoutine();
  bodySkinColor = c;
  Show(c);
  WriteColor(c);
}

void BodyColorHandler::StopColorRoutine() {
  colorRoutine_.Stop();
  colorRoutine_ = {};
  changing_ = false;
}

void BodyColorHandler::FinishColorChange() {
  // Read first, because StopColorRoutine clears the flag.
  const bool cutShort = changing_;
  StopColorRoutine();
  if (cutShort) Show(target_);
}

engine::Color BodyColorHandler::CurrentColor() const {
  for (const auto& r : allSkin)
    if (r) return r->color();
  return trueSkinColor;
}

void BodyColorHandler::Show(engine::Color c) {
  for (auto& r : allSkin)
    if (r) r->SetColor(c);
}

void BodyColorHandler::WriteColor(engine::Color c) {
  // Indexing a string or array node by key would throw, so anything but an object is replaced
  // first.
  if (!customizedData.is_object()) customizedData = nlohmann::json::object();
  customizedData["color"] = SkinColorText::Format(c);
}

engine::Component* BodyColorHandler::Runner(engine::Component* runner) const {
  engine::Component* on = runner ? runner : character.get();
  // A hidden character runs no routines: its skin takes the colour at once.
  if (on && !(on->gameObject() && on->gameObject()->activeInHierarchy())) return nullptr;
  return on;
}

// The counter grows by one frame's time per 0.1 s step, so the skin creeps
// back over several seconds and then holds the colour until the counter ends.
engine::Routine BodyColorHandler::Fade(std::vector<engine::Ref<engine::SpriteRenderer>> skin, engine::Color from,
                                       engine::Color to) {
  // At 60 frames a second each step adds about 0.017. From 0.1 the counter passes 1, the full
  // colour, after some 54 steps or 5.4 s, and reaches kFadeEnd after about 29 s; IsChangingColor
  // covers that whole time.
  float t = kFadeStep;
  while (true) {
    const engine::Color c = engine::Color::Lerp(from, to, t);
    for (auto& r : skin)
      if (r) r->SetColor(c);
    t += engine::Time::deltaTime();
    co_await engine::Wait::Seconds(kFadeStep);
    if (t >= kFadeEnd) break;
  }
}

// The list is taken by value, so the routine keeps its own copy across the waits and later changes
// to allSkin do not reach it.
engine::Routine BodyColorHandler::Blend(std::vector<engine::Ref<engine::SpriteRenderer>> skin, engine::Color to,
                                        float seconds) {
  std::vector<engine::Color> start;
  start.reserve(skin.size());
  // A missing renderer still gets an entry, which keeps start and skin in step by index.
  for (auto& r : skin) start.push_back(r ? r->color() : to);
  float elapsed = 0;
  while (elapsed < seconds) {
    co_await engine::Wait::NextFrame();
    elapsed += engine::Time::deltaTime();
    for (size_t i = 0; i < skin.size(); ++i)
      if (skin[i]) skin[i]->SetColor(engine::Color::Lerp(start[i], to, elapsed / seconds));
  }
  // The last frame rarely lands exactly on the end (1.01 s of a 1 s blend, say), so the target
  // itself is painted once more.
  for (auto& r : skin)
    if (r) r->SetColor(to);
}

void BodyColorHandler::SerializeFields(engine::Fields& f) { f.refs("allSkin", allSkin); }

}  // namespace Game::Characters
