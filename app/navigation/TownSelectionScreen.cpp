/*
 * Restores saved buildings onto the town's slots and runs the edit mode and building popup on top
 * of them. Start has to run first: it collects the slots and background renderers, reads the saved
 * placements and hooks up the taps that the other methods answer. A tap on an empty slot goes to
 * the popup, whose choice comes back through a listener that records the scene name and then sets
 * the building on that slot. The list of placed names is shared: Start and the listener add to it,
 * and the popup is handed it before it is shown.
 */
#include "app/navigation/TownSelectionScreen.h"

#include <algorithm>

#include "foundation/GameManager.h"
#include "app/navigation/TownBuildingPopup.h"
#include "app/navigation/TownBuildingSelector.h"
#include "foundation/data/TownSelectorScriptable.h"
#include "foundation/screens/ScreenManager.h"
#include "foundation/sound/SoundManager.h"
#include "core/InteractiveSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Game::inline App {

void TownSelectionScreen::Start() {
  audioPlayer = gameObject()->AddComponent<engine::AudioSource>();
  if (engine::Button* edit = buildingEditBtn.get()) {
    buildingEditImage = edit->GetComponent<engine::Image>();
    engine::Ref<TownSelectionScreen> self(this);
    // The listener holds a Ref instead of a bare this and resolves it at click time, so a null
    // result turns the click into nothing.
    edit->onClick.AddListener([self] {
      if (TownSelectionScreen* s = self.get()) s->BuildingsEditMode();
    });
    GameManager* gm = GameManager::Find();
    // The edit button is hidden while the game manager reports a current tutorial system; with no
    // manager it stays shown.
    edit->gameObject()->SetActive(!(gm && gm->CurrentTutorialSystem()));
  }

  bgSpritesRenderers.clear();
  if (engine::Transform* bg = bgSpriteParent.get())
    for (engine::SpriteRenderer* r : bg->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>())
      bgSpritesRenderers.emplace_back(r);
  townBuildingSelectors.clear();
  for (TownBuildingSelector* s : GetComponentsInChildren<TownBuildingSelector>()) townBuildingSelectors.emplace_back(s);

  placedBuildings.clear();
  node = TownBuildingSelector::ReadPlacements();
  for (auto& ref : townBuildingSelectors) {
    TownBuildingSelector* slot = ref.get();
    if (!slot) continue;
    engine::Ref<TownSelectionScreen> self(this);
    slot->onEmptySlotTapped = [self](TownBuildingSelector* s) {
      if (TownSelectionScreen* screen = self.get()) screen->OpenBuildingPopup(s);
    };
    // Placements are keyed by the slot object's name, each an object with a "scene" string. A
    // missing key, another JSON type or a scene name unknown to data leaves the slot as the scene
    // set it up, so renaming a slot object loses its saved building.
    auto entry = node.find(slot->gameObject()->GetName());
    if (entry == node.end() || !entry->is_object()) continue;
    auto scene = entry->find("scene");
    if (scene == entry->end() || !scene->is_string()) continue;
    const BuildingData* building = data ? data->Find(scene->get<std::string>()) : nullptr;
    if (!building) continue;
    slot->SetTown(*building);
    AddData(building->sceneName);
  }
  iSystem = Core::InteractiveSystem::Current();
}

void TownSelectionScreen::AddData(const std::string& sceneName) {
  // Names are kept unique, so two slots with the same building give one entry and RemoveData needs
  // to erase just one match.
  if (std::find(placedBuildings.begin(), placedBuildings.end(), sceneName) == placedBuildings.end())
    placedBuildings.push_back(sceneName);
}

void TownSelectionScreen::RemoveData(const std::string& sceneName) {
  auto it = std::find(placedBuildings.begin(), placedBuildings.end(), sceneName);
  if (it != placedBuildings.end()) placedBuildings.erase(it);
}

