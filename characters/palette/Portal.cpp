/*
 * Carries characters between rooms by moving them from one registry tab to another around a scene
 * load. On departure, Travel collects whoever stands under the slot, SaveTeleporter moves them
 * from the room's list and tab into the portal tab, and the load is requested with TripConfig. On
 * arrival, PortalOut places each character at this portal and queues it in arrivals_; a single
 * OnSceneLoad routine waits for the load to end and puts the queue into the new room through
 * JoinRoomTab. The same JoinRoomTab undoes a departure whose load was refused.
 */
#include "characters/palette/Portal.h"

#include <algorithm>

#include "foundation/GameManager.h"
#include "foundation/SceneBuilder.h"
#include "foundation/SceneStack.h"
#include "foundation/config/IslandNames.h"
#include "foundation/config/PP_JSONHelper.h"
#include "foundation/config/SceneType.h"
#include "foundation/config/TownNames.h"
#include "foundation/config/TownType.h"
#include "foundation/data/GameSceneDataScriptable.h"
#include "foundation/data/SceneSelectonScriptable.h"
#include "characters/ICharacterPaletteHost.h"
#include "characters/PaletteObject.h"
#include "characters/palette/CharacterPalette.h"
#include "characters/palette/ISystemTab.h"
#include "core/IOScrollingObject.h"
#include "core/surfaces/IEMainGround.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "services/analytics/AnalyticsManager.h"

namespace Game::inline Characters {

namespace {

CharacterPalette* CurrentPalette() {
  SceneBuilder* sb = SceneBuilder::Instance();
  return sb ? dynamic_cast<CharacterPalette*>(sb->characterPalette.get()) : nullptr;
}

// An empty result means that no slot is set; TargetSceneId is then just sceneID.
std::string CurrentSlot() {
  const SceneBuilder* sb = SceneBuilder::Instance();
  const std::optional<std::string> slot = PP_JSONHelper::GetSlotID(sb ? sb->currentConfigData : nlohmann::json());
  return slot ? *slot : std::string();
}

// Goes depth first, a parent ahead of its children, and continues below a palette object, so a
// character parented to another one travels too. An inactive node is skipped together with
// everything under it; the starting node itself is not tested.
void CollectPaletteObjects(engine::Transform* t, std::vector<PaletteObject*>& out) {
  for (int i = 0; i < t->childCount(); ++i) {
    engine::Transform* c = t->GetChild(i);
    if (!c->gameObject()->activeInHierarchy()) continue;
    if (auto* o = c->GetComponent<PaletteObject>()) out.push_back(o);
    CollectPaletteObjects(c, out);
  }
}

}  // namespace

void Portal::Init() {
  IObject::Init();
  id = Core::ID::PORTAL;
  isStatic = true;
}

void Portal::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f("sceneName", sceneName);
  f("sceneID", sceneID);
  f("islanName", islanName);
  f("townName", townName);
  f("portalKey", portalKey);
  f("sceneList", sceneList);
  f.ref("slot", slot);
}

bool Portal::ReceiveMessage(const std::string& method, const engine::MessageArg& arg) {
  if (method == "OpenRandomScene") {
    OpenRandomScene();
    return true;
  }
  return IObject::ReceiveMessage(method, arg);
}

engine::Transform* Portal::Slot() const { return slot ? slot.get() : transform(); }

Core::IObject* Portal::OnPointerDown(engine::Vector2, int) { return nullptr; }
Core::IObject* Portal::OnPointerDrag(engine::Vector2, int) { return nullptr; }
Core::IObject* Portal::OnPointerUp(engine::Vector2, int) { return nullptr; }

bool Portal::OnHandleInteractee(Core::IObject* interactee) {
  auto* character = dynamic_cast<PaletteObject*>(interactee);
  if (!character) return false;
  character->SetParent(this, Slot());
  // Stands on the portal's floor, at the depth the room's floor gives.
  character->SetPosition(character->PositionAfterSettingBottom(Bottom()));
  Core::InteractiveSystem* room = ISystem();
  if (Core::IEMainGround* ground = room ? room->mainGround.get() : nullptr) ground->OnHandleInteractee(character);
  // Recorded last, so it holds the position after the ground has handled the character.
  character->ModifiedPlacedPosition = character->Position();
  return true;
}

