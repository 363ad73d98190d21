/*
 * Gives palette characters their named states, their way back onto furniture and their records.
 * Init builds the state objects, and EnterState then changes state and writes the label that
 * CurrentStateName reports. A room restore runs from SetSceneStateData into the current state's
 * FromJSON, which for a carried new-born leads to RestoreToCarrierLater. Both delayed restores
 * share restoreRoutine_, so a new one replaces the pending one and picking the object up cancels
 * it. A restore that finds no taker ends in OnReleased, like an ordinary drop.
 */
#include "characters/PaletteObject.h"

#include <limits>

#include <charconv>
#include <cmath>
#include <vector>

#include "characters/palette/CharacterPalette.h"
#include "characters/CharacterBehaviour.h"
#include "characters/CharacterHand.h"
#include "characters/CharacterState.h"
#include "core/LerpFunction.h"
#include "library/Guid.h"
#include "core/surfaces/IEMainGround.h"
#include "core/IStateManagerDelegate.h"
#include "core/InteractiveSystem.h"
#include "core/StateManager.h"
#include "library/TransformExtension.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"
#include "objects/IEBed.h"

namespace Game::inline Characters {

namespace {
// Labels that reuse another state's object.
std::string StateObjectFor(const std::string& label, const Core::StateManager& sm) {
  // A state object with the label's own name wins, so the two aliases below apply only to a
  // character whose list lacks them.
  if (sm.IndexOf(label) >= 0) return label;
  if (label == "BathtubSit") return "Sit";
  if (label == "Trampoline") return "Stand";
  return label;
}
}  // namespace

void PaletteObject::Init() {
  IObject::Init();
  SetUpStates();
}

// Builds the manager's state list from the names the delegate gives. Existing child objects and
// state components are reused and only the absent ones are made. The list must be in place before
// sm->Init(), and "Stand" is entered last, only if Init left no current state.
void PaletteObject::SetUpStates() {
  Core::StateManager* sm = stateManager.get();
  if (!sm) return;
  auto* owner = dynamic_cast<Core::IStateManagerDelegate*>(this);
  if (!owner) return;
  // A manager that already has a character keeps it.
  if (!sm->character) sm->character = this;
  const std::vector<std::string> names = owner->GetStates();
  std::vector<engine::Ref<Core::IState>> states;
  for (const std::string& name : names) {
    engine::Transform* t = Library::TransformExtension::FindChildIncludingInactive(sm->transform(), name);
    if (!t) t = Library::TransformExtension::CreateChild(sm->transform(), name);
    Core::IState* s = t->gameObject()->GetComponent<Core::IState>();
    if (!s) s = owner->AddStateComponent(t->gameObject());
    states.emplace_back(s);
  }
  // Index i always belongs to name i, whatever order the content lists them.
  sm->IStates = std::move(states);
  sm->Init();
  if (!sm->CurrentState()) EnterState("Stand");
}

Core::IState* PaletteObject::CurrentStateComponent() const {
  Core::StateManager* sm = stateManager.get();
  return sm ? sm->CurrentState() : nullptr;
}

CharacterState* PaletteObject::CurrentCharacterState() const {
  return dynamic_cast<CharacterState*>(CurrentStateComponent());
}

// The label comes before the object name because one state object can serve two labels: a
// character in a bathtub reports "BathtubSit" although its state object is "Sit".
std::string PaletteObject::CurrentStateName() const {
  if (CharacterState* cs = CurrentCharacterState()) return cs->currentState;
  if (Core::IState* s = CurrentStateComponent()) return s->GetName();
  return "";
}

// Resolves the label to a state object, then either switches to it or resets it. With "Sit"
// current, "BathtubSit" maps to the same object when it has none of its own, so only the label
// changes and OnReset runs.
void PaletteObject::EnterState(const std::string& name) {
  Core::StateManager* sm = stateManager.get();
  if (!sm) return;
  const int index = sm->IndexOf(StateObjectFor(name, *sm));
  Core::IState* next = sm->GetState(index);
  if (!next) {
    engine::Log::Warning(GetName() + " has no state \"" + name + "\"; it stays " + CurrentStateName());
    return;
  }
  // The label is written before the state is reset or entered, because a pose may be chosen from
  // currentState, as NewBornState::ApplyPose does.
  if (auto* cs = dynamic_cast<CharacterState*>(next)) cs->currentState = name;
  // Same state object under a new label (Sit -> BathtubSit) or the same
  // state again: the pose is refreshed for the new furniture.
  if (next == sm->CurrentState()) next->OnReset();
  else sm->SetState(index);
}

void PaletteObject::ResetState() {
  if (Core::IState* s = CurrentStateComponent()) s->OnReset();
}

// Only the first layer that has the state plays it, from its beginning. An empty name, an absent
// animator or an unknown state gives false and leaves the animation as it was.
bool PaletteObject::PlayAnimation(const std::string& stateName) {
  engine::Animator* a = animator.get();
  if (!a || stateName.empty()) return false;
  const int hash = engine::Animator::StringToHash(stateName);
  for (int layer = 0; layer < a->layerCount(); ++layer) {
    if (!a->HasState(layer, hash)) continue;
    a->Play(stateName, layer, 0);
    return true;
  }
  return false;
}

void PaletteObject::PlayRandomIdle() {
  static const char* const kIdles[] = {"Idle1", "Idle2", "Idle3"};
  // The upper bound is exclusive, so the index is 0, 1 or 2.
  PlayAnimation(kIdles[engine::Random::Range(0, 3)]);
}

IFurnitureUser::Kind PaletteObject::FurnitureKind() const { return Kind::Other; }

IFurnitureUser::Kind PaletteObject::FurnitureAge() const {
  switch (characterType) {
    case CharacterType::Adult: return Kind::Adult;
    case CharacterType::Toddler: return Kind::Toddler;
    case CharacterType::NewBorn: return Kind::NewBorn;
    case CharacterType::Pet: return Kind::Pet;
    default: return Kind::Other;
  }
}

engine::Transform* PaletteObject::FurnitureHead() const { return headTransform.get(); }

engine::Animator* PaletteObject::FurnitureBody() const { return animator.get(); }

void PaletteObject::OnLeftBed() { CurrentBed = nullptr; }

// Both signs are needed: CurrentBed is set by the bed handling, while a chair shows only as the
// parent entity.
bool PaletteObject::IsSeatedOrInBed() const {
  if (CurrentBed) return true;
  const Core::IEntity* p = Parent();
  return p && (p->id == Core::ID::CHAIR || p->id == Core::ID::BED);
}

// The position is the world position, which SetSceneStateData hands back to SetPosition.
nlohmann::json PaletteObject::GetSceneStateData() {
  nlohmann::json state = nlohmann::json::object();
  state["pos"] = transform()->position();
  if (Core::IState* s = CurrentStateComponent()) state["CharacterState"] = s->ToJSON();
  else if (stateManager) state["CharacterState"] = {{"name", GetName()}};
  return state;
}

// Turns one old-style component into a finite float. The text "1.5" still wrapped in its quotes
// gives 1.5 and " +2 " gives 2, while "1,5" stops at the comma and gives none.
std::optional<float> PaletteObject::ParseLegacyFloat(const nlohmann::json& value) {
  if (value.is_number()) {
    // Read wide: a double past the float range has no float to become.
    const double d = value.get<double>();
    if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max()) return static_cast<float>(d);
    return std::nullopt;
  }
  if (!value.is_string()) return std::nullopt;
  std::string text;
  for (char c : value.get_ref<const std::string&>())
    if (c != '"') text += c;
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  size_t b = 0, e = text.size();
  while (b < e && isSpace(text[b])) ++b;
  while (e > b && isSpace(text[e - 1])) --e;
  // from_chars takes no leading plus sign, so it is skipped here.
  if (b < e && text[b] == '+') ++b;
  if (b == e) return std::nullopt;
  float f = 0;
  // from_chars ignores the C locale, so "1.5" reads the same everywhere.
  const auto [end, ec] = std::from_chars(text.data() + b, text.data() + e, f);
  // The whole text must be used up, so "3px" is refused. from_chars also reads "inf" and "nan",
  // hence the finite check.
  if (ec != std::errc() || end != text.data() + e || !std::isfinite(f)) return std::nullopt;
  return f;
}

