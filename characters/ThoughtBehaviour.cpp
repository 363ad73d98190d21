/*
 * Gives a character a thought after a random wait, shows it in a bubble, and ends it when its cure
 * is reported. Init starts the first wait, or shows a thought that is already set, so a saved one
 * must be read by FromJSON before Init. The wait ends in OnSpawnTime, which has ApplyThought pick
 * from the catalogue; CheckThought completes the thought and starts the next wait. currentThought_
 * ties these together, with AllNormal for none, and Update fades the face layer by it.
 */
#include "characters/ThoughtBehaviour.h"

#include <algorithm>

#include "foundation/config/IslandNames.h"
#include "characters/CharacterBehaviour.h"
#include "characters/CharacterHand.h"
#include "characters/PaletteObject.h"
#include "characters/RoomCures.h"
#include "characters/ThoughtBubbleScriptable.h"
#include "core/ID.h"
#include "core/InteractiveSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"

namespace Game::inline Characters {

namespace {
constexpr float kShowSeconds = 0.5f;
constexpr float kHideSeconds = 0.8f;

int RandomInterval() { return engine::Random::Range(ThoughtBehaviour::kMinInterval, ThoughtBehaviour::kMaxInterval); }

// Plays `state` on the first layer that has it; false when none does.
bool PlayIfPresent(engine::Animator* a, const std::string& state) {
  if (!a || state.empty()) return false;
  const int hash = engine::Animator::StringToHash(state);
  for (int layer = 0; layer < a->layerCount(); ++layer) {
    if (!a->HasState(layer, hash)) continue;
    a->Play(state, layer, 0);
    return true;
  }
  return false;
}

void ScalePicture(engine::SpriteRenderer* picture, float scale, float seconds) {
  if (!picture) return;
  engine::Transform* t = picture->transform();
  // Ends a scaling still under way, so a hide that starts during a show does not compete with it.
  engine::Tweens::Kill(t);
  engine::DOScale(t, engine::Vector3{scale, scale, scale}, seconds);
}
}  // namespace

// Empty functions are dropped here because calling one would throw. A callback serves one
// completion only and must be added again for the next.
void ThoughtBehaviour::AddThoughtCompleteCallback(std::function<void()> callback) {
  if (callback) onThoughtComplete_.push_back(std::move(callback));
}

bool ThoughtBehaviour::IsDoctor() const {
  auto* adult = dynamic_cast<CharacterBehaviour*>(character_.get());
  return adult && adult->WearsDoctorCloth();
}

bool ThoughtBehaviour::IsBubbleShown() const {
  engine::SceneObject* b = thoughtBubbleObject.get();
  return b && b->activeSelf();
}

bool ThoughtBehaviour::OwnerInPalette() const {
  PaletteObject* o = character_.get();
  // No owner counts as in the palette, which keeps a thought from being shown.
  if (!o) return true;
  // Kept by the palette between rooms: out of every room and switched off.
  if (!o->HeldSystem() || !o->gameObject()->activeInHierarchy()) return true;
  Core::IEntity* parent = o->Parent();
  return parent && parent->id == Core::ID::CHARACTER_PALETTE;
}

engine::Animator* ThoughtBehaviour::OwnerAnimator() const {
  PaletteObject* o = character_.get();
  if (!o) return nullptr;
  if (engine::Animator* a = o->animator.get()) return a;
  return o->GetComponent<engine::Animator>();
}

void ThoughtBehaviour::Init(PaletteObject* character) {
  character_ = character;
  nextThoughtInterval_ = RandomInterval();
  if (engine::SceneObject* b = thoughtBubbleObject.get()) b->SetActive(false);
  // Starts at zero so that the first show grows the picture from nothing.
  if (engine::SpriteRenderer* p = thoughtImage.get()) p->transform()->SetLocalScale({0, 0, 0});
  if (IsThoughtPresent()) {
    // The entry points into the catalogue, so this shared pointer must live until ApplyThought
    // returns. The call is forced because a present thought would otherwise make it return at
    // once. If the catalogue has no entry for the thought, null is passed and a random one
    // replaces it.
    auto catalogue = ThoughtBubbleScriptable::InUse();
    ApplyThought(catalogue ? catalogue->GetThoughtBubble(currentThought_) : nullptr, true);
    return;
  }
  // No wait is started in the palette; CheckAndSpawnThought can start one later.
  if (OwnerInPalette()) return;
  Core::InteractiveSystem* room = character ? character->ISystem() : nullptr;
  StartSpawning(room ? static_cast<engine::Component*>(room) : this);
}

// Stops the earlier wait before starting the new one. spawnOnSystem_ records whether the room or
// this component runs it, which StopSpawning needs to know.
void ThoughtBehaviour::StartSpawning(engine::Component* runner) {
  spawnRoutine_.Stop();
  spawnOnSystem_ = runner != this;
  spawnRoutine_ = runner->StartCoroutine(SpawnRoutine(engine::Ref<ThoughtBehaviour>(this), nextThoughtInterval_));
}

// Both arguments are taken by value, so they are copied into the coroutine and stay valid while it
// waits.
engine::Routine ThoughtBehaviour::SpawnRoutine(engine::Ref<ThoughtBehaviour> self, int seconds) {
  co_await engine::Wait::Seconds(seconds);
  // The room may outlive the character.
  if (ThoughtBehaviour* t = self.get()) t->OnSpawnTime();
}

void ThoughtBehaviour::OnSpawnTime() {
  // Cleared whether or not a thought comes: a character that was in the
  // palette when its time came waits again once it is taken out.
  spawnRoutine_ = {};
  if (!CanShowThought() || OwnerInPalette()) return;
  // Drawn for the next wait; the one that just ended used the earlier value.
  nextThoughtInterval_ = RandomInterval();
  ApplyThought(nullptr, false);
}

// A null entry means a random pick. Force replaces a present thought but does not get past the
// doctor check.
void ThoughtBehaviour::ApplyThought(const ThoughtBubble* entry, bool force) {
  if (IsDoctor() || (IsThoughtPresent() && !force)) return;
  // Only what the room can give: a wish nothing here answers could never end.
  if (!entry) entry = GetRandomThought(RoomCures::Of(Owner() ? Owner()->ISystem() : nullptr));
  if (!entry) {
    engine::Log::Warning(GetName() + ": the thought catalogue is empty; no thought");
    return;
  }
  currentThought_ = entry->thoughtType;
  if (engine::SpriteRenderer* p = thoughtImage.get()) p->SetSprite(entry->thoughtImage);
  // Only hands whose Character() is this adult are emptied, not others found among its children.
  // In the palette nothing is put down.
  if (entry->HasAnimation()) {
    PlayIfPresent(OwnerAnimator(), entry->animationName);
    // The thought's animation needs both arms: an adult puts down what it holds.
    if (auto* adult = dynamic_cast<CharacterBehaviour*>(Owner()); adult && !OwnerInPalette())
      for (CharacterHand* hand : adult->GetComponentsInChildren<CharacterHand>(true))
        if (hand->Character() == adult) hand->MakeHandEmpty();
  }
  // A thought without an animation is shown too: a hidden thought could
  // never be seen, so never be cured.
  if (!OwnerInPalette()) OnThoughtEnable();
}

void ThoughtBehaviour::CheckThought(Thought thought) {
  // A cure for another thought changes nothing: with Hungry current, Thirsty is ignored.
  if (thought != currentThought_) return;
  OnThoughtComplete();
  // One wait at a time: a pending one (the room's or this component's) is
  // replaced, so two thoughts never race.
  StartSpawning(this);
}

void ThoughtBehaviour::OnThoughtComplete() {
  OnThoughtDisable();
  engine::Animator* a = OwnerAnimator();
  if (a && a->layerCount() > FACE_EXPRESSIONS_LAYER) a->SetLayerWeight(FACE_EXPRESSIONS_LAYER, 0);
  PlayIfPresent(a, ThoughtCompleteAnim);
  currentThought_ = Thought::AllNormal;
  std::vector<std::function<void()>> callbacks;
  // The list is emptied before the calls, so a callback that adds another one puts it in the list
  // for the next thought and does not disturb this loop. currentThought_ is already AllNormal by
  // then, so callbacks see no thought.
  callbacks.swap(onThoughtComplete_);
  for (auto& cb : callbacks) cb();
}

void ThoughtBehaviour::OnThoughtEnable() {
  if (!IsThoughtPresent()) return;
  // An adult in bed keeps the thought but does not show it; other kinds are not held back by a
  // bed.
  if (PaletteObject* o = character_.get(); dynamic_cast<CharacterBehaviour*>(o) && o->CurrentBed) return;
  // A doctor's bubble stays off, even if the thought came before the doctor's clothes.
  if (engine::SceneObject* b = thoughtBubbleObject.get(); b && !IsDoctor()) b->SetActive(true);
  PlayIfPresent(thoughtBubbleAnimator.get(), "anim1");
  ScalePicture(thoughtImage.get(), 1, kShowSeconds);
}

void ThoughtBehaviour::OnThoughtDisable() {
  if (engine::SceneObject* b = thoughtBubbleObject.get()) b->SetActive(false);
  ScalePicture(thoughtImage.get(), 0, kHideSeconds);
  PlayIfPresent(thoughtBubbleAnimator.get(), "anim2");
}

void ThoughtBehaviour::CheckAndSpawnThought() {
  if (IsThoughtPresent()) {
    OnThoughtEnable();
    return;
  }
  // A wait under way is left to run, so repeated calls do not put the thought off.
  if (!spawnRoutine_.IsRunning()) StartSpawning(this);
}

void ThoughtBehaviour::StopSpawning() {
  // A wait run by the room goes on; when it ends, OnSpawnTime checks for the palette itself.
  if (spawnOnSystem_) return;
  spawnRoutine_.Stop();
  spawnRoutine_ = {};
}

// The pet clinic and the pet shop are told by the name of the active scene; no new thoughts come
// up there.
bool ThoughtBehaviour::CanShowThought() {
  engine::Scene* active = engine::SceneManager::GetActiveScene();
  const std::string name = active ? active->name() : std::string();
  return name != ToString(IslandNames::PetClinic) && name != ToString(IslandNames::PetShop);
}

// With an empty set no entry counts as curable, so the whole catalogue is drawn from.
const ThoughtBubble* ThoughtBehaviour::GetRandomThought() { return GetRandomThought({}); }

const ThoughtBubble* ThoughtBehaviour::GetRandomThought(const std::set<Thought>& curable) {
  // Keeps the catalogue alive for the entry handed out.
  static std::shared_ptr<ThoughtBubbleScriptable> held;
  // Each call replaces the held catalogue, so do not keep the returned entry beyond the next call.
  held = ThoughtBubbleScriptable::InUse();
  return held ? PickThought(held->thoughtBubbleData, curable) : nullptr;
}

const ThoughtBubble* ThoughtBehaviour::PickThought(const std::vector<ThoughtBubble>& catalogue,
                                                   const std::set<Thought>& curable) {
  if (catalogue.empty()) return nullptr;
  std::vector<const ThoughtBubble*> within;
  for (const ThoughtBubble& entry : catalogue)
    if (curable.count(entry.thoughtType)) within.push_back(&entry);
  // With Hungry, Thirsty and Headache in the catalogue and the first two curable, the draw is
  // between two entries. If none were curable, all three would be candidates, so only an empty
  // catalogue gives null.
  if (within.empty())
    for (const ThoughtBubble& entry : catalogue) within.push_back(&entry);
  const int n = static_cast<int>(within.size());
  return within[static_cast<size_t>(engine::Random::Range(0, n))];
}

nlohmann::json ThoughtBehaviour::ToJSON() const { return {{"thought", ToString(currentThought_)}}; }

void ThoughtBehaviour::FromJSON(const nlohmann::json& node) {
  if (node.is_null()) return;
  std::string text;
  // A value that is not text is dumped as JSON, so a number 9 becomes "9", which is no thought's
  // name and ends in the warning below.
  if (node.is_object())
    if (auto it = node.find("thought"); it != node.end()) text = it->is_string() ? it->get<std::string>() : it->dump();
  // Removes one pair of quotes kept inside the text. The size check keeps a lone quote from
  // counting as both the first and the last.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  Thought parsed;
  if (!TryParse(text, parsed)) {
    engine::Log::Warning("Invalid enum value :" + text);
    return;
  }
  // Only the value is set; the bubble is left to Init or CheckAndSpawnThought.
  currentThought_ = parsed;
}

void ThoughtBehaviour::Update() {
  const float step = engine::Time::deltaTime() * kFaceFadeRate;
  // Moves towards 1 with a thought and towards 0 without, so a full fade takes 1 / kFaceFadeRate
  // seconds. The clamp keeps the weight in range however long the frame was.
  faceExpressionsLayerWeight_ =
      engine::Mathf::Clamp01(faceExpressionsLayerWeight_ + (IsThoughtPresent() ? step : -step));
  engine::Animator* a = OwnerAnimator();
  // Animators without a face layer are skipped, since the index must be below layerCount().
  if (a && a->layerCount() > FACE_EXPRESSIONS_LAYER) a->SetLayerWeight(FACE_EXPRESSIONS_LAYER, faceExpressionsLayerWeight_);
}

void ThoughtBehaviour::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.ref("thoughtImage", thoughtImage);
  f.ref("thoughtBubbleObject", thoughtBubbleObject);
  f.ref("thoughtBubbleAnimator", thoughtBubbleAnimator);
}

}  // namespace Game::Characters
