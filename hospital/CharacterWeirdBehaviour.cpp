/*
 * Turns medicines, cures and contagion into animations and timed changes of colour, transparency
 * and size. A medicine enters ApplyWeirdBehaviour, which tells the listeners and then picks one
 * effect by type. Colour, fade and scale each have their own routine handle, so a new effect
 * replaces the last of its kind while the other kinds run on. Starting a sickness sets isSick_,
 * from which Update ramps the face weight that LateUpdate puts on the animator. Init must come
 * first: without a character the colour effects and the contagion scan do nothing.
 */
#include "hospital/CharacterWeirdBehaviour.h"

#include <algorithm>
#include <vector>

#include "foundation/GameManager.h"
#include "foundation/data/GameSceneDataScriptable.h"
#include "characters/CharacterBehaviour.h"
#include "characters/CharacterMouth.h"
#include "characters/ICharacterPaletteHost.h"
#include "characters/ThoughtBehaviour.h"
#include "core/ID.h"
#include "core/IEntity.h"
#include "core/InteractiveSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "hospital/IOMedicine.h"

namespace Game::inline Hospital {

namespace {
// The eyes stay visible when the character turns see-through.
bool IsEye(const engine::SpriteRenderer* r, bool& blinkSeen, bool& ballSeen) {
  // Only the first renderer of each name counts as an eye. The caller keeps both flags for one
  // whole walk over the children, so a second "eyeball_anim" fades like the rest of the body.
  const std::string& n = r->gameObject()->GetName();
  if (n == "eyeblink_anim" && !blinkSeen) return blinkSeen = true;
  if (n == "eyeball_anim" && !ballSeen) return ballSeen = true;
  return false;
}
}  // namespace

int CharacterWeirdBehaviour::DrawInterval() { return engine::Random::Range(kMinInterval, kMaxInterval); }

// Draws the wait that the first cure will use but starts no wait, so nothing here makes the
// character fall sick by itself before it has been cured once.
void CharacterWeirdBehaviour::Init(CharacterBehaviour* character) {
  character_ = character;
  _nextSicknessInterval = DrawInterval();
}

engine::Animator* CharacterWeirdBehaviour::CharacterAnimator() const {
  CharacterBehaviour* ch = character_.get();
  if (ch) return ch->CharacterAnimator();
  return GetComponent<engine::Animator>();
}

// An empty name and "none" mean no animation and pass silently; an unknown name is logged and the
// current animation goes on. Callers set isSick_ whatever happens here, so a character can count
// as sick without a matching animation.
void CharacterWeirdBehaviour::PlayState(const std::string& state, float fade) {
  engine::Animator* a = CharacterAnimator();
  if (!a || state.empty() || state == "none") return;
  if (!a->HasState(0, engine::Animator::StringToHash(state))) {
    engine::Log::Warning(gameObject()->GetName() + " has no animation \"" + state + "\"");
    return;
  }
  a->CrossFadeInFixedTime(state, fade, 0);
}

// --- sickness ---------------------------------------------------------------------------

const ThoughtBubble* CharacterWeirdBehaviour::GetRandomSickness() { return ThoughtBehaviour::GetRandomThought(); }

// The isSick_ test keeps a running sickness from being replaced when the wait after a cure ends.
void CharacterWeirdBehaviour::ApplySickness(const ThoughtBubble* thoughtBubble) {
  if (isDoctor || isSick_) return;
  if (!thoughtBubble) thoughtBubble = GetRandomSickness();
  if (!thoughtBubble) return;
  isSick_ = true;
  sicknessAnimation_ = thoughtBubble->animationName;
  PlayState(thoughtBubble->animationName, kSicknessFade);
}

// Unlike the thought overload this has no guard: it restarts the animation of a character already
// sick. A pending wait is left running; when it ends it finds isSick_ set and changes nothing.
void CharacterWeirdBehaviour::ApplySickness(Medicine value) {
  isSick_ = true;
  sicknessAnimation_ = ToString(value);
  PlayState(sicknessAnimation_, kSicknessFade);
  engine::Log::Info(gameObject()->GetName() + " shows " + sicknessAnimation_);
}

// The upper bound is exclusive, so the index is 0, 1 or 2 and must follow the size of kSicknesses.
void CharacterWeirdBehaviour::ApplyRandomSickness() { ApplySickness(kSicknesses[engine::Random::Range(0, 3)]); }

void CharacterWeirdBehaviour::CureSickness(IOMedicine* medicine) {
  if (medicine) CureSickness(medicine->medicineType);
}

// The value is compared with the authored sickness, not with the animation playing: a character
// authored with SickCough but showing SickCold is cured by SickCough. isSick_ is not asked, so a
// match on a healthy character also resets it and restarts the wait.
void CharacterWeirdBehaviour::CureSickness(Medicine value) {
  if (value != _currentSickness) return;
  ResetCharacterToDefault();
  isSick_ = false;
  // One wait at a time: an earlier one would make the character sick too soon.
  sicknessWait_.Stop();
  sicknessWait_ = StartCoroutine(SicknessWait());
}

engine::Routine CharacterWeirdBehaviour::SicknessWait() {
  co_await engine::Wait::Seconds(static_cast<float>(_nextSicknessInterval));
  // Drawn only after a wait has run out, so a wait cut short leaves its length for the next cure.
  // No further wait starts here; that takes another cure.
  _nextSicknessInterval = DrawInterval();
  ApplySickness(static_cast<const ThoughtBubble*>(nullptr));
}

// sicknessAnimation_ keeps its old name, so isSick_ is what tells whether a sickness is on. The
// sick face fades over the next frames as Update lowers its weight.
void CharacterWeirdBehaviour::SetWellness() {
  PlayState(kWellnessState, kWellnessFade);
  isSick_ = false;
}

void CharacterWeirdBehaviour::ResetCharacterToDefault() {
  SetWellness();
  DefaultBodyColor();
  ScaleAnyTransform(transform(), 1, 1, 0);
}

// --- medicines --------------------------------------------------------------------------

void CharacterWeirdBehaviour::ApplyWeirdBehaviour(IMedicine* medicine) {
  ApplyWeirdBehaviour(dynamic_cast<IOMedicine*>(medicine));
}

// Listeners are called before the effect and may receive null, since the other overload passes
// null for a medicine that is no IOMedicine. Null then counts as None; the ColorChange case can
// read the medicine because that type only comes from a real one.
void CharacterWeirdBehaviour::ApplyWeirdBehaviour(IOMedicine* medicine) {
  OnMedicineConsumed.Invoke(medicine);
  const Medicine type = medicine ? medicine->medicineType : Medicine::None;
  switch (type) {
    case Medicine::None: break;
    case Medicine::AllNormal: ResetCharacterToDefault(); break;
    // The seconds count from the end of the blend: 1 s to fade out, 5 s see-through and 1 s back
    // make about 7 s.
    case Medicine::TransparentEntire: TransparentCharacter(0, kSeeThroughSeconds); break;
    case Medicine::TransparentSkin: TransparentSkin(); break;
    case Medicine::ColorChange: ColorChange(medicine->eatableColor); break;
    case Medicine::DefaultColor: DefaultBodyColor(); break;
    case Medicine::SmallHeight: ScaleAnyTransform(transform(), 0.5f, 0.5f, kHeightSeconds); break;
    case Medicine::LargeHeight: ScaleAnyTransform(transform(), 1.5f, 1.5f, kHeightSeconds); break;
    case Medicine::DefaultHeight: ScaleAnyTransform(transform(), 1, 1, 0); break;
    case Medicine::SickCough:
    case Medicine::SickWeakness:
    case Medicine::SickCold: ApplySickness(type); break;
    case Medicine::RandomBodyColor: RandomBodyColor(); break;
    default: engine::Log::Info("Unhandled medicine type: " + ToString(type)); break;
  }
}

// Stopping the old fade also drops its pending return. The new one starts from the alpha each
// renderer has at that moment, so an interrupted fade goes on without a jump.
void CharacterWeirdBehaviour::TransparentCharacter(float alphaValue, float backToNormalTime) {
  fadeEffect_.Stop();
  fadeEffect_ = {};
  if (!gameObject()->activeInHierarchy()) return;
  fadeEffect_ = StartCoroutine(FadeRoutine(alphaValue, backToNormalTime));
}

engine::Routine CharacterWeirdBehaviour::FadeRoutine(float alpha, float backToNormalTime) {
  // Weak references, because a renderer may be destroyed between two frames. Both lists are filled
  // together, so from[i] belongs to renderers[i].
  std::vector<engine::Ref<engine::SpriteRenderer>> renderers;
  std::vector<float> from;
  bool blink = false, ball = false;
  for (engine::SpriteRenderer* r : GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    if (IsEye(r, blink, ball)) continue;
    // The eyes of our characters are the eye handler's renderers.
    bool eye = false;
    if (CharacterBehaviour* ch = character_.get())
      for (auto& e : ch->skinData.eyeHandler.renderers) eye = eye || e.get() == r;
    if (eye) continue;
    renderers.emplace_back(r);
    from.push_back(r->color().a);
  }
  // Time is added before the step and k is capped at 1, so the last step lands exactly on the
  // target and ends without waiting another frame. An alpha going from 0.8 to 0 stands at 0.4 when
  // k is 0.5.
  for (float t = 0; t < kEffectSeconds;) {
    t += engine::Time::deltaTime();
    const float k = std::min(1.0f, t / kEffectSeconds);
    for (size_t i = 0; i < renderers.size(); ++i)
      if (engine::SpriteRenderer* r = renderers[i].get()) {
        // The colour is read afresh and only its alpha replaced, so a tint changed during the fade
        // is kept.
        engine::Color c = r->color();
        c.a = from[i] + (alpha - from[i]) * k;
        r->SetColor(c);
      }
    if (k < 1) co_await engine::Wait::Frames(1);
  }
  if (backToNormalTime <= 0) co_return;
  co_await engine::Wait::Seconds(backToNormalTime);
  // The return is a fresh effect with no return of its own.
  TransparentCharacter(1, 0);
}

void CharacterWeirdBehaviour::ChangeBodyColor(engine::Color c, float backToNormalTime) {
  colorEffect_.Stop();
  colorEffect_ = {};
  CharacterBehaviour* ch = character_.get();
  if (!ch) return;
  // Its return could not run: a passing colour would stay for good.
  if (!gameObject()->activeInHierarchy()) {
    engine::Log::Warning(gameObject()->GetName() + " is hidden; the medicine's colour is not shown");
    return;
  }
  ch->skinData.bodyColorHandler.BlendTo(c, kColorBlendSeconds, ch);
  // This wait starts together with the blend, not after it: with 10 s the colour takes 1 s to
  // arrive, stays full for about 9 s, then blends back.
  if (backToNormalTime > 0) colorEffect_ = StartCoroutine(ReturnToTrueColor(backToNormalTime));
}

engine::Routine CharacterWeirdBehaviour::ReturnToTrueColor(float seconds) {
  co_await engine::Wait::Seconds(seconds);
  // The character may be gone after the wait. The true colour is read only now, so a change made
  // to it meanwhile is respected.
  if (CharacterBehaviour* ch = character_.get())
    ch->skinData.bodyColorHandler.BlendTo(ch->skinData.bodyColorHandler.trueSkinColor, kColorBlendSeconds, ch);
}

void CharacterWeirdBehaviour::RandomBodyColor() {
  const engine::Color c{engine::Random::Range(0.0f, 1.0f), engine::Random::Range(0.0f, 1.0f),
                        engine::Random::Range(0.0f, 1.0f), 1};
  ChangeBodyColor(c, kColorStaySeconds);
}

// The pending return is stopped first, or it would start another blend later on top of the default
// colour.
void CharacterWeirdBehaviour::DefaultBodyColor() {
  colorEffect_.Stop();
  colorEffect_ = {};
  if (CharacterBehaviour* ch = character_.get()) ch->skinData.bodyColorHandler.ApplyDefaultBodyColor(ch);
}

// One handle serves every transform, so scaling a second one stops the first where it stands. On a
// hidden character the size is set at once, with z kept, and no return is planned.
void CharacterWeirdBehaviour::ScaleAnyTransform(engine::Transform* t, float x, float y, float backToNormalTime) {
  scaleEffect_.Stop();
  scaleEffect_ = {};
  if (!t) return;
  if (!gameObject()->activeInHierarchy()) {
    const engine::Vector3 s = t->localScale();
    t->SetLocalScale({x, y, s.z});
    return;
  }
  scaleEffect_ = StartCoroutine(ScaleRoutine(engine::Ref<engine::Transform>(t), {x, y}, backToNormalTime));
}

engine::Routine CharacterWeirdBehaviour::ScaleRoutine(engine::Ref<engine::Transform> ref, engine::Vector2 to,
                                                      float backToNormalTime) {
  engine::Transform* t = ref.get();
  if (!t) co_return;
  const engine::Vector3 from = t->localScale();
  for (float e = 0; e < kEffectSeconds;) {
    e += engine::Time::deltaTime();
    const float k = std::min(1.0f, e / kEffectSeconds);
    // Looked up again each frame, since the transform can be destroyed while the routine waits.
    t = ref.get();
    if (!t) co_return;
    t->SetLocalScale({from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k, from.z});
    if (k < 1) co_await engine::Wait::Frames(1);
  }
  if (backToNormalTime <= 0) co_return;
  co_await engine::Wait::Seconds(backToNormalTime);
  // This call stops scaleEffect_, the handle of this very routine, so it must stay the last
  // statement. A transform lost during the wait arrives as null and is ignored.
  ScaleAnyTransform(ref.get(), 1, 1, 0);
}

// --- contagion --------------------------------------------------------------------------

void CharacterWeirdBehaviour::DetectNearbyCharacters() {
  CharacterBehaviour* self = character_.get();
  Core::InteractiveSystem* room = self ? self->ISystem() : nullptr;
  auto* host = room ? dynamic_cast<ICharacterPaletteHost*>(room->GameplayHandler()) : nullptr;
  if (!host) return;
  const engine::Vector3 me = transform()->position();
  // Neighbours are gathered first and handled afterwards, so that playing animations and spawning
  // germs does not happen while the host's list is being walked.
  std::vector<engine::Ref<CharacterBehaviour>> near;
  for (auto& ref : host->PaletteObjects()) {
    auto* other = dynamic_cast<CharacterBehaviour*>(ref.get());
    if (!other || other == self) continue;
    const engine::Vector3 p = other->transform()->position();
    // The reach is a box, not a circle, and z is ignored: someone 2.4 across and 2.9 up is caught
    // although about 3.8 away.
    if (std::fabs(p.x - me.x) <= kContagionDx && std::fabs(p.y - me.y) <= kContagionDy) near.emplace_back(other);
  }
  for (auto& ref : near)
    if (CharacterBehaviour* other = ref.get()) HandleSicknessInteraction(other);
}

// Nothing happens when both or neither are ill. Catching a sickness sets isSick_ at once, so order
// matters within one scan: a healthy character that meets a complaining A and then a healthy B
// catches it from A and passes it to B. With B first, B is spared.
void CharacterWeirdBehaviour::HandleSicknessInteraction(CharacterBehaviour* other) {
  if (!other) return;
  auto* otherModel = dynamic_cast<CharacterWeirdBehaviour*>(other->weirdBehaviour);
  const bool otherThinks = other->IsSick();
  if (isSick_ && !otherThinks) {
    SpawnGermsVfx(character_.get());
    if (otherModel) otherModel->ApplyRandomSickness();
  } else if (!isSick_ && otherThinks) {
    SpawnGermsVfx(other);
    if (otherModel) otherModel->ApplyRandomSickness();
    ApplyRandomSickness();
  }
}

void CharacterWeirdBehaviour::SpawnGermsVfx(CharacterBehaviour* character) {
  if (!character) return;
  GameManager* gm = GameManager::Find();
  GameSceneDataScriptable* data = gm ? gm->GameSceneData() : nullptr;
  if (!data || !data->vfx_germs) return;
  auto* mouth = character->GetComponentInChildren<CharacterMouth>(true);
  const engine::Vector3 at = mouth ? mouth->transform()->position() : character->transform()->position();
  engine::SceneObject* germs = engine::Instantiate(*data->vfx_germs, character->transform());
  if (!germs) return;
  // Position and rotation are set in world space after parenting, so the germs start upright at
  // the mouth, or at the character's own position without one, and then follow the character.
  germs->transform()->SetPosition({at.x, at.y, at.z - 0.1f});
  germs->transform()->SetRotation(engine::Quaternion::identity());
}

bool CharacterWeirdBehaviour::ReceiveMessage(const std::string& method, const engine::MessageArg&) {
  if (method != "DetectNearbyCharacters") return false;
  DetectNearbyCharacters();
  return true;
}

// --- each frame -------------------------------------------------------------------------

void CharacterWeirdBehaviour::Update() {
  const float step = engine::Time::deltaTime();
  // The weight moves by 1 per second, so a full change takes 1 s; cured after 0.3 s, the face is
  // gone 0.3 s later.
  faceExpressionsLayerWeight = std::clamp(faceExpressionsLayerWeight + (isSick_ ? step : -step), 0.0f, 1.0f);
}

void CharacterWeirdBehaviour::LateUpdate() {
  // The thought bubble writes the same layer from its own state; the
  // stronger of the two faces shows.
  engine::Animator* a = CharacterAnimator();
  if (!a || kFaceLayer >= a->layerCount()) return;
  // This only ever raises the layer: with 0.4 there and 0.7 here, 0.7 shows. Lowering it is left
  // to the layer's other writer.
  if (faceExpressionsLayerWeight > a->GetLayerWeight(kFaceLayer)) a->SetLayerWeight(kFaceLayer, faceExpressionsLayerWeight);
}

void CharacterWeirdBehaviour::OnDisable() {
  fadeEffect_.Stop();
  scaleEffect_.Stop();
  sicknessWait_.Stop();
  CharacterBehaviour* ch = character_.get();
  if (!ch) return;
  BodyColorHandler& skin = ch->skinData.bodyColorHandler;
  skin.FinishColorChange();
  // Asked before colorEffect_ is stopped, because a running handle is the only sign that a return
  // is still due. The blend in progress is finished first, so it cannot overwrite the true colour
  // set here.
  if (colorEffect_.IsRunning()) skin.BlendTo(skin.trueSkinColor, 0);
  colorEffect_.Stop();
  colorEffect_ = {};
}

void CharacterWeirdBehaviour::SickenWaitingCharacters() {
  for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
    engine::Scene* s = engine::SceneManager::GetSceneAt(i);
    if (!s || !s->isLoaded()) continue;
    // Inactive objects are searched too. The Medicine overload is used, so doctors and those
    // already sick are included.
    for (engine::SceneObject* root : s->GetRootGameObjects())
      for (auto* sick : root->GetComponentsInChildren<CharacterWeirdBehaviour>(true)) {
        auto* character = sick->GetComponent<Core::IEntity>();
        Core::IEntity* holder = character ? character->Parent() : nullptr;
        if (holder && holder->id == Core::ID::CHARACTER_PALETTE) sick->ApplyRandomSickness();
      }
  }
}

void CharacterWeirdBehaviour::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f("isDoctor", isDoctor);
  // The sickness is stored by name and converted on both sides. Only authored values are written;
  // a sickness or effect in progress is not.
  std::string sickness = ToString(_currentSickness);
  f("currentSickness", sickness);
  if (f.reading() && !TryParse(sickness, _currentSickness))
    engine::Log::Warning(gameObject()->GetName() + ": unknown sickness \"" + sickness + "\"");
}

}  // namespace Game::Hospital