// A "pos" entry decides alone: when it can't be read, the older keys are not tried. The older form
// needs all three components, so a record with only "pos_x" and "pos_y" gives no position rather
// than a z of 0.
std::optional<engine::Vector3> PaletteObject::PositionFromSceneState(const nlohmann::json& sceneState) const {
  if (auto it = sceneState.find("pos"); it != sceneState.end()) {
    try {
      return it->get<engine::Vector3>();
    } catch (const std::exception& ex) {
      engine::Log::Warning(GetName() + ": unreadable \"pos\" in its scene state (" + ex.what() + ")");
      return std::nullopt;
    }
  }
  float xyz[3] = {0, 0, 0};
  const char* const keys[3] = {"pos_x", "pos_y", "pos_z"};
  for (int i = 0; i < 3; ++i) {
    auto it = sceneState.find(keys[i]);
    std::optional<float> v = it == sceneState.end() ? std::nullopt : ParseLegacyFloat(*it);
    if (!v) {
      engine::Log::Warning(GetName() + ": no usable \"pos\" or \"" + keys[i] + "\" in its scene state " +
                           sceneState.dump() + "; it stays where it is");
      return std::nullopt;
    }
    xyz[i] = *v;
  }
  return engine::Vector3{xyz[0], xyz[1], xyz[2]};
}

