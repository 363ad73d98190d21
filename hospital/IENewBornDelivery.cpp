/*
 * Runs the delivery room's operation and later places the baby that the character creator hands
 * back. A character laid on the operation bed goes through StartOperation, which either changes
 * her clothes and loads the creator scene or only plays an animation. The creator and this room
 * share no objects, just a preference key: Init reads it once, checks it and passes it to
 * SpawnBaby, which waits for the character palette before Place seats the baby. HasNewBorn gates
 * new operations, so OnNewBornLeft clears the record before it tries again for whoever still lies
 * on the bed.
 */
#include "hospital/IENewBornDelivery.h"

#include <algorithm>
#include <vector>

#include "characters/CharacterBehaviour.h"
#include "characters/ICharacterPaletteHost.h"
#include "characters/IGarment.h"
#include "characters/NewBornCharacter.h"
#include "characters/palette/CharacterPalette.h"
#include "characters/palette/ISystemTab.h"
#include "characters/wearables/wear/BodyWear.h"
#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Fields.h"
#include "foundation/GameManager.h"
#include "foundation/SceneBuilder.h"
#include "foundation/assets/AssetLoader.h"
#include "foundation/config/PP_JSONHelper.h"
#include "foundation/storage/StorageManager.h"
#include "objects/IEBed.h"
#include "services/analytics/AnalyticsManager.h"

