/*
 * Turns taps on hidden pieces into a counted reveal. OnTapAction checks the action and the index,
 * then hands the piece to Ontap, which shows it, whitens the outline above it and advances
 * tapCount. That one counter both picks the sound and decides when the UFO and its seat come into
 * play.
 */
#include "props/scene/OnTapRevealUFOBed.h"

#include "foundation/sound/SoundManager.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "objects/IOChair.h"

namespace Game::inline Props {

void OnTapRevealUFOBed::Ontap(engine::SceneObject* piece) {
  // Leaving before the counter moves means a second tap on a shown piece plays nothing and does
  // not count.
  if (!piece || piece->activeSelf()) return;
  piece->SetActive(true);
  if (engine::Transform* parent = piece->transform()->parent())
    if (auto* outline = parent->gameObject()->GetComponent<engine::SpriteRenderer>())
      outline->SetColor(engine::Color::white());
  // tapCount still holds the number of earlier reveals here, so the first one plays tapSounds[0];
  // a short list or an empty id leaves that reveal silent.
  if (tapCount >= 0 && tapCount < static_cast<int>(tapSounds.size()) && !tapSounds[tapCount].empty()) {
    Core::InteractiveSystem* room = ISystem();
    if (SoundManager* audio = room ? room->Audio() : SoundManager::Instance()) audio->PlayOneShot(tapSounds[tapCount], 1.0f);
  }
  ++tapCount;
  // Testing for equality runs the finale on the step from 4 to 5 and not again on a sixth piece.
  if (tapCount != kPieces) return;
  if (engine::SceneObject* ufo = UFO.get()) ufo->SetActive(true);
  if (IOChair* seat = UFOChair.get()) seat->SetISystem(ISystem());
}

void OnTapRevealUFOBed::OnTapAction(const std::string& action, int argument, engine::Component*) {
  if (action != "reveal") return;
  if (argument < 0 || argument >= static_cast<int>(pieces.size())) {
    engine::Log::Warning("OnTapRevealUFOBed " + GetName() + ": no piece " + std::to_string(argument));
    return;
  }
  Ontap(pieces[static_cast<size_t>(argument)].get());
}

void OnTapRevealUFOBed::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f.refs("pieces", pieces);
  f.ref("UFO", UFO);
  f.ref("UFOChair", UFOChair);
  f("tapSounds", tapSounds);
}

}  // namespace Game::Props