// The position is set before the state record is read, because a restore that finds no furniture
// settles the character where it then stands. An unusable position does not stop the state from
// being restored.
void PaletteObject::SetSceneStateData(const nlohmann::json& sceneState) {
  if (!sceneState.is_object()) {
    engine::Log::Warning(GetName() + ": scene state is not an object; it settles where it is");
    RestorePlacementLater("");
    return;
  }
  if (std::optional<engine::Vector3> pos = PositionFromSceneState(sceneState)) SetPosition(*pos);
  auto it = sceneState.find("CharacterState");
  Core::IState* s = CurrentStateComponent();
  if (it != sceneState.end() && s) s->FromJSON(*it);
  else RestorePlacementLater("");
}

// The entity parent is the quick answer; otherwise the search climbs the transforms from the
// parent, inactive objects included.
bool PaletteObject::InPalette() const {
  if (dynamic_cast<const CharacterPalette*>(Parent()) != nullptr) return true;
  // In a batch of the strip the palette is further up than the entity parent.
  const engine::Transform* up = transform()->parent();
  return up && up->gameObject()->GetComponentInParent<CharacterPalette>(true) != nullptr;
}

void PaletteObject::ScaleInPalette() { SetLocalScale({1, 1, 1}); }

bool PaletteObject::IsReadyToUnload() {
  engine::Log::Info("Refused to unload " + GetName());
  return false;
}

// Stops the earlier restore first, so two of them can't both seat the character. An empty key
// skips the search but still waits out the delay before the release.
void PaletteObject::RestorePlacementLater(const std::string& key) {
  restoreRoutine_.Stop();
  if (!gameObject()->activeInHierarchy()) {
    engine::Log::Warning(GetName() + " is inactive; its seat or bed is not looked for");
    return;
  }
  restoreRoutine_ = StartCoroutine(RestorePlacement(key));
}