namespace Game::inline Hospital {

namespace {

// How long a returning room may take to bring its character palette in.
constexpr float kPaletteWaitSeconds = 10;

// Null when there is no room or its gameplay handler keeps no palette, so callers test one pointer
// for both cases.
ICharacterPaletteHost* HostOf(Core::InteractiveSystem* room) {
  return room ? dynamic_cast<ICharacterPaletteHost*>(room->GameplayHandler()) : nullptr;
}

// A null entity also answers false, since dynamic_cast of a null pointer gives null.
bool IsNewBorn(const Core::IEntity* e) { return dynamic_cast<const NewBornCharacter*>(e) != nullptr; }

// Every collider of the character that is on goes off (its head and eyes
// too, so no tool or drag reaches her); the answer is what to switch back.
std::vector<engine::Ref<engine::Collider2D>> SwitchOff(Core::IObject* who) {
  // Only colliders that were on are recorded, so one that was already off stays off after
  // SwitchOn.
  std::vector<engine::Ref<engine::Collider2D>> off;
  for (engine::Collider2D* c : who->GetComponentsInChildren<engine::Collider2D>(false))
    if (c->enabled()) {
      c->SetEnabled(false);
      off.emplace_back(c);
    }
  return off;
}

// The references are checked one by one because seconds pass between the two calls and a collider
// may be gone by then.
void SwitchOn(const std::vector<engine::Ref<engine::Collider2D>>& colliders) {
  for (const auto& c : colliders)
    if (c) c->SetEnabled(true);
}

}  // namespace

nlohmann::json IENewBornDelivery::CreatorConfig() {
  nlohmann::json config = nlohmann::json::object();
  PP_JSONHelper::SetSceneIDName(config, kCreatorScene);
  PP_JSONHelper::SetNextSceneType(config, SceneType::CHARACTER_CREATOR);
  config["CharacterCreator"] = true;
  config["NewBornOnly"] = true;
  return config;
}

std::string IENewBornDelivery::ConfinedNewBornGuid(const std::string& value) {
  if (value.empty() || value == "none") return {};
  const std::string folder = kNewBornFolder;
  // The value must be longer than the 24-character folder prefix, start with it and hold no
  // further slash. "NewBornCustomCharacters/7" gets past these tests to the name check, while the
  // bare folder or "NewBornCustomCharacters/a/b" is refused.
  if (value.size() <= folder.size() || value.compare(0, folder.size(), folder) != 0 ||
      value.find('/', folder.size()) != std::string::npos || !StorageManager::IsSafeName(value)) {
    engine::Log::Warning(std::string(kNewBornGuidKey) + " \"" + value + "\" is no new-born slot; no baby is placed");
    return {};
  }
  return value;
}

// Both places are asked because newBorn is set only by Place, while the cot can also hold a baby
// that this object did not put there.
bool IENewBornDelivery::HasNewBorn() const {
  if (newBorn) return true;
  IEBed* bed = cot.get();
  return bed && bed->newBornCharacter;
}

void IENewBornDelivery::Init() {
  if (IEBed* bed = operationBed.get()) {
    // The previous listener is dropped first, so a second Init does not make one arrival start two
    // operations.
    bed->OnCharacterAttached.RemoveListener(attachedListener_);
    attachedListener_ = bed->OnCharacterAttached.AddListener(
        [this](Core::IObject* who) { StartCoroutine(StartOperation(engine::Ref<Core::IObject>(who))); });
  }
  if (IEBed* bed = cot.get()) {
    bed->OnCharacterRemoved.RemoveListener(removedListener_);
    removedListener_ = bed->OnCharacterRemoved.AddListener([this](Core::IObject* who) { OnNewBornLeft(who); });
  }
  if (!engine::PlayerPrefs::HasKey(kNewBornGuidKey)) return;
  const std::string value = engine::PlayerPrefs::GetString(kNewBornGuidKey);
  // Read once: the key goes whatever it named, so a baby is placed only once.
  engine::PlayerPrefs::DeleteKey(kNewBornGuidKey);
  // Saved before the value is even checked, so the removal is already stored if the room closes
  // while SpawnBaby is still waiting.
  engine::PlayerPrefs::Save();
  const std::string guid = ConfinedNewBornGuid(value);
  if (!guid.empty()) StartCoroutine(SpawnBaby(guid));
}

// Holds the character by reference object, not raw pointer, because she can be destroyed during
// the waits. Nothing happens for a character that is no CharacterBehaviour, or while a new-born is
// present.
engine::Routine IENewBornDelivery::StartOperation(engine::Ref<Core::IObject> who) {
  auto* mother = dynamic_cast<CharacterBehaviour*>(who.get());
  if (HasNewBorn() || !mother) co_return;
  const std::vector<engine::Ref<engine::Collider2D>> off = SwitchOff(mother);
  co_await engine::Wait::Seconds(kOperationSeconds);
  // Looked up again after the wait; the pointer from before it may no longer be valid.
  mother = dynamic_cast<CharacterBehaviour*>(who.get());
  if (!mother) co_return;
  IOSimple* worn = mother->wearablesData.bodyWearHandler.current.get();
  // With nothing worn, both casts give null and she is treated as not pregnant.
  auto* garment = dynamic_cast<IGarment*>(worn);
  if (garment && garment->IsPregnancyCloth()) {
    ChangeIntoGown(mother);
    AnalyticsManager::Builder(EventName::SceneOpened).Add(ParameterName::CategoryName, kAnalyticsCategory).Send();
    // The room is saved on the way out, the mother on the bed in her gown.
    if (!GameManager::LoadScene(kCreatorScene, CreatorConfig())) {
      engine::Log::Warning(GetName() + ": the creator could not be opened");
      // Her colliders come back here only when the creator fails to open; otherwise the room is
      // being left and she stays held.
      SwitchOn(off);
    }
    co_return;
  }
  if (engine::Animator* a = anim.get()) a->Play("anim0");
  // Someone not pregnant is held for two waits, 3 + 3 = 6 seconds in all, with the animation
  // started between them.
  co_await engine::Wait::Seconds(kOperationSeconds);
  SwitchOn(off);
}

// Takes off the old garment before applying the gown, and lets it go at the drop point as an
// ordinary released object. Each failure to get a gown returns early, and StartOperation carries
// on to the creator regardless.
void IENewBornDelivery::ChangeIntoGown(CharacterBehaviour* mother) {
  ClothesWearHandler& clothes = mother->wearablesData.bodyWearHandler;
  if (IOSimple* old = clothes.TakeOff()) {
    old->SetPosition(pregnantClothDropPoint);
    old->OnReleased();
  }
  IOSimple* tpl = patientCloth.empty() ? nullptr : AssetLoader::LoadAssetByPath<BodyWear>(patientCloth);
  if (!tpl) {
    engine::Log::Warning(GetName() + ": no patient gown at \"" + patientCloth + "\"");
    return;
  }
  engine::SceneObject* copy = engine::Instantiate(tpl->gameObject(), nullptr);
  auto* gown = copy ? copy->GetComponent<IOSimple>() : nullptr;
  if (!gown) return;
  // The copy is made active, moved to her and given the room before Apply, so the handler receives
  // a garment that already belongs to this room.
  copy->SetActive(true);
  gown->SetPosition(mother->Position());
  gown->SetISystem(ISystem());
  clothes.Apply(gown, true);
}

// Takes the id by value: the coroutine outlives the local string in Init, so a reference would
// dangle after the first wait.
engine::Routine IENewBornDelivery::SpawnBaby(std::string guid) {
  while (SceneBuilder::IsSceneLoading()) co_await engine::Wait::NextFrame();
  float waited = 0;
  CharacterPalette* palette = nullptr;
  // The host is asked afresh each frame because the palette may arrive late. Frame times are added
  // up, and after 10 seconds without a palette the baby is given up with a warning.
  while (!(palette = HostOf(ISystem()) ? HostOf(ISystem())->ScenePalette() : nullptr) &&
         waited < kPaletteWaitSeconds) {
    co_await engine::Wait::NextFrame();
    waited += engine::Time::deltaTime();
  }
  if (!palette) {
    engine::Log::Warning(GetName() + ": the room has no character palette; the new-born " + guid + " is not placed");
    co_return;
  }
  PaletteObject* baby = palette->database.CharacterByGuid(guid);
  if (!baby) co_return;
  Place(baby);
}

// Brings the baby into the room in a fixed order: parent and activate, join the room, lay it down,
// then list and save it. Saving comes last so that the stored state includes the place it was
// given.
void IENewBornDelivery::Place(PaletteObject* baby) {
  Core::InteractiveSystem* room = ISystem();
  baby->transform()->SetParent(room ? room->transform() : nullptr, true);
  baby->gameObject()->SetActive(true);
  // A baby the room has already initialised skips this step. If the palette's store refuses the
  // join, Place stops before newBorn is set, so that baby does not block later operations through
  // it.
  if (room && !room->initializedEntities.count(baby->GetInstanceID())) {
    ICharacterPaletteHost* host = HostOf(room);
    CharacterPalette* palette = host ? host->ScenePalette() : nullptr;
    if (palette && !palette->database.JoinRoom(baby, room)) return;
    if (!palette) baby->SetISystem(room);
  }
  newBorn = baby;
  // The cot is used only for a real NewBornCharacter; anything else, or a room without a cot, goes
  // to babyParent, or to this object's own transform if that is missing too.
  if (auto* nb = dynamic_cast<NewBornCharacter*>(baby); nb && cot) {
    nb->SimulateInteractionWith(cot.get());
  } else {
    baby->SetParent(this, babyParent ? babyParent.get() : transform());
    baby->transform()->SetLocalPosition({0, 0, 0});
  }
  if (ICharacterPaletteHost* host = HostOf(room)) {
    auto& list = host->PaletteObjects();
    // The list may already hold this baby, and a second entry would make it appear twice.
    if (std::none_of(list.begin(), list.end(), [baby](const auto& r) { return r.get() == baby; }))
      list.emplace_back(baby);
  }
  if (room) {
    std::shared_ptr<ISystemTab> tab = ISystemTab::GetSystemTab(room->sceneId);
    ISystemTab::AddObjectTo(baby, tab.get());
    if (tab) tab->SaveObjectData(baby);
  }
}

// Reached from the cot's listener and from OnChildRemoved. Clearing newBorn comes first because
// StartOperation gives up while HasNewBorn is true.
void IENewBornDelivery::OnNewBornLeft(Core::IObject* child) {
  if (!child || !IsNewBorn(child)) return;
  if (newBorn.get() == child) newBorn = nullptr;
  IEBed* bed = operationBed.get();
  if (Core::IObject* lying = bed ? bed->GetCharacter() : nullptr)
    StartCoroutine(StartOperation(engine::Ref<Core::IObject>(lying)));
}

// Covers a baby placed without a cot: it is a child of this object, so the cot's listener would
// not report it leaving.
void IENewBornDelivery::OnChildRemoved(Core::IEntity* child) {
  Core::IEntity::OnChildRemoved(child);
  if (child && IsNewBorn(child)) OnNewBornLeft(dynamic_cast<Core::IObject*>(child));
}

// newBorn is not written, so a freshly loaded room starts with it empty and HasNewBorn depends on
// the cot until Place runs.
void IENewBornDelivery::SerializeFields(engine::Fields& f) {
  Core::IEntity::SerializeFields(f);
  f.ref("operationBed", operationBed);
  f.ref("anim", anim);
  f("patientCloth", patientCloth);
  f.ref("babyParent", babyParent);
  f.ref("cot", cot);
  f("pregnantClothDropPoint", pregnantClothDropPoint);
}

}  // namespace Game::Hospital