// Any missing link, from the game manager down to the scene's entry, counts as false, so the trip
// is then not marked play-only.
bool Portal::TargetIsPlayOnly() const {
  GameManager* gm = GameManager::Find();
  GameSceneDataScriptable* data = gm ? gm->GameSceneData() : nullptr;
  const SceneSelectonScriptable* table = data ? data->CurrentSceneSelectionData() : nullptr;
  const SceneInfo* info = table ? table->GetSceneInfo(sceneName) : nullptr;
  return info && info->onlyPlayScene;
}

std::string Portal::TargetSceneId() const { return CurrentSlot() + sceneID; }

nlohmann::json Portal::TripConfig() const {
  const std::string slotId = CurrentSlot();
  nlohmann::json config = nlohmann::json::object();
  config["playMode"] = true;
  // The room is the same one the town map opens, with the same controls:
  // play-only only when its scene description says so.
  config["onlyPlayScene"] = TargetIsPlayOnly();
  PP_JSONHelper::SetSlotID(config, slotId);
  PP_JSONHelper::SetSceneIDName(config, TargetSceneId());
  // An empty name keeps the default without a warning; a name that does not parse is logged and
  // the trip goes on.
  IslandNames island = IslandNames::None;
  if (!islanName.empty() && !TryParse(islanName, island))
    engine::Log::Warning("Portal " + GetName() + ": unknown world \"" + islanName + "\"");
  PP_JSONHelper::SetWorldName(config, island);
  TownNames town = TownNames::Corvel;
  if (!townName.empty() && !TryParse(townName, town))
    engine::Log::Warning("Portal " + GetName() + ": unknown town \"" + townName + "\"");
  PP_JSONHelper::SetTownName(config, town);
  PP_JSONHelper::SetNextSceneType(config, SceneType::GAME_SCENE);
  return config;
}

// Checks each level before reading it, so a node of another shape gives "". For example,
// {"CharacterState": {"character": "a1"}} gives "a1", while a number in place of "a1" gives "".
std::string Portal::CarrierOf(const nlohmann::json& node) {
  if (!node.is_object()) return {};
  auto state = node.find("CharacterState");
  if (state == node.end() || !state->is_object()) return {};
  auto carrier = state->find("character");
  return carrier != state->end() && carrier->is_string() ? carrier->get<std::string>() : std::string();
}

// The target is the authored sceneName, not a random one, and Travel's result is dropped.
void Portal::OpenRandomScene() { Travel(); }

bool Portal::Travel() {
  if (sceneName.empty()) {
    engine::Log::Warning("Portal " + GetName() + " has no target scene; nothing opens");
    return false;
  }
  // Refused while another load runs: the characters stay where they are.
  if (SceneBuilder::IsSceneLoading()) return false;
  // Collected before SaveTeleporter so that a failed load can put these same characters back. The
  // tabs must change before LoadScene, since the registry is written when the room unloads.
  std::vector<PaletteObject*> travellers;
  CollectPaletteObjects(Slot(), travellers);
  SaveTeleporter(sceneName);

  nlohmann::json config = TripConfig();
  const std::string slotId = PP_JSONHelper::GetSlotID(config).value_or("");
  AnalyticsManager::Builder(EventName::SceneOpened)
      .Add(ParameterName::SceneName, sceneName + "_" + (slotId == TownType::PremadeTown ? "PR" : "CR"))
      .Send();
  GameManager* gm = GameManager::Find();
  config["showInterstitial"] = gm && engine::Time::realtimeSinceStartup() >= gm->NextInterstitialTime;

  // Back from the target room leads to the town map, then home.
  nlohmann::json townConfig = nlohmann::json::object();
  PP_JSONHelper::SetNextSceneType(townConfig, SceneType::SCENE_SELECTION);
  SceneStack history;
  history.Push("HomeScreen");
  history.Push("LevelSelectionScene", townConfig);
  if (GameManager::LoadScene(sceneName, config, std::move(history))) return true;
  engine::Log::Warning("Portal " + GetName() + " could not open " + sceneName + "; the travellers stay");
  // Puts each one back in the room's list, from which SaveTeleporter took it, and moves it from
  // the portal tab to the room's tab.
  for (PaletteObject* o : travellers) JoinRoomTab(o);
  return false;
}