// The key is taken by value because the coroutine goes on after the caller's string may be gone.
engine::Routine PaletteObject::RestorePlacement(std::string key) {
  co_await engine::Wait::Seconds(kRestoreDelay);
  // The furniture's own restore may have seated it during the wait, and then nothing is left to
  // do.
  if (IsSeatedOrInBed()) co_return;
  Core::InteractiveSystem* room = ISystem();
  if (!key.empty() && room) {
    // Keys first: taking this character may change the registry.
    std::vector<int> keys;
    keys.reserve(room->iEntities.size());
    for (const auto& [k, e] : room->iEntities) keys.push_back(k);
    for (int k : keys) {
      Core::IEntity* e = room->GetIEntityByInstanceId(k);
      // Each entity is fetched again by its key, since an earlier attempt may have removed it. The
      // character itself and whatever hangs under it are passed over, or it could be set down on
      // its own parts.
      if (!e || e == this || e->transform()->IsChildOf(transform())) continue;
      if (CharacterState::CheckingWrapper(e) != key) continue;
      // A match that is taken by someone else is passed over for the next.
      if (OnHandleInteractor(e)) co_return;
    }
    engine::Log::Info(GetName() + ": no free seat or bed \"" + key + "\" in the room; it settles where it is");
  }
  OnReleased();
}

// Unlike RestorePlacementLater, an empty or "none" GUID releases it at once, without the delay.
void PaletteObject::RestoreToCarrierLater(const std::string& carrierGuid) {
  restoreRoutine_.Stop();
  if (carrierGuid.empty() || carrierGuid == "none") {
    OnReleased();
    return;
  }
  if (!gameObject()->activeInHierarchy()) {
    engine::Log::Warning(GetName() + " is inactive; the adult carrying it is not looked for");
    return;
  }
  restoreRoutine_ = StartCoroutine(RestoreToCarrier(carrierGuid));
}

engine::Routine PaletteObject::RestoreToCarrier(std::string carrierGuid) {
  co_await engine::Wait::Seconds(kRestoreDelay);
  if (Core::InteractiveSystem* room = ISystem()) {
    for (const auto& [k, e] : room->iEntities) {
      auto* adult = dynamic_cast<CharacterBehaviour*>(e);
      if (!adult || adult == this || !adult->isActiveAndEnabled() || adult->PreferredGuid() != carrierGuid) continue;
      for (CharacterHand* hand : adult->GetComponentsInChildren<CharacterHand>(true)) {
        // The hand must name this adult as its character, because the search under the adult can
        // also reach hands that belong to someone else.
        if (hand->Character() != adult || hand->IsLeftHand()) continue;
        OnHandleInteractor(hand);
        // Leaving at once also keeps the loop from going on over a registry that the hand-over may
        // have changed.
        co_return;
      }
    }
  }
  engine::Log::Info(GetName() + ": the adult " + carrierGuid + " who carried it is not in the room; it settles where it is");
  OnReleased();
}

// Lowers an item that is level with or above the feet and leaves a lower one at its height. With
// feet at 2.0, an item whose bottom is at 3.0 ends with its bottom at 1.9 and keeps its own x.
void PaletteObject::PutDownAtFeet(Core::IObject* item, std::function<bool(Core::IEntity*)> mayCatch) {
  const float feet = Bottom();
  engine::Vector3 target = item->Position();
  if (item->Bottom() >= feet) {
    target = item->PositionAfterSettingBottom(feet - 0.1f);
    target.x = item->Position().x;
  }
  target.z = -45;
  Core::LerpFunction curve = Core::LerpFunction::GetGroundHitFunction();
  // The filter is moved into the callback, which runs when the move is over and this call has long
  // returned.
  curve.OnFinish = [mayCatch = std::move(mayCatch)](Core::IObject* moved) {
    bool taken = false;
    moved->GetCastedInteractors([&](Core::IEntity* e) {
      // The item's own release filter is asked first, then mayCatch; an empty mayCatch allows
      // everything the filter does.
      if (!moved->onReleaseFilter.IsMatch(e->id) || (mayCatch && !mayCatch(e))) return false;
      taken = moved->OnHandleInteractor(e);
      return taken;
    });
    if (taken) return;
    Core::InteractiveSystem* room = moved->ISystem();
    if (Core::IEMainGround* ground = room ? room->mainGround.get() : nullptr) ground->OnHandleInteractee(moved);
  };
  item->MoveTo(target, curve);
}

