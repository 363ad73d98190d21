/*
 * Runs a patient monitor and the lift of the bed beside it. Listeners placed on the bed in Init
 * start the machine when a character is attached and stop it when that character leaves. While it
 * is on, a routine redraws the pulse figure and the heart, and each medicine shifts currHeartBeat,
 * from which the beep, the trace speed and beatSpeed are derived. The lift is separate: the
 * pointer methods only record direction, finger and sound, and IUpdate moves the bed. Init has to
 * come before the first start or stop, because it stores the beat speed that every reset restores.
 */
#include "hospital/IOElectroCardiogramMachine.h"

#include <algorithm>
#include <cmath>

#include "characters/CharacterBehaviour.h"
#include "core/InteractiveSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "foundation/sound/SoundManager.h"
#include "hospital/CharacterWeirdBehaviour.h"
#include "hospital/IOMedicine.h"
#include "objects/IEBed.h"

namespace Game::inline Hospital {

// With limits 80 and 120, a rate of 95 gives 15 / 40 = 0.375. Equal limits are answered first
// because they would divide by zero.
float IOElectroCardiogramMachine::RateFraction(int rate) const {
  if (maxHeartRate == minHeartRate) return 0;
  return engine::Mathf::Clamp01(static_cast<float>(rate - minHeartRate) / static_cast<float>(maxHeartRate - minHeartRate));
}

// Gives back the mapped value that SetTraceSpeed stored in the renderer, not the 0..1 fraction it
// was given.
float IOElectroCardiogramMachine::TraceSpeed() const {
  engine::SpriteRenderer* r = ecgRenderer.get();
  return r ? r->propertyBlock().GetFloat(kSpeedProperty) : 0.0f;
}

void IOElectroCardiogramMachine::SetTraceSpeed(float t) {
  engine::SpriteRenderer* r = ecgRenderer.get();
  if (!r) return;
  // The block is filled from the renderer before the speed is changed, so other properties already
  // set there survive the write back.
  engine::MaterialPropertyBlock block;
  r->GetPropertyBlock(block);
  // Maps 0..1 to 0.4..1, so the trace still runs at the lowest rate. The fraction 0.375 becomes
  // 0.625.
  block.SetFloat(kSpeedProperty, t * 0.6f + 0.4f);
  r->SetPropertyBlock(block);
}

// An index past the end picks the last sound; ModifyHeartRate relies on this at the top rate.
// beep_ is updated even when there is no audio source to play it.
void IOElectroCardiogramMachine::SetBeep(size_t index) {
  if (heartRateSounds.empty()) return;
  beep_ = heartRateSounds[std::min(index, heartRateSounds.size() - 1)];
  engine::AudioSource* s = heartBeatAudioSource.get();
  if (!s) return;
  if (SoundManager* sounds = SoundManager::Instance()) s->SetClip(sounds->GetAudioClip(beep_));
  s->Play();
}

void IOElectroCardiogramMachine::Init() {
  Core::IObject::Init();
  isStatic = true;
  // The search result can include the machine itself, which must not be handed its own system
  // again.
  for (Core::IEntity* e : GetComponentsInChildren<Core::IEntity>(true))
    if (e != this) e->SetISystem(ISystem());
  if (IEBed* b = bed.get()) {
    // The listeners hold a Ref instead of a bare pointer and test it, so a bed that outlives the
    // machine can still fire its signals.
    engine::Ref<IOElectroCardiogramMachine> self(this);
    b->OnCharacterAttached.AddListener([self](Core::IObject* o) {
      if (self) self->StartMachine(o);
    });
    // Only the patient being monitored switches the machine off; another object leaving the bed
    // changes nothing.
    b->OnCharacterRemoved.AddListener([self](Core::IObject* o) {
      if (self && o && o == self->character.get()) self->StopMachine();
    });
  }
  // Must precede ResetDisplayData, which copies startBeatSpeed back into beatSpeed; otherwise the
  // authored speed would be overwritten by the default 1.
  startBeatSpeed = beatSpeed;
  currHeartBeat = refHeartBeat;
  ResetDisplayData();
  if (engine::AudioSource* s = bedAudioSource.get()) s->Stop();
}

void IOElectroCardiogramMachine::ResetDisplayData() {
  beatSpeed = startBeatSpeed;
  currHeartBeat = refHeartBeat;
  SetTraceSpeed(RateFraction(currHeartBeat));
}

// Ignores anything that is not a character, and the same patient again while the machine is on. A
// different patient stops the machine first, which removes the listener from the former one before
// listenedTo_ and listener_ are overwritten.
void IOElectroCardiogramMachine::StartMachine(Core::IObject* lying) {
  auto* c = dynamic_cast<CharacterBehaviour*>(lying);
  if (!c) return;
  if (character.get() == c && isMachineOn) return;
  if (character) StopMachine();
  character = c;
  // A patient without this component is still monitored, but no medicine reaches ModifyHeartRate,
  // so the rate stays at its reference value.
  if (auto* sick = c->GetComponent<CharacterWeirdBehaviour>()) {
    listenedTo_ = sick;
    engine::Ref<IOElectroCardiogramMachine> self(this);
    listener_ = sick->OnMedicineConsumed.AddListener([self](IOMedicine* m) {
      if (self) self->ModifyHeartRate(m);
    });
  }
  TurnOnDisplay();
  isMachineOn = true;
}

// Undoes StartMachine. The listener is removed through listenedTo_, the component it was added to,
// so this does not depend on the character still being there. Clearing character comes last and
// lets the next StartMachine begin without another stop.
void IOElectroCardiogramMachine::StopMachine() {
  TurnOffDisplay();
  ResetDisplayData();
  isMachineOn = false;
  if (CharacterWeirdBehaviour* sick = listenedTo_.get()) sick->OnMedicineConsumed.RemoveListener(listener_);
  listenedTo_ = nullptr;
  listener_ = 0;
  character = nullptr;
}

void IOElectroCardiogramMachine::TurnOnDisplay() {
  // Starts with the second beep, or with the only one if the list has a single entry.
  SetBeep(1);
  displayCoroutine = StartCoroutine(SetDisplayData());
  if (engine::SceneObject* on = displayOnState.get()) on->SetActive(true);
  if (engine::SceneObject* off = displayOffState.get()) off->SetActive(false);
}

// Stopping the routine here is what ends it, since its loop has no exit of its own.
void IOElectroCardiogramMachine::TurnOffDisplay() {
  if (displayCoroutine.IsRunning()) StopCoroutine(displayCoroutine);
  displayCoroutine = {};
  if (engine::AudioSource* s = heartBeatAudioSource.get()) s->Stop();
  if (engine::SceneObject* on = displayOnState.get()) on->SetActive(false);
  if (engine::SceneObject* off = displayOffState.get()) off->SetActive(true);
}

// Picks one random mask sprite per start, then loops once a frame. beatSpeed and currHeartBeat are
// read afresh on each pass, so a medicine takes effect without restarting the routine.
engine::Routine IOElectroCardiogramMachine::SetDisplayData() {
  if (engine::SpriteMask* mask = heartRateMask.get(); mask && !heartRateSprites.empty())
    mask->SetSprite(heartRateSprites[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(heartRateSprites.size())))]);
  // The timer starts full so that the first pass shows a figure at once.
  float phase = 0, timer = 1;
  for (;;) {
    // Both counters advance by time scaled with beatSpeed: at speed 1 the figure changes about
    // once a second and the heart swells and shrinks over two seconds; at speed 2 both take half
    // as long.
    const float step = engine::Time::deltaTime() * beatSpeed;
    phase += step;
    timer += step;
    if (timer >= 1) {
      timer = 0;
      // The upper bound is exclusive for whole numbers, so a rate of 95 shows 94, 95 or 96.
      shownHeartRate = engine::Random::Range(currHeartBeat - 1, currHeartBeat + 2);
      if (engine::Text* text = heartRateText.get()) text->SetText(std::to_string(shownHeartRate));
    }
    // A triangle wave: 0 at even phases, 1 at odd ones.
    const float wave = 1 - std::fabs(std::fmod(phase, 2.0f) - 1);
    if (engine::SpriteRenderer* heart = heartRenderer.get()) {
      // The scale runs from 1 to kHeartSwell: a wave of 0.5 gives 1 + 0.15 * 0.5 = 1.075.
      const float s = 1 + (kHeartSwell - 1) * wave;
      heart->transform()->SetLocalScale({s, s, s});
    }
    co_await engine::Wait::NextFrame();
  }
}