void Portal::SaveTeleporter(const std::string& /*sceneNames*/) {
  std::vector<PaletteObject*> travellers;
  CollectPaletteObjects(Slot(), travellers);
  // With nobody to move, this returns before GetSystemTab, which would register an empty portal
  // tab.
  if (travellers.empty()) return;
  std::shared_ptr<ISystemTab> portalTab = ISystemTab::GetSystemTab(portalKey);
  CharacterPalette* palette = CurrentPalette();
  std::vector<engine::Ref<PaletteObject>>* room = RoomCharacters();
  for (PaletteObject* o : travellers) {
    if (room)
      room->erase(std::remove_if(room->begin(), room->end(), [o](const auto& r) { return r.get() == o; }), room->end());
    // AddObjectTo first takes the character out of the other tabs that hold it; then its current
    // scene state is stored in the portal tab, to be handed to PortalOut in the target room.
    ISystemTab::AddObjectTo(o, portalTab.get());
    portalTab->SaveObjectData(o);
    if (palette) palette->database.SaveCharacterState(o);
  }
}

void Portal::PortalOut(PaletteObject* character, const nlohmann::json& node) {
  if (!character) return;
  character->SetParent(this, Slot());
  // The saved position is the one in the room left behind: the height and
  // depth are kept, the character comes out at this portal (a little apart
  // from the one before it).
  if (node.is_object())
    if (std::optional<engine::Vector3> p = character->PositionFromSceneState(node)) {
      // The queue length before this arrival picks the offset: 0, 1 and 2 give -0.5, 0 and 0.5,
      // and the fourth arrival starts again at -0.5.
      const float spread = 0.5f * static_cast<float>(static_cast<int>(arrivals_.size() % 3) - 1);
      character->SetPosition({Slot()->position().x + spread, p->y, p->z});
    }
  // A toddler or new-born that travelled in an adult's hand goes back into
  // that adult's right hand once the adult has come out too.
  if (const std::string carrier = CarrierOf(node); !carrier.empty()) character->RestoreToCarrierLater(carrier);
  // Every arrival of this load joins the room's tab, not only the first.
  arrivals_.emplace_back(character);
  // The character is queued first because the routine empties the queue; later arrivals find the
  // routine running and only join the queue.
  if (!arrival_.IsRunning()) arrival_ = StartCoroutine(OnSceneLoad(engine::Ref<PaletteObject>(character)));
}

engine::Routine Portal::OnSceneLoad(engine::Ref<PaletteObject> /*character*/) {
  Core::InteractiveSystem* room = ISystem();
  if (Core::IOScrollingObject* layer = room ? room->scrollingListner.get() : nullptr)
    layer->ChangeCameraPosition(Position().x);
  while (SceneBuilder::IsSceneLoading()) co_await engine::Wait::NextFrame();
  std::vector<engine::Ref<PaletteObject>> arrived;
  // Swapping takes the whole queue and leaves arrivals_ empty, so the next group starts its own
  // routine and its offsets afresh. A reference whose object has gone during the wait yields null
  // and is passed over.
  arrived.swap(arrivals_);
  for (auto& ref : arrived)
    if (PaletteObject* o = ref.get()) JoinRoomTab(o);
}

// Points at the host's own list, so a caller's changes are changes to the room; null without a
// room or when its gameplay handler is no palette host.
std::vector<engine::Ref<PaletteObject>>* Portal::RoomCharacters() const {
  Core::InteractiveSystem* room = ISystem();
  auto* host = room ? dynamic_cast<ICharacterPaletteHost*>(room->GameplayHandler()) : nullptr;
  return host ? &host->PaletteObjects() : nullptr;
}

void Portal::JoinRoomTab(PaletteObject* character) const {
  if (!character) return;
  if (std::vector<engine::Ref<PaletteObject>>* room = RoomCharacters()) {
    const bool listed =
        std::any_of(room->begin(), room->end(), [character](const auto& r) { return r.get() == character; });
    if (!listed) room->emplace_back(character);
  }
  Core::InteractiveSystem* iSystem = ISystem();
  if (!iSystem) return;
  std::shared_ptr<ISystemTab> tab = ISystemTab::GetSystemTab(iSystem->sceneId);
  // This also takes the character out of the portal tab, so two tabs do not hold it at once.
  ISystemTab::AddObjectTo(character, tab.get());
}

}  // namespace Game::Characters
