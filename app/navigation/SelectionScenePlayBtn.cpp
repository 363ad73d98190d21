/*
 * Switches the town map between two views: the whole town with untouchable buildings, and play
 * mode, zoomed in with scrolling and taps. _enterPlayMode holds the current view, and
 * OnPlayButtonPress and OnBack change it together with the camera zoom, the button tweens, the
 * building colliders and the scroll lock. Awake runs the once-per-version reset of saved files;
 * Start then collects the buildings and picks the view by the scene the player came from. A
 * listener applies the scroll lock again once the room has loaded. The remaining methods serve
 * buttons, links, popups and the change-over animation.
 */
#include "app/navigation/SelectionScenePlayBtn.h"

#include <cctype>
#include <limits>

#include "foundation/GameManager.h"
#include "foundation/config/PP_JSONHelper.h"
#include "app/navigation/NewContentHandler.h"
#include "app/navigation/SceneSelectionItem.h"
#include "foundation/screens/ScreenManager.h"
#include "foundation/screens/SimpleScreen.h"
#include "foundation/screenshot/ScreenShotCamera.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/storage/StorageManager.h"
#include "core/IOScrollingObject.h"
#include "core/InteractiveSystem.h"
#include "creators/character/CharacterCreatorInteractiveSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "services/plugin/PlayerInfo.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "services/analytics/AnalyticsManager.h"

