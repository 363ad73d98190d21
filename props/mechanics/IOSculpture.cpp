/*
 * Keeps an index into a list of stage sprites. ChangeSprite raises it, OnTap lowers it on every
 * second tap, and saving and loading carry it across sessions. ShowStage brings the sprite and
 * colliders in line with the index, so code that changes `currentIndex` must call it afterwards.
 */
#include "props/mechanics/IOSculpture.h"

#include <algorithm>

#include "library/Collider2DExtension.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace Game::inline Props {

void IOSculpture::Init() {
  IOSimple::Init();
  id = Core::ID::SCULPTURE;
  currentIndex = isCompletedAtStart ? LastIndex() : 0;
  // When not completed at the start, the renderer keeps its authored sprite until the stage first
  // changes or is loaded.
  if (isCompletedAtStart) ShowStage();
}

void IOSculpture::Poof() {
  if (engine::ParticleSystem* fx = poofEffect.get()) fx->Play();
}

void IOSculpture::ShowStage() {
  if (spritesToChange.empty()) return;
  const auto& sprite = spritesToChange[static_cast<size_t>(std::clamp(currentIndex, 0, LastIndex()))];
  if (engine::SpriteRenderer* r = Renderer(); r && sprite) r->SetSprite(sprite);
  engine::BoxCollider2D* main = MainCollider();
  // The main collider is fitted to the new sprite first, because the touch collider then copies
  // it.
  if (main && sprite) Library::Collider2DExtension::ClampToSprite(main, sprite.get(), Position());
  if (engine::Collider2D* touch = TouchCollider(); touch && main && touch != main)
    Library::Collider2DExtension::CopyFrom(touch, main);
}

bool IOSculpture::ChangeSprite() {
  if (currentIndex >= LastIndex()) return false;
  Poof();
  ++currentIndex;
  ShowStage();
  return true;
}

bool IOSculpture::OnTap(engine::Vector2, int) {
  // Runs 1, 0, 1, 0, and a step back happens on 0. From stage 2, four taps give stages 2, 1, 1, 0,
  // with a poof on each.
  tapCount = (tapCount + 1) % 2;
  Poof();
  if (tapCount == 0 && currentIndex > 0) {
    --currentIndex;
    ShowStage();
  }
  return true;
}

nlohmann::json IOSculpture::ToJSON(nlohmann::json node) {
  node = IOSimple::ToJSON(std::move(node));
  if (!node.is_object()) node = nlohmann::json::object();
  node[kStateKey] = std::clamp(currentIndex, 0, LastIndex());
  return node;
}

void IOSculpture::FromJSON(const nlohmann::json& node) {
  if (!node.is_object()) return;
  IOSimple::FromJSON(node);
  auto it = node.find(kStateKey);
  // Without a saved stage, the one set by Init stays.
  if (it == node.end()) return;
  int state = 0;
  if (it->is_number()) state = static_cast<int>(it->get<double>());
  else if (it->is_string()) {
    try {
      // std::stoi throws on text without a leading number and on values out of range; `state` is
      // then still 0.
      state = std::stoi(it->get<std::string>());
    } catch (const std::exception&) {
      engine::Log::Warning(GetName() + ": unreadable \"state\"; the first stage is shown");
    }
  }
  // The list may be shorter than when the stage was saved: a saved 7 with four sprites becomes 3.
  currentIndex = std::clamp(state, 0, LastIndex());
  ShowStage();
}

void IOSculpture::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f.assets("spritesToChange", spritesToChange);
  f.ref("poofEffect", poofEffect);
  f("isCompletedAtStart", isCompletedAtStart);
}

}  // namespace Game::Props
