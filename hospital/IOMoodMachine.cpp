/*
 * Turns the medicines a seated character takes into four bar values and a three-step picture. The
 * chair's add and remove events open and close a session; while it is open, the character's
 * OnMedicineConsumed event reaches UpdateMoodData, which changes the target values, and
 * CalculateMoodAverage picks the level from them. IUpdate works apart from this: it glides a soft
 * copy of each value towards its target and sizes the bars from it, so a target may jump while its
 * bar moves smoothly.
 */
#include "hospital/IOMoodMachine.h"

#include "engine/render/Sprite.h"

#include <algorithm>

#include "characters/CharacterBehaviour.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "hospital/CharacterWeirdBehaviour.h"
#include "hospital/IOMedicine.h"
#include "objects/IOChair.h"

namespace Game::inline Hospital {

namespace {
// Bounds the target values to 0.42 to 3, so a bar keeps a visible stub even at its lowest.
float Clamp(float v) { return std::clamp(v, IOMoodMachine::kLowest, IOMoodMachine::kHighest); }
}  // namespace

void IOMoodMachine::Init() {
  isStatic = true;
  IOChair* seat = chair.get();
  // Without a seat no event can open a session, so nothing is subscribed.
  if (!seat) {
    engine::Log::Warning("Mood machine '" + GetName() + "' has no seat");
    return;
  }
  engine::Ref<IOMoodMachine> self(this);
  // The listeners hold a Ref and test it on each call, so an event that outlives the machine does
  // nothing.
  seat->OnObjectAdded.AddListener([self](Core::IObject* o) {
    if (IOMoodMachine* m = self.get()) m->StartMachine(o);
  });
  seat->OnObjectRemoved.AddListener([self](Core::IObject* o) {
    if (IOMoodMachine* m = self.get()) m->StopMachine(o);
  });
}

void IOMoodMachine::StartMachine(Core::IObject* seated) {
  // Only a seated adult: pets, toddlers and things do not start it.
  auto* c = dynamic_cast<CharacterBehaviour*>(seated);
  if (!c) return;
  // Drops the last character's listener first; otherwise two characters could feed the same bars.
  // The values are not reset here: a session begins with what ResetDisplayData left, 0.42 for each
  // bar, which gives level 0.
  Unsubscribe();
  character = c;
  if (auto* sick = c->GetComponent<CharacterWeirdBehaviour>()) {
    engine::Ref<IOMoodMachine> self(this);
    medicineListener_ = sick->OnMedicineConsumed.AddListener([self](IOMedicine* m) {
      if (IOMoodMachine* machine = self.get(); machine && m) machine->UpdateMoodData(m->medicineType);
    });
    listenedTo_ = sick;
  }
  isMachineOn = true;
  CalculateMoodAverage();
}

void IOMoodMachine::Unsubscribe() {
  // The listener number belongs to this one character's event, so source and number are kept and
  // cleared together. A second call finds no source and does nothing.
  if (CharacterWeirdBehaviour* sick = listenedTo_.get())
    sick->OnMedicineConsumed.RemoveListener(medicineListener_);
  listenedTo_ = nullptr;
  medicineListener_ = 0;
}

void IOMoodMachine::StopMachine(Core::IObject* left) {
  // A null `left` closes whatever session is open. Otherwise only the tracked character's leaving
  // counts, so a pet lifted off the seat changes nothing.
  if (left && left != static_cast<Core::IObject*>(character.get())) return;
  ResetDisplayData();
  isMachineOn = false;
  Unsubscribe();
  character = nullptr;
}

void IOMoodMachine::ResetDisplayData() {
  // Only the targets drop; the soft values follow in IUpdate, so the bars sink instead of
  // snapping. Level -1 means no picture.
  healthValue = immunityValue = strengthValue = energyValue = kLowest;
  moodLevel = -1;
  if (engine::SpriteRenderer* r = displayRenderer.get()) r->SetSprite(nullptr);
}

void IOMoodMachine::UpdateMoodData(Medicine medicine) {
  const float raise = engine::Random::Range(kRaiseLeast, kRaiseMost);
  switch (medicine) {
    case Medicine::IncreaseHealth: healthValue = Clamp(healthValue + raise); break;
    case Medicine::IncreaseImmunity: immunityValue = Clamp(immunityValue + raise); break;
    case Medicine::IncreaseStrength: strengthValue = Clamp(strengthValue + raise); break;
    case Medicine::IncreaseEnergy: energyValue = Clamp(energyValue + raise); break;
    default: break;
  }
  // The drift also hits the bar just raised. Its gain is at least about 0.4 - 0.32 = 0.08, unless
  // the cap cuts in: 2.95 + 0.4 is clamped to 3, and a drift of -0.32 leaves 2.68.
  for (float* v : {&healthValue, &immunityValue, &strengthValue, &energyValue})
    *v = Clamp(*v + engine::Random::Range(-kDrift, kDrift));
  CalculateMoodAverage();
}

void IOMoodMachine::CalculateMoodAverage() {
  const float values[] = {healthValue, immunityValue, strengthValue, energyValue};
  // The lowest bar decides, not a mean, and the comparison is strict: 2.4, 2.1, 1.9 and 2.8 give
  // level 1, because 1.9 is not over 2.
  auto all = [&](float over) { return std::all_of(std::begin(values), std::end(values), [&](float v) { return v > over; }); };
  UpdateDisplay(all(2) ? 2 : all(1) ? 1 : 0);
}

void IOMoodMachine::UpdateDisplay(int index) {
  engine::Log::Info("index is ++++++++++++ " + std::to_string(index));
  moodLevel = index;
  engine::SpriteRenderer* r = displayRenderer.get();
  // The level is recorded above even when there is no renderer to show it.
  if (!r || index < 0 || index >= static_cast<int>(displaySprites.size())) return;
  engine::Ref<engine::SpriteRenderer> shown(r);
  std::shared_ptr<engine::Sprite> next = displaySprites[static_cast<size_t>(index)];
  // The sprite is swapped while fully faded out, then faded back in, 0.3 s in all. The renderer
  // may be gone by then, hence the Ref.
  engine::DOFade(r, 0.0f, kFadeSeconds)->OnComplete([shown, next] {
    engine::SpriteRenderer* s = shown.get();
    if (!s) return;
    s->SetSprite(next);
    engine::DOFade(s, 1.0f, kFadeSeconds);
  });
}

void IOMoodMachine::IUpdate() {
  IMachine::IUpdate();
  // The share of the remaining gap closed this frame: 0.08 at 0.016 s. From 0.2 s upwards it stays
  // at 1, so a slow frame lands on the target instead of overshooting.
  const float t = std::clamp(kGlideRate * engine::Time::deltaTime(), 0.0f, 1.0f);
  auto glide = [t](float& soft, float target, engine::SpriteRenderer* bar) {
    soft += (target - soft) * t;
    if (!bar) return;
    const engine::Vector2 s = bar->size();
    // The value is used directly as the height; the width is kept.
    bar->SetSize({s.x, soft});
  };
  glide(healthValueSoft, healthValue, healthBar.get());
  glide(immunityValueSoft, immunityValue, immunityBar.get());
  glide(strengthValueSoft, strengthValue, strengthBar.get());
  glide(energyValueSoft, energyValue, energyBar.get());
}

Core::IObject* IOMoodMachine::OnPointerDown(engine::Vector2, int) { return nullptr; }
Core::IObject* IOMoodMachine::OnPointerDrag(engine::Vector2, int) { return nullptr; }
Core::IObject* IOMoodMachine::OnPointerUp(engine::Vector2, int) { return nullptr; }

void IOMoodMachine::OnDestroy() {
  // Must come before the machine goes, or the character's event would keep a listener for it.
  Unsubscribe();
  IMachine::OnDestroy();
}

void IOMoodMachine::SerializeFields(engine::Fields& f) {
  IMachine::SerializeFields(f);
  f.ref("chair", chair);
  f.ref("healthBar", healthBar);
  f.ref("immunityBar", immunityBar);
  f.ref("strengthBar", strengthBar);
  f.ref("energyBar", energyBar);
  f.ref("displayRenderer", displayRenderer);
  // The field takes a vector while the member is a fixed array of three, so the pictures are
  // copied out and, on reading, back. A short list leaves the remaining places null and extra
  // entries are dropped.
  std::vector<std::shared_ptr<engine::Sprite>> pictures(displaySprites.begin(), displaySprites.end());
  f.assets("displaySprites", pictures);
  if (f.reading())
    for (size_t i = 0; i < displaySprites.size(); ++i) displaySprites[i] = i < pictures.size() ? pictures[i] : nullptr;
  f("minValue", minValue);
  f("maxValue", maxValue);
}

}  // namespace Game::Hospital