namespace Game::inline App {

namespace {
// Moves only the anchored x and reads y afresh at each step, so another change to y is kept. A
// transform that is not a RectTransform is left alone. Getter and setter hold a Ref, because the
// element may go away while the tween runs.
void TweenAnchoredX(engine::Transform* t, float x, float duration) {
  auto* rt = dynamic_cast<engine::RectTransform*>(t);
  if (!rt) return;
  engine::Ref<engine::RectTransform> ref(rt);
  engine::Tweens::To([ref] { return ref ? ref->anchoredPosition().x : 0.0f; },
                     [ref](float v) {
                       if (engine::RectTransform* r = ref.get()) r->SetAnchoredPosition({v, r->anchoredPosition().y});
                     },
                     x, duration)
      ->SetTarget(rt)
      ->SetLink(rt);
}

bool StartsWithNoCase(const std::string& s, const char* prefix) {
  for (size_t i = 0; prefix[i]; ++i)
    if (i >= s.size() || std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}
}  // namespace

// Accepts the two web schemes in any letter case. An empty text or another scheme, such as
// "mailto:", fails, and OpenLink then opens nothing.
bool IsWebLink(const std::string& url) { return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://"); }

// --- creation and start ------------------------------------------------------------------

bool SelectionScenePlayBtn::ForceResetOnce() {
  // The mark is kept per version: version "2.1" would use the key "ForceReset2.1", so a new
  // version finds no mark of its own and may reset once.
  const std::string key = "ForceReset" + engine::Application::version();
  if (engine::PlayerPrefs::GetInt(key, -1) == 1) return false;
  // Preferences that show this version has run before (they name it as the
  // version of the run before this one) had the reset then, even when its
  // mark is missing now; lost preferences are not a first start either.
  const bool ranBefore = PlayerInfo::GetPlayerInfo()->storedLaunchVersion == engine::Application::version();
  if (ranBefore || (engine::PlayerPrefs::WasFileSetAside() && !engine::PlayerPrefs::HasKey(key))) {
    engine::Log::Warning(ranBefore ? "This version has run before; its reset counts as done"
                                   : "The preferences were unreadable; the reset of this version counts as done");
    engine::PlayerPrefs::SetInt(key, 1);
    engine::PlayerPrefs::Save();
    return false;
  }
  for (const char* file : {"premade_rooms/FourthFloor.json", "SystemTabs.json", "LevelSelectionScene.json"})
    StorageManager::MoveToResetBackup(file);
  // Written after the files were moved, so on this path a set mark means the moves have already
  // been asked for.
  engine::PlayerPrefs::SetInt(key, 1);
  engine::PlayerPrefs::Save();
  return true;
}

void SelectionScenePlayBtn::Awake() { ForceResetOnce(); }

void SelectionScenePlayBtn::Start() {
  if (GameManager* gm = GameManager::Find()) gm->SetTownMap(this);
  // The list is rebuilt from the loaded scenes. ToggleBuildingsInteraction works from it, so it
  // must be filled before either view is chosen below.
  _selectionBuildings.clear();
  for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
    engine::Scene* s = engine::SceneManager::GetSceneAt(i);
    if (!s || !s->isLoaded()) continue;
    for (engine::SceneObject* root : s->GetRootGameObjects())
      for (SceneSelectionItem* item : root->GetComponentsInChildren<SceneSelectionItem>(false))
        _selectionBuildings.emplace_back(item);
  }
  // A locked start covers the time until a view is chosen; play mode unlocks the layer in ZoomIn,
  // and the whole-town view locks it again in ZoomOut.
  LockScrolling();
  const SceneType last = GameManager::LastSceneType;
  const bool returning = last == SceneType::GAME_SCENE || last == SceneType::CHARACTER_CREATOR;
  // The room's own set-up (its entities' Init) may hold the view after this;
  // once it has loaded, the view scrolls again exactly while zoomed in.
  if (Core::InteractiveSystem* room = iSystem.get()) {
    // The room may report after this object is gone, so the listener goes through a Ref. The
    // returning flag is copied, so it still describes this start when the listener runs.
    engine::Ref<SelectionScenePlayBtn> self(this);
    const bool back = returning;
    room->AddSceneLoadedListener([self, back](const nlohmann::json&) {
      SelectionScenePlayBtn* town = self.get();
      if (!town) return;
      if (back) town->RestoreLeftView();
      town->ApplyScrollLock();
    });
  }
  if (returning) {
    OnPlayButtonPress();
    // Comes after OnPlayButtonPress, which changes only the zoom and the lock, not the place on
    // the map. The listener above repeats it after the room's own set-up.
    RestoreLeftView();
  } else {
    // From the splash, the home screen or anywhere else: the whole town,
    // zoomed out, whatever size the camera was made with.
    _enterPlayMode = true;
    // OnBack zooms out only while play mode is on and would otherwise load the exit screen, which
    // is why the flag is raised just before.
    OnBack();
  }
  if (GameManager* gm = GameManager::Find())
    if (ScreenShotCamera* cam = gm->GetScreenShotCamera()) cam->ToggleButtonVisibility(Core::Palette::State::Hidden);
}

void SelectionScenePlayBtn::RestoreLeftView() {
  // The layer keeps, for this run, where the view stood when the town map
  // was left; the room has no file to bring it back from.
  Core::InteractiveSystem* room = iSystem.get();
  if (Core::IOScrollingObject* layer = room ? room->scrollingListner.get() : nullptr)
    layer->InitializeCameraPosition(nlohmann::json::object());
}

// --- the two views -----------------------------------------------------------------------

void SelectionScenePlayBtn::OnPlayButtonPress() {
  _enterPlayMode = true;
  ZoomIn();
  // Follows ZoomIn, so scrolling is unlocked and the buildings and pointer events are switched on
  // in the same call.
  ToggleBuildingsInteraction(true);
  if (engine::AudioSource* a = audioSource.get(); a && a->isActiveAndEnabled() && a->clip()) a->Play();
  // Nothing new is announced over the tutorial.
  if (NewContentHandler* content = newContentHandler.get();
      content && NewContentHandler::IsNewContentAvailable() && !GameManager::IsTutorialModeActive())
    content->CheckForContent();
}

void SelectionScenePlayBtn::OnBack() {
  // Each press undoes one layer. With the content panel open, the first press closes the panel,
  // the second zooms out, and the third loads the exit screen.
  if (_enterPlayMode) {
    if (NewContentHandler* content = newContentHandler.get(); content && content->contentPanelOpen) {
      content->Cancel();
      return;
    }
    _enterPlayMode = false;
    ZoomOut();
    PlayUIButtonsAnimation(false);
    ToggleBuildingsInteraction(false);
    return;
  }
  UIScreen* loaded = ScreenManager::LoadScreen("ExitScreen");
  auto* exit = dynamic_cast<ExitScreen*>(loaded);
  if (loaded && !exit) engine::Destroy(loaded->gameObject());
  // When the load failed or gave another type, exit is null and is passed on as such.
  ScreenManager::SetScreen(exit);
}

void SelectionScenePlayBtn::ZoomIn() {
  StartZoomCoroutine(minZoom);
  // Buttons pop up one after the other: three of them start after 0.5, 0.7 and 0.9 seconds. An
  // empty entry is skipped and leaves no gap in the rhythm.
  float delay = 0.5f;
  for (engine::SceneObject* b : playButtons) {
    if (!b) continue;
    engine::DOScale(b->transform(), 0.3f, 0.5f)->SetEase(engine::Ease::OutBack)->SetDelay(delay);
    delay += 0.2f;
  }
  PlayUIButtonsAnimation(true);
  if (engine::SceneObject* r = rateUs.get()) r->SetActive(true);
  UnLockScrolling();
}

void SelectionScenePlayBtn::ZoomOut() {
  if (engine::SceneObject* r = rateUs.get()) r->SetActive(false);
  // The buttons shrink together, without the staggered delays of ZoomIn.
  for (engine::SceneObject* b : playButtons)
    if (b) engine::DOScale(b->transform(), 0.0f, 0.5f)->SetEase(engine::Ease::InBack);
  StartZoomCoroutine(maxZoom);
  LockScrolling();
}

// Moves the controls of the whole-town view out of the way on zoom in and back on zoom out. The
// targets are absolute, so repeated calls in the same direction end at the same place. The logo,
// for example, goes to y 18 and returns to 4, and the settings button moves opposite to the other
// two.
void SelectionScenePlayBtn::PlayUIButtonsAnimation(bool zoomIn) {
  if (engine::Transform* t = playButton.get())
    engine::DOScale(t, zoomIn ? 0.0f : 1.0f, 0.5f)->SetEase(engine::Ease::InBack);
  if (engine::Transform* t = logo.get()) engine::DOLocalMoveY(t, zoomIn ? 18.0f : 4.0f, 0.75f);
  if (engine::Transform* t = settingBtn.get()) TweenAnchoredX(t, zoomIn ? 100.0f : -100.0f, 1.0f);
  if (engine::Transform* t = cCButton.get()) TweenAnchoredX(t, zoomIn ? -100.0f : 100.0f, 1.0f);
  if (engine::Transform* t = umpBtn.get()) TweenAnchoredX(t, zoomIn ? -100.0f : 100.0f, 1.0f);
}

void SelectionScenePlayBtn::StartZoomCoroutine(float targetZoom) {
  // The old zoom has to stop first; otherwise two routines would pull the camera towards different
  // sizes when the player switches views midway.
  _zoomCoroutine.Stop();
  _zoomCoroutine = StartCoroutine(CameraZoom(targetZoom));
}

// Eases the camera size a little each frame until it is within 0.01 of the target, then sets the
// exact value, since smooth damping only creeps closer. With a target of 5, a size of 5.008 snaps
// to 5. _zoomVelocity is a member, so a zoom that replaces another starts from its speed. A
// missing camera ends the routine.
engine::Routine SelectionScenePlayBtn::CameraZoom(float targetZoom) {
  while (true) {
    // Fetched again each frame, because the camera may be gone after the wait.
    engine::Camera* cam = currentCamera.get();
    if (!cam) break;
    const float size = cam->orthographicSize();
    if (std::fabs(size - targetZoom) <= 0.01f) {
      cam->SetOrthographicSize(targetZoom);
      break;
    }
    cam->SetOrthographicSize(engine::Mathf::SmoothDamp(size, targetZoom, _zoomVelocity, smoothTime,
                                                       std::numeric_limits<float>::infinity(),
                                                       engine::Time::deltaTime()));
    co_await engine::Wait::NextFrame();
  }
  _zoomCoroutine = engine::RoutineHandle();
}

// Sets the building colliders and the room's input flag together. The flag has the opposite sense:
// it is true when input is to be ignored. Buildings that no longer exist, or have no touch
// collider, are skipped.
void SelectionScenePlayBtn::ToggleBuildingsInteraction(bool interactable) {
  for (auto& ref : _selectionBuildings)
    if (SceneSelectionItem* item = ref.get())
      if (engine::Collider2D* c = item->TouchCollider()) c->SetEnabled(interactable);
  if (Core::InteractiveSystem* room = iSystem.get()) room->ignoreCamControlAndPopinterEvents = !interactable;
}

void SelectionScenePlayBtn::LockScrolling() {
  Core::InteractiveSystem* room = iSystem.get();
  if (Core::IOScrollingObject* layer = room ? room->scrollingListner.get() : nullptr) {
    layer->lockX = true;
    // A glide under way stops here rather than going on at the next zoom in.
    layer->dragVelocity = 0;
    layer->targetPosition.x = layer->camPosition.x;
  }
}

// Derives the lock from the current view alone, so it can be called at any time to put the layer
// back in step, as the room's loaded listener does.
void SelectionScenePlayBtn::ApplyScrollLock() {
  if (_enterPlayMode) UnLockScrolling();
  else LockScrolling();
}

void SelectionScenePlayBtn::UnLockScrolling() {
  Core::InteractiveSystem* room = iSystem.get();
  if (Core::IOScrollingObject* layer = room ? room->scrollingListner.get() : nullptr) layer->lockX = false;
}

// --- links and small screens --------------------------------------------------------------

void SelectionScenePlayBtn::OpenLink(const std::string& url) {
  if (!IsWebLink(url)) {
    engine::Log::Warning("Not a web link, not opened: " + url);
    return;
  }
  engine::Application::OpenURL(url + kReferrer);
}

// Finds the first "id" directly followed by a digit and returns the number after it. "video/id42"
// gives 42: the "id" in "video" is followed by a letter and passed over. The result is -1 when
// there is no such number or it does not fit an int.
int SelectionScenePlayBtn::GetAppStoreId(const std::string& url) {
  // Written as i + 1 < size, because size - 1 would wrap around to a huge value for an empty text.
  for (size_t i = 0; i + 1 < url.size(); ++i) {
    if (url[i] != 'i' || url[i + 1] != 'd') continue;
    size_t j = i + 2;
    if (j >= url.size() || !std::isdigit(static_cast<unsigned char>(url[j]))) continue;
    long long value = 0;
    for (; j < url.size() && std::isdigit(static_cast<unsigned char>(url[j])); ++j) {
      value = value * 10 + (url[j] - '0');
      // Checked after each digit, so the wider value stays far from its own limit however long the
      // run of digits is.
      if (value > std::numeric_limits<int>::max()) return -1;
    }
    return static_cast<int>(value);
  }
  return -1;
}

void SelectionScenePlayBtn::RateUs() {
  if (UIScreen* s = ScreenManager::LoadScreen("RateUS")) ScreenManager::SetScreen(s);
  else ScreenManager::SetScreen(nullptr);
  // Set whether or not the screen could be loaded, so the flag records that the dialog was asked
  // for.
  if (GameManager* gm = GameManager::Find()) gm->isRateUsDialogPopped = true;
  AnalyticsManager::Builder(EventName::RateUs).Add(ParameterName::Category_01, "Called from selection scene").Send();
}

void SelectionScenePlayBtn::ShowComingSoonPopup(engine::SceneObject* comingSoon) {
  if (!comingSoon) return;
  AnalyticsManager::Builder(EventName::ComingSoon).Add(ParameterName::Category_01, comingSoon->GetName()).Send();
  comingSoon->SetActive(true);
  engine::Transform* t = comingSoon->transform();
  // Starts from nothing, so a repeated call grows the sign again from zero. Growing, holding and
  // shrinking take one second each, three in all; the object stays active afterwards at scale
  // zero.
  t->SetLocalScale({0, 0, 0});
  auto seq = engine::Tweens::Sequence();
  seq->Append(engine::DOScale(t, 1.0f, 1.0f)->SetEase(engine::Ease::OutElastic));
  seq->AppendInterval(1.0f);
  seq->Append(engine::DOScale(t, 0.0f, 1.0f)->SetEase(engine::Ease::InElastic));
  seq->SetTarget(t);
  seq->SetLink(comingSoon);
  Core::InteractiveSystem* room = iSystem.get();
  // The room's own sound manager is used when there is a room; the shared instance serves only
  // when there is none.
  if (SoundManager* sounds = room ? room->Audio() : SoundManager::Instance()) sounds->PlayOneShot("build subcategory click", 1);
}

void SelectionScenePlayBtn::OpenSettings() {
  if (UIScreen* s = ScreenManager::LoadScreen("SettingMenu")) ScreenManager::SetScreen(s);
}

void SelectionScenePlayBtn::OpenCharacterCreator() {
  AnalyticsManager::Builder(EventName::SceneOpened)
      .Add(ParameterName::CategoryName, "SelectionScreen_CharacterCreator")
      .Send();
  GameManager::LoadScene(CharacterCreatorInteractiveSystem::kSceneName, CharacterCreatorInteractiveSystem::MakeConfig());
}

// Blocks input and hides three controls, then puts the change-over object on the map. A press on
// that object's button starts OnAnimationEnd, which undoes both.
void SelectionScenePlayBtn::OldToNewBuildingAnimationPlay() {
  GameManager* gm = GameManager::Find();
  if (gm && gm->inputBlocker) gm->inputBlocker->SetActive(true);
  for (engine::Transform* t : {playButton.get(), settingBtn.get(), umpBtn.get()})
    if (t) t->gameObject()->SetActive(false);
  if (!oldToNewAnimation) return;
  engine::SceneObject* anim = engine::Instantiate(*oldToNewAnimation);
  if (!anim) return;
  anim->transform()->SetPosition({14.23f, -6.25f, -10.0f});
  oldToNew_ = anim;
  engine::Ref<engine::SceneObject> ref(anim);
  // Searches with true, so a button that is still inactive when the object is created should be
  // found as well.
  if (auto* button = anim->GetComponentInChildren<engine::Button>(true))
    button->onClick.AddListener([this, ref] { StartCoroutine(OnAnimationEnd(ref)); });
  engine::PlayerPrefs::SetInt("OldToNewAnimationDone", 1);
}

engine::Routine SelectionScenePlayBtn::OnAnimationEnd(engine::Ref<engine::SceneObject> obj) {
  // The wait counts from the press on the button, not from the creation of the object. Only after
  // it do the controls return and the input blocker go off.
  co_await engine::Wait::Seconds(6.0);
  for (engine::Transform* t : {playButton.get(), umpBtn.get(), settingBtn.get()})
    if (t) t->gameObject()->SetActive(true);
  GameManager* gm = GameManager::Find();
  if (gm && gm->inputBlocker) gm->inputBlocker->SetActive(false);
  // The object may have been removed during the wait, so it is destroyed only if the Ref still
  // finds it.
  if (engine::SceneObject* o = obj.get()) engine::Destroy(o);
}

// Connects buttons set up by name to the methods above. The names are compared exactly, and an
// unknown one returns false. Links take their address from the string argument, and the
// coming-soon sign comes from the object argument, which becomes null if it is not a SceneObject
// and is then ignored.
bool SelectionScenePlayBtn::ReceiveMessage(const std::string& method, const engine::MessageArg& arg) {
  if (method == "OnPlayButtonPress") OnPlayButtonPress();
  else if (method == "OpenSettings") OpenSettings();
  else if (method == "OpenCharacterCreator") OpenCharacterCreator();
  else if (method == "RateUs") RateUs();
  else if (method == "OpenLink") OpenLink(arg.stringParameter);
  else if (method == "ShowComingSoonPopup")
    ShowComingSoonPopup(dynamic_cast<engine::SceneObject*>(arg.objectReferenceParameter));
  else if (method == "OldToNewBuildingAnimationPlay") OldToNewBuildingAnimationPlay();
  else if (method == "OpenPrivacyOptions") {
    if (GameManager* gm = GameManager::Find()) gm->UpdateConsent();
  }
  else return false;
  return true;
}

void SelectionScenePlayBtn::SerializeFields(engine::Fields& f) {
  // The view flag and the building list are not among the fields, since Start sets both anew.
  Component::SerializeFields(f);
  f.ref("currentCamera", currentCamera);
  f.ref("playButton", playButton);
  f.ref("settingBtn", settingBtn);
  f.ref("umpBtn", umpBtn);
  f.ref("cCButton", cCButton);
  f.ref("logo", logo);
  f.ref("rateUs", rateUs);
  f.refs("playButtons", playButtons);
  f("minZoom", minZoom);
  f("maxZoom", maxZoom);
  f("smoothTime", smoothTime);
  f.ref("iSystem", iSystem);
  f.ref("audioSource", audioSource);
  f.asset("oldToNewAnimation", oldToNewAnimation);
  f.ref("newContentHandler", newContentHandler);
}

}  // namespace Game::App