void TownSelectionScreen::BuildingsEditMode() {
  editMode = !editMode;
  if (engine::Image* img = buildingEditImage.get()) img->SetSprite(editMode ? doneSprite : editSprite);
  // The sound needs the interactive system, its sound manager, the player and the clip; when one
  // of them is null the toggle goes on silently.
  Core::InteractiveSystem* room = iSystem.get();
  if (SoundManager* sounds = room ? room->Audio() : nullptr)
    if (engine::AudioSource* player = audioPlayer.get())
      if (auto clip = sounds->GetAudioClip(editMode ? "create mode toggle" : "play mode toggle")) player->PlayOneShot(clip);
  for (auto& ref : townBuildingSelectors) {
    TownBuildingSelector* slot = ref.get();
    // Slots that are inactive in the hierarchy or whose town name is not Blank keep their current
    // mode and collider.
    if (!slot || !slot->gameObject()->activeInHierarchy() || slot->GetTownName() != TownNames::Blank) continue;
    slot->editMode = editMode;
    if (engine::Collider2D* touch = slot->TouchCollider()) touch->SetEnabled(!editMode);
  }
  // The running tint is stopped first, or two routines would pull the same renderers towards
  // different colours after a quick double toggle.
  StopCoroutine(BgSpriteCoroutine);
  BgSpriteCoroutine = StartCoroutine(TintBackground(editMode ? engine::Color{0.5f, 0.5f, 0.5f, 1} : engine::Color{1, 1, 1, 1}));
}

engine::Routine TownSelectionScreen::TintBackground(engine::Color target) {
  float timer = 0;
  while (timer < kTintDuration) {
    // The blend starts from the colour each renderer has now, which lets an interrupted tint carry
    // on without a jump. At 0.75 of 1.5 seconds t is 0.5, so a channel at 1 heading for 0.5 moves
    // to 0.75.
    const float t = std::clamp(timer / kTintDuration, 0.0f, 1.0f);
    for (auto& ref : bgSpritesRenderers)
      if (engine::SpriteRenderer* r = ref.get()) r->SetColor(engine::Color::Lerp(r->color(), target, t));
    co_await engine::Wait::Seconds(0.01);
    timer += engine::Time::deltaTime();
  }
  co_await engine::Wait::NextFrame();
}

void TownSelectionScreen::OpenBuildingPopup(TownBuildingSelector* slot) {
  UIScreen* loaded = ScreenManager::LoadScreen("TownBuildingPopup");
  auto* popup = dynamic_cast<TownBuildingPopup*>(loaded);
  // A loaded screen of another type is destroyed here, since nothing else in this method would
  // show it or keep hold of it.
  if (!popup) {
    if (loaded) engine::Destroy(loaded->gameObject());
    return;
  }
  popup->data = data;
  engine::Ref<TownBuildingSelector> target(slot);
  engine::Ref<TownSelectionScreen> self(this);
  popup->OnBuildingSelected.AddListener([target, self](const BuildingData& building, bool save) {
    // Screen and slot are resolved separately, so a null one does not stop the other from being
    // updated.
    if (TownSelectionScreen* screen = self.get()) screen->AddData(building.sceneName);
    if (TownBuildingSelector* s = target.get()) s->SetBuilding(&building, save);
  });
  // Catalogue, listener and placed names are all handed over before the popup becomes the current
  // screen.
  popup->SetPlacedBuildingData(placedBuildings);
  ScreenManager::SetScreen(popup);
}

bool TownSelectionScreen::ReceiveMessage(const std::string& method, const engine::MessageArg& /*arg*/) {
  if (method == "BuildingsEditMode" || method == "ToggleBuildingEditBtn") BuildingsEditMode();
  else return false;
  return true;
}

// The slots, renderers, placed names and audio player are not stored; Start gathers them again.
void TownSelectionScreen::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.asset("data", data);
  f.ref("buildingEditBtn", buildingEditBtn);
  f.asset("editSprite", editSprite);
  f.asset("doneSprite", doneSprite);
  f.ref("bgSpriteParent", bgSpriteParent);
}

}  // namespace Game::App