// Raises the rate by 3 to 7 with a chance of 0.6, otherwise lowers it by 4 to 8. Which medicine
// was taken makes no difference.
void IOElectroCardiogramMachine::ModifyHeartRate(IOMedicine*) {
  if (engine::Random::value() < kRiseChance) currHeartBeat += engine::Random::Range(3, 8);
  else currHeartBeat -= engine::Random::Range(4, 9);
  // The limits are sorted first because std::clamp is undefined when its low bound exceeds its
  // high one.
  currHeartBeat = std::clamp(currHeartBeat, std::min(minHeartRate, maxHeartRate), std::max(minHeartRate, maxHeartRate));
  const float t = RateFraction(currHeartBeat);
  // With four sounds, 95 gives floor(0.375 * 4) = 1. At the upper limit the result is 4, one past
  // the end, which SetBeep brings back to 3.
  SetBeep(static_cast<size_t>(std::floor(t * static_cast<float>(heartRateSounds.size()))));
  SetTraceSpeed(t);
  // Computed from the starting speed and not from the current one, so repeated medicines do not
  // add up. From a start of 1, a fraction of 0.375 gives 2.125.
  beatSpeed = startBeatSpeed + 3 * t;
}

// The up button is tested first and wins where the two overlap. A press outside both returns null
// and leaves the state untouched. The finger's id is kept so that OnPointerDrag and OnPointerUp
// can ignore other fingers.
Core::IObject* IOElectroCardiogramMachine::OnPointerDown(engine::Vector2 p, int pointerId) {
  std::shared_ptr<engine::AudioClip> clip;
  if (engine::Collider2D* up = moveUpCollider.get(); up && up->OverlapPoint(p)) {
    moveDir = 1;
    clip = upClip;
  } else if (engine::Collider2D* down = moveDownCollider.get(); down && down->OverlapPoint(p)) {
    moveDir = -1;
    clip = downClip;
  } else {
    return nullptr;
  }
  isMoving = true;
  pointer_ = pointerId;
  if (engine::AudioSource* s = bedAudioSource.get()) {
    // Without a clip for this direction, the source plays whatever clip it already has.
    if (clip) s->SetClip(clip);
    s->Play();
  }
  return this;
}

