/*
 * Carries a load of riders and objects from one floor's room to another. A drop into the car is
 * sorted by kind into a carrier slot, the rider list or the plain list, then placed, ordered by
 * depth and written to the portal tab's record. A floor button shuts the doors, waits, resolves
 * the target scene and travels. In the next room LoadFromJson must rebuild the carriers and read
 * the saved positions before PortalOut brings in the riders, since they are seated, laid down or
 * positioned from that data. _allChildren spans the kinds and exists for draw order.
 */
#include "characters/palette/IOLift.h"

#include "core/ChildRecords.h"

#include <algorithm>

#include "foundation/GameManager.h"
#include "foundation/SceneBuilder.h"
#include "foundation/config/TownNames.h"
#include "foundation/data/GameSceneDataScriptable.h"
#include "foundation/data/SceneInfo.h"
#include "foundation/data/SceneSelectonScriptable.h"
#include "foundation/sound/SoundManager.h"
#include "characters/CharacterBehaviour.h"
#include "characters/PaletteObject.h"
#include "characters/PetBehaviour.h"
#include "characters/palette/ISystemTab.h"
#include "core/IOScrollingObject.h"
#include "core/InteractiveSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"
#include "objects/IEBed.h"
#include "objects/IOChair.h"

namespace Game::inline Characters {

namespace {

constexpr const char* kStretcher = "Stretcher";
constexpr const char* kWheelChair1 = "WheelChair1";
constexpr const char* kWheelChair2 = "WheelChair2";
constexpr const char* kCharacterLocalPos = "CharacterLocalPos";
constexpr const char* kChildren = "children";

template <class T>
void Forget(std::vector<engine::Ref<T>>& list, const Core::IEntity* e) {
  // Empty refs are dropped along with `e`, so passing nullptr just prunes the list.
  list.erase(std::remove_if(list.begin(), list.end(), [e](const auto& r) { return !r || r.get() == e; }), list.end());
}

template <class T>
bool Holds(const std::vector<engine::Ref<T>>& list, const Core::IEntity* e) {
  return std::any_of(list.begin(), list.end(), [e](const auto& r) { return r.get() == e; });
}

bool IsRiderKind(Core::IObject* o) { return dynamic_cast<CharacterBehaviour*>(o) || dynamic_cast<PetBehaviour*>(o); }

IOChair* SeatOf(Core::IObject* wheelChair) { return wheelChair ? wheelChair->GetComponentInChildren<IOChair>() : nullptr; }
IEBed* BedOf(Core::IObject* stretcher) { return stretcher ? stretcher->GetComponentInChildren<IEBed>() : nullptr; }

// Anything but an array starting with three numbers gives a default vector; further elements are
// ignored.
engine::Vector3 Vec3(const nlohmann::json& v) {
  if (!v.is_array() || v.size() < 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) return {};
  return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

}  // namespace

void IOLift::Init() {
  Portal::Init();
  if (!_animator) _animator = GetComponentInChildren<engine::Animator>();
  Characters.clear();
  _child.clear();
  _allChildren.clear();
  // Height over which GetZOrder spreads `depth`: half the lift's height plus the car floor offset.
  // With Top 10, Bottom 0 and baseLine 1 it is 6.
  _newHeight = (Top() - Bottom()) * 0.5f + baseLine;
  PlayDoors(true);
}

void IOLift::SerializeFields(engine::Fields& f) {
  Portal::SerializeFields(f);
  f("baseLine", baseLine);
  f("depth", depth);
  f("openSound", openSound);
  f("closeSound", closeSound);
  f("currentFloorNo", currentFloorNo);
  f.ref("doors", doors);
}

void IOLift::PlayDoors(bool open) {
  doorsOpen_ = open;
  if (engine::Animator* a = _animator.get()) a->Play(open ? "anim1" : "anim0");
  // The door object is the shut door, so its active state is the opposite of `open`.
  if (engine::SceneObject* d = doors.get()) d->SetActive(!open);
}

// --- floors ---------------------------------------------------------------------

void IOLift::OnButtonPress(int floorNo) {
  if (_teleporting || floorNo == currentFloorNo) return;
  if (floorNo < 0 || floorNo >= static_cast<int>(sceneList.size())) {
    engine::Log::Warning("Lift " + GetName() + " has no floor " + std::to_string(floorNo));
    return;
  }
  // _teleporting is set only after the closing wait, so during that first second this is the test
  // that stops a second press from starting another trip.
  if (floorChange_.IsRunning()) return;
  PlayDoors(false);
  SetInteraction(false);
  PlayLiftSound(openSound);
  floorChange_ = StartCoroutine(SetAndLoadScene(floorNo));
}

void IOLift::SetInteraction(bool interact) {
  for (auto& ref : _child)
    if (Core::IObject* o = ref.get()) o->ToggleAllColliders(interact);
  for (auto& ref : Characters)
    if (Core::IObject* o = ref.get()) o->ToggleAllColliders(interact);
}

void IOLift::PlayLiftSound(const std::string& sound) {
  if (sound.empty()) return;
  Core::InteractiveSystem* room = ISystem();
  if (SoundManager* audio = room ? room->Audio() : nullptr) audio->PlayOneShot(sound, 1.0f);
}

engine::Routine IOLift::SetAndLoadScene(int floorNo) {
  co_await engine::Wait::Seconds(kCloseSeconds);
  // From here the car takes no more drops and ignores its buttons. The flag is cleared again only
  // if the trip fails to start.
  _teleporting = true;
  GameManager* gm = GameManager::Find();
  GameSceneDataScriptable* data = gm ? gm->GameSceneData() : nullptr;
  const SceneSelectonScriptable* table = data ? data->CurrentSceneSelectionData() : nullptr;
  const SceneInfo* info = table ? table->GetSceneInfo(sceneList[static_cast<size_t>(floorNo)]) : nullptr;
  if (info) {
    sceneName = info->sceneID;
    sceneID = info->sceneID;
    townName = ToString(info->townName);
  } else {
    engine::Log::Warning("Lift " + GetName() + ": no scene description for " + sceneList[static_cast<size_t>(floorNo)]);
    // Without a description the floor's list entry serves as both name and id, and townName keeps
    // its previous value.
    sceneName = sceneID = sceneList[static_cast<size_t>(floorNo)];
  }
  // Stored before travelling because the loading screen reads it. Floor 0 to 2 writes 2, floor 2
  // to 0 writes 1.
  engine::PlayerPrefs::SetInt(kLiftLoadingScreen, floorNo > currentFloorNo ? 2 : 1);
  if (!Travel()) {
    // The trip did not start: the car opens again and stays usable.
    _teleporting = false;
    SetInteraction(true);
    PlayDoors(true);
  }
}

// Nothing is picked at random here; it travels to the target the portal already holds.
void IOLift::OpenRandomScene() { Travel(); }

bool IOLift::Travel() {
  // The record must be in the tab before the portal leaves, as the other floor rebuilds the load
  // from it.
  SaveToJson();
  return Portal::Travel();
}

// --- the car --------------------------------------------------------------------

bool IOLift::OnHandleInteractee(Core::IObject* interactee) {
  if (!interactee || _teleporting || interactee->Bottom() < Bottom()) return false;
  if (interactee->id == Core::ID::STRETCHER) {
    // A refusal returns before the object is reparented or listed, so the car's state is
    // unchanged.
    if (_stretcher) return false;
    _stretcher = interactee;
  } else if (interactee->id == Core::ID::WHEELCHAIR) {
    if (_wheelChair1 && _wheelChair2) return false;
    (_wheelChair1 ? _wheelChair2 : _wheelChair1) = interactee;
  } else if (IsRiderKind(interactee)) {
    // Riders that no longer exist are pruned before counting, or they would take up places. With
    // five left, a sixth is refused.
    Forget(Characters, nullptr);
    if (static_cast<int>(Characters.size()) >= kMaxRiders) return false;
    Characters.emplace_back(interactee);
  } else {
    _child.emplace_back(interactee);
  }
  // Parented before it is placed, because placing ends in SortChildren, whose sibling indices
  // count within the parent.
  interactee->SetParent(this, Slot());
  PlaceObject(interactee);
  // The car's load is kept at once, so leaving the room any way keeps it.
  SaveToJson();
  return true;
}

void IOLift::PlaceObject(Core::IObject* interactee) {
  interactee->MoveTo(GetPosition(interactee));
  // The test keeps an object that is placed again from being listed twice.
  if (!Holds(_allChildren, interactee)) _allChildren.emplace_back(interactee);
  SortChildren();
}

void IOLift::SortChildren() {
  // Empty refs must go first, since the comparison and the loop dereference without testing.
  Forget(_allChildren, nullptr);
  // Larger z comes first: z values 3, 1, 2 get sibling indices 0, 2, 1. The stable sort keeps
  // objects of equal z in their present order.
  std::stable_sort(_allChildren.begin(), _allChildren.end(),
                   [](const auto& a, const auto& b) { return a->Position().z > b->Position().z; });
  for (size_t i = 0; i < _allChildren.size(); ++i) _allChildren[i]->transform()->SetSiblingIndex(static_cast<int>(i));
}

engine::Vector3 IOLift::GetPosition(Core::IObject* interactee) {
  const engine::Vector3 lift = Position();
  const float floor = lift.y + baseLine;
  engine::Vector3 p = interactee->Position();
  const float bottom = interactee->Bottom();
  // An object above the car floor is set down on it at the lift's own z. One at or below the floor
  // keeps its height, raised to the lift's bottom if needed, and takes its z from that height.
  if (bottom > floor) {
    p.y = interactee->PositionAfterSettingBottom(floor).y;
    p.z = lift.z;
  } else {
    float raisedBottom = bottom;
    if (bottom < Bottom()) {
      p.y += Bottom() - bottom;
      raisedBottom = Bottom();
    }
    p.z = GetZOrder(raisedBottom);
  }
  // Kept between the car's walls.
  const float minX = (p.x - interactee->Left()) - (lift.x - Left());
  // minX and maxX are offsets from the lift's centre line, less the object's own extent on each
  // side. With the lift at x 10 spanning 6 to 14 and an object reaching 1 each way, they are -3
  // and 3, so a drop at 15 moves to 13. An object wider than the car makes minX exceed maxX, which
  // std::clamp does not allow, so it is put at the lift's x.
  const float maxX = (Right() - lift.x) - (interactee->Right() - p.x);
  const float localX = p.x - lift.x;
  p.x = lift.x + (minX <= maxX ? std::clamp(localX, minX, maxX) : 0.0f);
  return p;
}

float IOLift::GetZOrder(float bottom) {
  // The lift's bottom maps to z minus depth, rising to the lift's z at _newHeight. With depth 2
  // and _newHeight 6, an object 3 above the bottom gets z minus 1. A zero height would divide by
  // zero, so it uses the lift's z.
  if (_newHeight == 0) return Position().z;
  return Position().z - depth + depth * ((bottom - Bottom()) / _newHeight);
}

void IOLift::OnChildRemoved(Core::IEntity* child) {
  Portal::OnChildRemoved(child);
  auto* o = dynamic_cast<PaletteObject*>(child);
  // The membership test has to come before Forget: only a listed rider is handed to the room's tab
  // here.
  if (o && Holds(Characters, o)) {
    JoinRoomTab(o);
    Forget(Characters, o);
  }
  if (_stretcher.get() == child) _stretcher = nullptr;
  if (_wheelChair1.get() == child) _wheelChair1 = nullptr;
  if (_wheelChair2.get() == child) _wheelChair2 = nullptr;
  Forget(_child, child);
  Forget(_allChildren, child);
  // Rewritten at once, so the record no longer lists what has just left.
  SaveToJson();
}

void IOLift::TransferToCurrentScene(Core::IObject* object) {
  if (auto* o = dynamic_cast<PaletteObject*>(object)) JoinRoomTab(o);
}

// --- the hand-over record -----------------------------------------------------------

void IOLift::SaveToJson() {
  // Built afresh each time, with empty slots leaving no key. Riders contribute only their local
  // positions, not their state.
  nlohmann::json record = nlohmann::json::object();
  auto write = [&](const char* key, Core::IObject* o) {
    if (o) record[key] = o->ToJSON(nlohmann::json::object());
  };
  write(kStretcher, _stretcher.get());
  write(kWheelChair1, _wheelChair1.get());
  write(kWheelChair2, _wheelChair2.get());
  // A map of its own: an arrival writes the record while later riders still
  // wait for the positions that were read.
  std::map<std::string, engine::Vector3> positions;
  Forget(Characters, nullptr);
  for (auto& ref : Characters) positions[ref->PreferredGuid()] = ref->transform()->localPosition();
  if (!positions.empty()) {
    nlohmann::json list = nlohmann::json::array();
    // One object per rider, GUID to position, which is the shape LoadFromJson unpacks.
    for (const auto& [guid, pos] : positions) list.push_back({{guid, pos}});
    record[kCharacterLocalPos] = std::move(list);
  }
  nlohmann::json children = nlohmann::json::array();
  for (auto& ref : _child)
    if (Core::IObject* o = ref.get()) {
      nlohmann::json r = o->ToJSON(nlohmann::json::object());
      // An object whose record has no GUID is left out.
      if (r.contains("guid")) children.push_back(std::move(r));
    }
  // Adds the records LoadFromNode could not turn into objects, so a save does not lose them.
  Core::ChildRecords::AppendKept(this, children);
  record[kChildren] = std::move(children);
  // Replaces the tab's whole object record in memory; the file is written by ISystemTab::SaveAll.
  ISystemTab::GetSystemTab(portalKey)->AddPortalObj(record);
}

void IOLift::LoadFromJson(const nlohmann::json& node) {
  if (!node.is_object()) return;
  for (const char* key : {kStretcher, kWheelChair1, kWheelChair2})
    if (auto it = node.find(key); it != node.end()) LoadFromNode(*it);
  if (auto it = node.find(kChildren); it != node.end() && it->is_array())
    for (const auto& element : *it) LoadFromNode(element);
  _characterPositions.clear();
  if (auto it = node.find(kCharacterLocalPos); it != node.end() && it->is_array())
    for (const auto& entry : *it)
      if (entry.is_object())
        for (const auto& [guid, pos] : entry.items()) _characterPositions[guid] = Vec3(pos);
  // Sorted once at the end, as HandleEntityOnSceneLoad only appends to _allChildren.
  SortChildren();
}

void IOLift::LoadFromNode(const nlohmann::json& node) {
  Core::InteractiveSystem* room = ISystem();
  if (!room || !node.is_object()) return;
  Core::IObject* o = room->GenerateIObject(node);
  if (!o) {
    // Carried on as read: the car writes it again with its load.
    Core::ChildRecords::Keep(this, node);
    return;
  }
  // A further stretcher or a third wheelchair falls through to the plain list instead of replacing
  // one already held.
  if (o->id == Core::ID::STRETCHER && !_stretcher) {
    _stretcher = o;
    ListenToCarrier(o);
  } else if (o->id == Core::ID::WHEELCHAIR && !(_wheelChair1 && _wheelChair2)) {
    (_wheelChair1 ? _wheelChair2 : _wheelChair1) = o;
    ListenToCarrier(o);
  } else {
    _child.emplace_back(o);
  }
  HandleEntityOnSceneLoad(o, node);
  o->FromJSON(node);
}

void IOLift::ListenToCarrier(Core::IObject* carrier) {
  // The listeners hold a Ref and test it on each call, so one that fires after the lift is gone
  // does nothing.
  engine::Ref<IOLift> self(this);
  auto transfer = [self](Core::IObject* o) {
    if (IOLift* lift = self.get()) lift->TransferToCurrentScene(o);
  };
  if (IEBed* bed = BedOf(carrier)) bed->OnCharacterRemoved.AddListener(transfer);
  if (IOChair* seat = SeatOf(carrier)) seat->OnObjectRemoved.AddListener(transfer);
}

bool IOLift::HandleEntityOnSceneLoad(Core::IObject* interactee, const nlohmann::json& node) {
  if (!interactee) return false;
  interactee->SetParent(this, Slot());
  // "localPos" wins when both are present. "pos" is a world position and is converted into the
  // slot's space; with neither, the transform is left alone.
  if (auto it = node.find("localPos"); it != node.end() && it->is_array()) {
    interactee->transform()->SetLocalPosition(Vec3(*it));
  } else if (auto pos = node.find("pos"); pos != node.end() && pos->is_array()) {
    interactee->transform()->SetLocalPosition(Slot()->InverseTransformPoint(Vec3(*pos)));
  }
  if (!Holds(_allChildren, interactee)) _allChildren.emplace_back(interactee);
  return true;
}

// --- arrivals ---------------------------------------------------------------------

Core::IObject* IOLift::FreeSeat(Core::IObject* wheelChair) const {
  IOChair* seat = SeatOf(wheelChair);
  return seat && !seat->IsOccupied() ? seat : nullptr;
}

void IOLift::PortalOut(PaletteObject* character, const nlohmann::json& node) {
  if (!character) return;
  Portal::PortalOut(character, node);
  if (!node.is_object()) return;
  const nlohmann::json state = node.value("CharacterState", nlohmann::json::object());
  const std::string name = state.is_object() ? state.value("name", std::string()) : std::string();
  // Carried in an adult's hand, a toddler or a new-born is handed back to
  // that adult by the portal's arrival, whatever its pose.
  if (!Portal::CarrierOf(node).empty()) return;
  if (name == "Sit") {
    // Each seated adult takes the first wheelchair nobody sits in yet.
    auto* adult = dynamic_cast<CharacterBehaviour*>(character);
    Core::IObject* seat = FreeSeat(_wheelChair1.get());
    if (!seat) seat = FreeSeat(_wheelChair2.get());
    // Seated as a drop on the seat would (a simulated pick-up first would
    // stand it up again).
    if (adult && seat) adult->OnHandleInteractor(seat);
    // A seated rider goes no further, so it is not added to Characters and gets no saved car
    // position.
    return;
  }
  if (name == "Sleep") {
    IEBed* bed = BedOf(_stretcher.get());
    if (bed && state.contains("bed") && !state["bed"].is_null()) character->OnHandleInteractor(bed);
    return;
  }
  if (name == "CharacterHand") return;
  // Only standing riders join Characters, and so count towards kMaxRiders and take a saved
  // position. Other poses that reach this point are just listed for ordering.
  if (name == "Stand") Characters.emplace_back(character);
  if (!Holds(_allChildren, character)) _allChildren.emplace_back(character);
  SetCharacterPosition();
}

void IOLift::SetCharacterPosition() {
  for (auto& ref : Characters) {
    Core::IObject* o = ref.get();
    if (!o) continue;
    auto it = _characterPositions.find(o->PreferredGuid());
    // A rider without a saved position goes to the local origin. Each arrival repeats this for the
    // riders already out.
    o->transform()->SetLocalPosition(it != _characterPositions.end() ? it->second : engine::Vector3::zero());
  }
}

engine::Routine IOLift::OnSceneLoad(engine::Ref<PaletteObject> /*character*/) {
  Core::InteractiveSystem* room = ISystem();
  // Scrolls the room to the lift, so the arrival is in view.
  if (Core::IOScrollingObject* layer = room ? room->scrollingListner.get() : nullptr)
    layer->ChangeCameraPosition(Position().x);
  PlayDoors(false);
  while (SceneBuilder::IsSceneLoading()) co_await engine::Wait::NextFrame();
  // Riders stay in the portal tab while they stay in the car.
  arrivals_.clear();
  // Counted from the end of loading, not from the start of the routine, so the doors stay shut
  // however long the scene takes.
  co_await engine::Wait::Seconds(kOpenSeconds);
  PlayDoors(true);
  PlayLiftSound(openSound);
}

}  // namespace Game::Characters