bool PaletteObject::OnTakenByBedOrPalette(Core::IEntity* interactor) {
  if (interactor->id == Core::ID::BED) {
    // The bed is remembered before "Sleep" is entered, so the state can already find the bed it
    // has to fit its pose to.
    CurrentBed = dynamic_cast<IEBed*>(interactor);
    EnterState("Sleep");
    return true;
  }
  if (interactor->id == Core::ID::CHARACTER_PALETTE) {
    ReturnToPalette(dynamic_cast<CharacterPalette*>(interactor));
    return true;
  }
  return false;
}

void PaletteObject::ReturnToPalette(CharacterPalette* palette) {
  // A null argument, which is also what a failed cast in OnTakenByBedOrPalette gives, falls back
  // to the room's palette.
  if (!palette)
    if (Core::InteractiveSystem* room = ISystem()) palette = dynamic_cast<CharacterPalette*>(room->GameplayHandler()->Palette());
  if (!palette) {
    engine::Log::Warning(GetName() + ": no character palette to go back to");
    return;
  }
  palette->TakeBack(this);
}

void PaletteObject::OnSelected() {
  IObject::OnSelected();
  // A restore still waiting would otherwise seat the character while the finger holds it.
  restoreRoutine_.Stop();
  if (stateManager) EnterState("Stand");
}

bool PaletteObject::OnTap(engine::Vector2, int) {
  if (Core::IState* s = CurrentStateComponent()) s->OnTap();
  return true;
}

// Here "guid" is the preferred GUID, customised if there is one, and "prefabGuid" names the asset.
// RecordHead differs: its "guid" is the asset's.
nlohmann::json PaletteObject::ToJSON(nlohmann::json node) {
  node = IObject::ToJSON(std::move(node));
  if (!node.is_object()) node = nlohmann::json::object();
  node["guid"] = PreferredGuid();
  node["prefabGuid"] = prefabGuid;
  if (!customizedGuid.empty()) node["customizedGuid"] = customizedGuid;
  node["characterType"] = static_cast<int>(characterType);
  return node;
}

nlohmann::json PaletteObject::RecordHead(nlohmann::json node, const std::string& category) {
  if (!node.is_object()) node = nlohmann::json::object();
  node["name"] = category + "/" + GetName();
  node["path"] = path;
  node["guid"] = prefabGuid;
  node["pos"] = transform()->position();
  node["rot"] = transform()->rotation();
  return node;
}

CustomizableData PaletteObject::CustomRecord(const char* prefix, nlohmann::json node) {
  // The customised GUID is made once and kept, so storing the same character again yields the same
  // key.
  if (customizedGuid.empty()) customizedGuid = prefix + Library::Guid::NewGuid();
  CustomizableData data;
  data.guid = prefabGuid;
  data.path = customizedGuid;
  data.node = std::move(node);
  return data;
}

bool PaletteObject::TakeCustomGuid(const std::string& guid, const nlohmann::json& node) {
  // The GUID is taken even when the record is refused; false tells the caller only to leave the
  // looks alone.
  customizedGuid = guid;
  if (node.is_object()) return true;
  engine::Log::Warning(GetName() + ": customised record of " + guid + " is not an object; it keeps its looks");
  return false;
}

void PaletteObject::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f("characterType", characterType);
  f.ref("animator", animator);
  f.ref("headTransform", headTransform);
  f.ref("stateManager", stateManager);
}

}  // namespace Game::Characters