Core::IObject* IOElectroCardiogramMachine::OnPointerDrag(engine::Vector2, int pointerId) {
  return isMoving && pointerId == pointer_ ? this : nullptr;
}

Core::IObject* IOElectroCardiogramMachine::OnPointerUp(engine::Vector2, int pointerId) {
  if (pointerId != pointer_) return nullptr;
  isMoving = false;
  pointer_ = -1;
  if (engine::AudioSource* s = bedAudioSource.get()) s->Stop();
  return this;
}

void IOElectroCardiogramMachine::IUpdate() {
  IEBed* b = bed.get();
  if (!isMoving || !b) return;
  const float dt = engine::Time::deltaTime();
  engine::Transform* t = b->transform();
  const engine::Vector3 at = t->position();
  // The aim is one frame's travel along the bed's own up axis, recomputed from where the bed is
  // now. SmoothDamp keeps its speed in currVelocity between frames, and the huge speed limit
  // leaves it practically uncapped.
  const engine::Vector3 target = at + t->up() * (moveSpeed * static_cast<float>(moveDir) * dt);
  const engine::Vector3 next = engine::Vector3::SmoothDamp(at, target, currVelocity, kSmoothing, 1e9f, dt);
  // The height limits are in the machine's local space, so the point is converted, clamped and
  // converted back. The limits then hold wherever the machine stands.
  engine::Vector3 local = transform()->InverseTransformPoint(next);
  local.y = engine::Mathf::Clamp(local.y, minY, maxY);
  t->SetPosition(transform()->TransformPoint(local));
  if (engine::Transform* stand = bedStandTransform.get()) {
    // Halfway between the heights k is 0.5 and the stand is 1.25 times as tall. Equal heights give
    // 0 instead of a division by zero.
    const float k = maxY != minY ? engine::Mathf::Clamp01((local.y - minY) / (maxY - minY)) : 0.0f;
    stand->SetLocalScale({1, 1 + (kStandStretch - 1) * k, 1});
  }
}

