/*
 * Sends the ambulance on a round trip and puts a new patient on its stretcher at the far end.
 * Closing the front door leads through OnDoorTap to the Trip coroutine, which drives out, calls
 * GetPatient, drives back and opens both doors. ambulanceOnWork is set while this goes on and
 * blocks a second start. GetPatient draws from a pool of GUIDs that Init fills and DrawPatientGuid
 * thins out. Saving and loading go through the holders, matched by their position in the list.
 */
#include "hospital/IOAmbulance.h"

#include <algorithm>

#include "characters/CharacterBehaviour.h"
#include "characters/PaletteObject.h"
#include "characters/ThoughtBehaviour.h"
#include "characters/palette/BatchPaletteContent.h"
#include "characters/palette/CharacterPalette.h"
#include "characters/ICharacterPaletteHost.h"
#include "core/ID.h"
#include "core/InteractiveSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "foundation/SceneBuilder.h"
#include "hospital/CareObjects.h"
#include "hospital/IObjectHolder.h"
#include "objects/IEBed.h"
#include "objects/IOAnimatedDoor.h"
#include "objects/IOChair.h"

namespace Game::inline Hospital {

namespace {
// Null when there is no scene builder or its palette is of another type; the users of this pointer
// check for that.
CharacterPalette* ScenePalette() {
  SceneBuilder* sb = SceneBuilder::Instance();
  return sb ? dynamic_cast<CharacterPalette*>(sb->characterPalette.get()) : nullptr;
}

// Either GUID of an object may match. Without a palette or its handler nobody counts as present,
// so a draw then accepts its first pick.
bool InRoom(CharacterPalette* palette, const std::string& guid) {
  if (!palette || !palette->handler) return false;
  for (auto& ref : palette->handler->PaletteObjects())
    if (PaletteObject* o = ref.get(); o && (o->PrefabGuid() == guid || o->PreferredGuid() == guid)) return true;
  return false;
}
}  // namespace

void IOAmbulance::Init() {
  IObject::Init();
  Core::InteractiveSystem* room = HeldSystem() ? HeldSystem() : Core::InteractiveSystem::Current();
  // The seats, doors and holders below must work in the same system as the ambulance, which is the
  // held one or, failing that, the current one.
  for (Core::IEntity* e : GetComponentsInChildren<Core::IEntity>(true))
    if (e != this) e->SetISystem(room);
  if (IOAnimatedDoor* d = door.get()) {
    engine::Ref<IOAmbulance> self(this);
    doorListener_ = d->AddOnTapped([self](int state) {
      if (IOAmbulance* a = self.get()) a->OnDoorTap(state);
    });
  }
  // The pool is a separate list because draws erase from it, while the two authored lists must
  // stay whole for SerializeFields.
  allPatientCharacterGuids = patientCharacterGuids;
  allPatientCharacterGuids.insert(allPatientCharacterGuids.end(), lockedPatientCharacterGuids.begin(),
                                  lockedPatientCharacterGuids.end());
}

// An unset reference is skipped and does not count as an empty place, so it cannot hold the
// ambulance back.
bool IOAmbulance::AnyHolderEmpty() const {
  for (const auto& ref : holders)
    if (IObjectHolder* h = ref.get(); h && !h->IsObjectPresent()) return true;
  return false;
}

void IOAmbulance::OnDoorTap(int state) {
  // Only a closing door starts a trip. Trip opens the door while ambulanceOnWork is still set, so
  // that change cannot start another one either.
  if (state == 1 || ambulanceOnWork) return;
  IOChair* seat = driver.get();
  if (!seat || !seat->IsOccupied() || AnyHolderEmpty()) return;
  trip_ = StartCoroutine(Trip());
}

// Called with false for the length of the ride, so that the places and doors do not react to
// touches while the ambulance moves.
void IOAmbulance::ToggleAllEntities(bool on) {
  for (auto& ref : holders)
    if (IObjectHolder* h = ref.get()) h->ToggleAllColliders(on);
  if (IOAnimatedDoor* d = door.get()) d->ToggleAllColliders(on);
  if (IOAnimatedDoor* d = backDoor.get()) d->ToggleAllColliders(on);
}

void IOAmbulance::SetX(float x) {
  engine::Vector3 p = transform()->position();
  p.x = x;
  transform()->SetPosition(p);
}

// With a delay of 1 s and two legs of 3 s, a full trip takes about 7 s. The order matters:
// colliders go off before the ride and come back only after the doors have been told to open.
engine::Routine IOAmbulance::Trip() {
  ambulanceOnWork = true;
  ToggleAllEntities(false);
  if (IOAnimatedDoor* d = backDoor.get()) d->UpdateToState(0, false);
  if (engine::AudioSource* a = audioSource.get()) a->Play();
  SetX(startX);
  // The target set here is what lets Tweens::Kill(this) in OnBackButton and OnDestroy find the
  // tween; the return leg needs it too.
  engine::TweenPtr out = engine::DOMoveX(transform(), endX, kDriveSeconds)
                             ->SetEase(engine::Ease::Linear)
                             ->SetDelay(kStartDelay)
                             ->SetTarget(this);
  // Polled, not awaited on a condition: the tween lives in this frame.
  while (out->IsActive() && !out->IsComplete()) co_await engine::Wait::NextFrame();
  // The loop also ends when the tween is killed. Only a leg that ran to its end may go on, so a
  // cancelled ride fetches nobody.
  if (!out->IsComplete()) co_return;
  // Fetched between the two legs, at endX, so the patient appears while the ambulance is away.
  GetPatient();
  engine::TweenPtr back =
      engine::DOMoveX(transform(), startX, kDriveSeconds)->SetEase(engine::Ease::Linear)->SetTarget(this);
  while (back->IsActive() && !back->IsComplete()) co_await engine::Wait::NextFrame();
  if (!back->IsComplete()) co_return;
  if (IOAnimatedDoor* d = backDoor.get()) d->UpdateToState(1, false);
  if (IOAnimatedDoor* d = door.get()) d->UpdateToState(1, false);
  ToggleAllEntities(true);
  ambulanceOnWork = false;
  if (engine::AudioSource* a = audioSource.get()) a->Stop();
}

// The first holder of the ambulance-bed type decides and later ones are not searched. If it holds
// a stretcher, that stretcher's bed is used; otherwise any bed below the holder, which may be
// null.
IEBed* IOAmbulance::GetBed() const {
  for (const auto& ref : holders) {
    IObjectHolder* h = ref.get();
    if (!h || h->holderType != Core::ID::HoverID::AmbulanceBed) continue;
    if (auto* s = dynamic_cast<IOStretcher*>(h->GetHoldObject())) return s->Bed();
    return h->GetComponentInChildren<IEBed>(true);
  }
  return nullptr;
}

std::string IOAmbulance::DrawPatientGuid() {
  CharacterPalette* palette = ScenePalette();
  // Each miss removes one entry, so the loop ends early once the pool is empty: with three GUIDs
  // the limit is six draws, but three misses already finish it. A GUID that is returned stays in
  // the pool and is dropped only when a later draw finds that character in the room.
  const size_t draws = allPatientCharacterGuids.size() * 2;
  for (size_t n = 0; n < draws && !allPatientCharacterGuids.empty(); ++n) {
    const int i = engine::Random::Range(0, static_cast<int>(allPatientCharacterGuids.size()));
    std::string guid = allPatientCharacterGuids[static_cast<size_t>(i)];
    if (!InRoom(palette, guid)) return guid;
    allPatientCharacterGuids.erase(allPatientCharacterGuids.begin() + i);
  }
  return {};
}

PaletteObject* IOAmbulance::GetPatient() {
  IEBed* bed = GetBed();
  if (!bed) {
    engine::Log::Warning("Ambulance '" + GetName() + "': no stretcher bed, nobody fetched");
    return nullptr;
  }
  // An occupied bed ends the call before a draw, so the pool is left as it was.
  if (bed->IsCharacterPresent()) return nullptr;
  const std::string guid = DrawPatientGuid();
  CharacterPalette* palette = ScenePalette();
  BatchPaletteContent* batch = palette ? palette->content.get() : nullptr;
  PaletteObject* patient = batch ? batch->GetCharacterFromCurrentBatch(guid) : nullptr;
  // Remembered because only a patient taken from the current batch has to be removed from it
  // below; one found in the database does not.
  const bool fromBatch = patient != nullptr;
  if (!patient && !guid.empty() && palette) patient = palette->database.CharacterByGuid(guid);
  if (!patient) {
    engine::Log::Info("Ambulance '" + GetName() + "': no patient to fetch");
    return nullptr;
  }
  Core::InteractiveSystem* room = HeldSystem() ? HeldSystem() : Core::InteractiveSystem::Current();
  // The patient is inactive while its parent, position and system change, so it becomes active
  // only once all three are in place.
  patient->gameObject()->SetActive(false);
  patient->transform()->SetParent(room ? room->transform() : nullptr, true);
  patient->transform()->SetPosition(bed->transform()->position());
  patient->SetISystem(room);
  patient->gameObject()->SetActive(true);
  if (palette) {
    palette->TransferObjectToCurrentScene(patient);
    if (fromBatch && batch) batch->RemoveObjectFromPalette(patient);
  }
  // Only a CharacterBehaviour is handed to the bed; a patient of another type just keeps the
  // position set above.
  if (auto* adult = dynamic_cast<CharacterBehaviour*>(patient)) adult->OnHandleInteractor(bed);
  if (ThoughtBehaviour* t = patient->GetComponent<ThoughtBehaviour>(); t && !t->IsDoctor())
    t->ApplyThought(nullptr, false);
  return patient;
}

// The three pointer handlers return null and skip the base class, which is how the ambulance
// avoids being picked up.
Core::IObject* IOAmbulance::OnPointerDown(engine::Vector2, int) { return nullptr; }
Core::IObject* IOAmbulance::OnPointerDrag(engine::Vector2, int) { return nullptr; }
Core::IObject* IOAmbulance::OnPointerUp(engine::Vector2, int) { return nullptr; }

bool IOAmbulance::OnBackButton() {
  if (ambulanceOnWork) {
    // The tweens must die before SetX, or a running leg would move the ambulance off startX again
    // on its next update.
    engine::Tweens::Kill(this);
    trip_.Stop();
  }
  SetX(startX);
  return IObject::OnBackButton();
}

void IOAmbulance::OnDestroy() {
  // Uses the number that AddOnTapped returned in Init. Killing the tweens afterwards keeps them
  // from driving a transform that is going away.
  if (IOAnimatedDoor* d = door.get()) d->RemoveOnTapped(doorListener_);
  engine::Tweens::Kill(this);
  IObject::OnDestroy();
}

nlohmann::json IOAmbulance::ToJSON(nlohmann::json node) {
  node = IObject::ToJSON(std::move(node));
  if (!node.is_object()) node = nlohmann::json::object();
  node["name"] = GetName();
  nlohmann::json children = nlohmann::json::array();
  for (auto& ref : holders) {
    IObjectHolder* h = ref.get();
    // A missing holder still writes an empty object, so that entry i in the record keeps belonging
    // to holder i.
    children.push_back(h ? h->ToJSON(nlohmann::json::object()) : nlohmann::json::object());
  }
  node["children"] = std::move(children);
  return node;
}

void IOAmbulance::FromJSON(const nlohmann::json& node) {
  IObject::FromJSON(node);
  if (!node.is_object()) return;
  auto list = node.find("children");
  if (list == node.end() || !list->is_array()) return;
  // A record from a version with more places than this one has: the extra
  // entries have no holder to restore and are left alone.
  if (list->size() > holders.size())
    engine::Log::Warning("Ambulance '" + GetName() + "': " + std::to_string(list->size()) + " saved places, " +
                         std::to_string(holders.size()) + " here; the rest are ignored");
  // With five saved entries and four holders, the first four are restored. With fewer entries than
  // holders, the remaining holders are not touched.
  const size_t n = std::min(list->size(), holders.size());
  for (size_t i = 0; i < n; ++i)
    if (IObjectHolder* h = holders[i].get()) h->FromJSON((*list)[i]);
}

void IOAmbulance::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.refs("holders", holders);
  f.ref("door", door);
  f.ref("backDoor", backDoor);
  f.ref("driver", driver);
  f("patientCharacterGuids", patientCharacterGuids);
  f("lockedPatientCharacterGuids", lockedPatientCharacterGuids);
  f("startX", startX);
  f("endX", endX);
  f.ref("audioSource", audioSource);
}

}  // namespace Game::Hospital