nlohmann::json IOElectroCardiogramMachine::ToJSON(nlohmann::json node) {
  nlohmann::json record = Core::IObject::ToJSON(std::move(node));
  // A base record that is not an object is replaced, since "children" can only be added to an
  // object.
  if (!record.is_object()) record = nlohmann::json::object();
  nlohmann::json children = nlohmann::json::array();
  for (auto& ref : entities) {
    Core::IEntity* e = ref.get();
    nlohmann::json entry = e ? e->ToJSON(nlohmann::json()) : nlohmann::json();
    // A part without a record keeps its place (null), so entry i stays part i.
    children.push_back(entry.is_object() ? std::move(entry) : nlohmann::json());
  }
  record["children"] = std::move(children);
  return record;
}

// Entries beyond the machine's parts (an edited or older file) are ignored,
// and parts without an entry keep their authored state.
void IOElectroCardiogramMachine::FromJSON(const nlohmann::json& node) {
  Core::IObject::FromJSON(node);
  // Without a "children" array only the base part of the record is restored.
  if (!node.is_object() || !node.contains("children") || !node["children"].is_array()) return;
  const nlohmann::json& children = node["children"];
  const size_t n = std::min(children.size(), entities.size());
  for (size_t i = 0; i < n; ++i) {
    Core::IEntity* e = entities[i].get();
    if (!e) continue;
    e->SetISystem(ISystem());
    if (children[i].is_object()) e->FromJSON(children[i]);
  }
}

// Covers the authored setup only; the patient, the current rate and the on state are not among
// these fields.
void IOElectroCardiogramMachine::SerializeFields(engine::Fields& f) {
  Core::IObject::SerializeFields(f);
  f.ref("bed", bed);
  f.ref("moveUpCollider", moveUpCollider);
  f.ref("moveDownCollider", moveDownCollider);
  f("moveSpeed", moveSpeed);
  f("maxY", maxY);
  f("minY", minY);
  f.ref("bedStandTransform", bedStandTransform);
  f.ref("heartRateMask", heartRateMask);
  f.ref("heartRateText", heartRateText);
  f.ref("heartRenderer", heartRenderer);
  f.ref("ecgRenderer", ecgRenderer);
  f.ref("displayOnState", displayOnState);
  f.ref("displayOffState", displayOffState);
  f("beatSpeed", beatSpeed);
  f.ref("bedAudioSource", bedAudioSource);
  f.asset("upClip", upClip);
  f.asset("downClip", downClip);
  f.ref("heartBeatAudioSource", heartBeatAudioSource);
  f.assets("heartRateSprites", heartRateSprites);
  f("heartRateSounds", heartRateSounds);
  f.refs("entities", entities);
  f("refHeartBeat", refHeartBeat);
  f("minHeartRate", minHeartRate);
  f("maxHeartRate", maxHeartRate);
}

}  // namespace Game::Hospital
