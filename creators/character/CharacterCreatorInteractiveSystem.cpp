/*
 * Runs the character creator scene, from the grids of saved characters and pets to the editor and
 * back. Saved slots are loaded into parallel arrays of mannequins and pictures, which the data
 * sources hand to two recycling lists; picking a slot finds or builds its mannequin and slides the
 * editor in. Closing stores the picture, writes mannequin and picture back to the open slot and
 * shows the grids again. currOpenedCharacterSlot, currentCharacterType and the two flags
 * isCreatorOpen and isPolaroidOpen tie these steps together. SetUp has to come before
 * OnSceneLoaded, which relies on its camera size and data sources. In new-born mode the grids are
 * skipped and a single mannequin is edited.
 */
#include "creators/character/CharacterCreatorInteractiveSystem.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "foundation/GameManager.h"
#include "foundation/assets/AssetLoader.h"
#include "foundation/config/PP_JSONHelper.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/storage/ReadOperation.h"
#include "foundation/storage/StorageManager.h"
#include "core/ISystemHandler.h"
#include "creators/character/CharacterCreator.h"
#include "creators/character/CreatorCells.h"
#include "creators/character/CreatorDataSources.h"
#include "creators/character/IMannequin.h"
#include "creators/character/RecyclingList.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/EventName.h"
#include "services/analytics/ParameterName.h"

namespace Game::inline Creators {

namespace {

// Any running slide on the panel is killed first, or two tweens would both write its x. SetTarget
// is what lets the next Kill find this one. The setter reads y afresh at each step, so only x is
// driven.
void SlidePanelX(engine::RectTransform* rt, float x, float duration, bool outCubic) {
  if (!rt) return;
  engine::Tweens::Kill(rt);
  auto t = engine::DOFloat([rt] { return rt->anchoredPosition().x; },
                           [rt](float v) { rt->SetAnchoredPosition({v, rt->anchoredPosition().y}); }, x, duration);
  t->SetTarget(rt);
  if (outCubic) t->SetEase(engine::Ease::OutCubic);
}

// "SLOT_" and digits only: other files of the folder (set-aside copies,
// temporaries) are not slots.
bool IsSlotFileName(const std::string& name) {
  // A size of 5 is the bare prefix without a number. The limit of 12 leaves at most seven digits,
  // so the number fits an int when SlotNumber converts it. "SLOT_12" passes, "SLOT_12.bak" does
  // not.
  if (name.rfind("SLOT_", 0) != 0 || name.size() == 5 || name.size() > 12) return false;
  // The parameter is unsigned char because isdigit is undefined for negative values, which a plain
  // char can hold for bytes above 127.
  return std::all_of(name.begin() + 5, name.end(), [](unsigned char c) { return std::isdigit(c); });
}

// The switch is static and so affects input everywhere, not just in this scene. Whoever turns it
// off has to turn it on again.
void SetInput(bool on) {
  engine::EventSystem::enabled = on;
}

}  // namespace

CharacterCreatorInteractiveSystem::CharacterCreatorInteractiveSystem() = default;
CharacterCreatorInteractiveSystem::~CharacterCreatorInteractiveSystem() = default;

nlohmann::json CharacterCreatorInteractiveSystem::MakeConfig(bool newBornOnly) {
  nlohmann::json config = nlohmann::json::object();
  PP_JSONHelper::SetSceneIDName(config, kSceneName);
  PP_JSONHelper::SetNextSceneType(config, SceneType::CHARACTER_CREATOR);
  config["CharacterCreator"] = true;
  // The key is written only when it is wanted, and OnSceneLoaded reads it back to choose between
  // the slot grids and the single new-born.
  if (newBornOnly) config["NewBornOnly"] = true;
  return config;
}

// Takes a full id or a bare file name: without a slash find_last_of gives npos, and npos + 1 wraps
// to 0, so the whole string is used. An id ending in "/SLOT_12" gives 12, and a name that is not a
// slot gives -1.
int CharacterCreatorInteractiveSystem::SlotNumber(const std::string& slotId) {
  const std::string name = slotId.substr(slotId.find_last_of('/') + 1);
  if (!IsSlotFileName(name)) return -1;
  return std::atoi(name.c_str() + 5);
}

// The picture is named after the last part of the slot id. A folder "Pics/" with the id
// "Chars/SLOT_3" first gives "Pics//SLOT_3.png", and the loop below reduces each run of slashes to
// one, giving "Pics/SLOT_3.png".
std::string CharacterCreatorInteractiveSystem::PicturePath(const std::string& pictureFolder, const std::string& slotId) {
  const size_t slash = slotId.find_last_of('/');
  // The folder ends with "/" and the id's tail starts with one: the store
  // reads the doubled slash as one.
  std::string path = pictureFolder + (slash == std::string::npos ? "/" + slotId : slotId.substr(slash)) + ".png";
  std::string out;
  for (char c : path)
    if (!(c == '/' && !out.empty() && out.back() == '/')) out += c;
  return out;
}

std::shared_ptr<engine::Sprite> CharacterCreatorInteractiveSystem::GetCharacterSilhouetteSprite(int index) const {
  if (charSilhouetteSpriteList.empty()) return nullptr;
  const int n = static_cast<int>(charSilhouetteSpriteList.size());
  // Wraps the index in both directions. In C++ the remainder keeps the sign of the dividend, so n
  // is added before the second remainder: with three sprites, 4 gives 1 and -1 gives 2.
  return charSilhouetteSpriteList[((index % n) + n) % n];
}

// Measures the camera and creates the data sources that OnSceneLoaded fills later. IsInitialized
// is set only at the end, when both sources exist.
void CharacterCreatorInteractiveSystem::SetUp() {
  IsInitialized = false;
  if (engine::Camera* cam = GetComponentInChildren<engine::Camera>(true)) {
    // The orthographic size is half the height of the view. A size of 5 on a 1920 by 1080 screen
    // gives a height of 10 and a width of about 17.8; a screen height of zero falls back to a
    // square view.
    const float h = 2.0f * cam->orthographicSize();
    const float aspect = engine::Screen::height() > 0
                             ? static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height())
                             : 1.0f;
    cameraSize = {h * aspect, h};
    cameraPosition = cam->transform()->localPosition();
  }
  if (SoundManager* audio = Audio()) audio->Init();
  recyclableCharacterSlotDataSource = std::make_unique<RecyclableCharacterSlotDataSource>(this, totalCharacterSlots);
  recyclablePetSlotDataSource = std::make_unique<RecyclableCharacterSlotDataSource>(this, totalCharacterSlots);
  IsInitialized = true;
}

// The collider's scale is set to one before the base class registers it, so whatever scale was
// authored on it is dropped.
void CharacterCreatorInteractiveSystem::RegisterTouchCollider(engine::Collider2D* touchCollider, Core::IObject* iObject) {
  if (touchCollider) touchCollider->transform()->SetLocalScale({1, 1, 1});
  InteractiveSystem::RegisterTouchCollider(touchCollider, iObject);
}

// Works out the layout from the canvas width and the camera size found in SetUp. Almost everything
// hangs on w, the width of the item panel: the side panels, the creator panel, the item grid and
// the kinds grid. Without a canvas the method leaves the authored layout as it is.
void CharacterCreatorInteractiveSystem::SetCanvasSizeData() {
  engine::RectTransform* canvas = canvasTransform.get();
  if (!canvas) return;
  const engine::Rect c = canvas->rect();
  const float aspect = cameraSize.y > 0 ? cameraSize.x / cameraSize.y : 16.0f / 9.0f;
  // The share of the width given to the editor. A 16:9 view (1.78) gets 0.625 and a 4:3 view
  // (1.33) gets 0.5; the mannequin stands in what remains.
  const float f = aspect > 1.4f ? 0.625f : 0.5f;
  const float w = f * c.width - colorListWidth;
  CharacterCreator* editor = characterCreator.get();
  if (editor) {
    if (editor->itemPanel) editor->itemPanel->SetSizeDelta({w, editor->itemPanel->sizeDelta().y});
    // The positions are offsets from the item panel's edge and are wrong as soon as w changes.
    // Both panels are then placed at their hidden position, which is where the editor starts.
    editor->colorPanelShowX = 3 - w;
    editor->colorPanelHideX = colorListWidth - w;
    editor->categoryHideX = 3 - w;
    editor->categoryShowX = -w - colorListWidth + 5;
    if (editor->colorPanel)
      editor->colorPanel->SetAnchoredPosition({editor->colorPanelHideX, editor->colorPanel->anchoredPosition().y});
    if (editor->categoryPanel)
      editor->categoryPanel->SetAnchoredPosition({editor->categoryHideX, editor->categoryPanel->anchoredPosition().y});
  }
  if (creatorPanel) {
    // The panel is pushed aside by exactly its own width. OnButtonClick slides it to 0 and
    // ReverseTransition returns it to sizeDelta().x, so size and offset must stay equal.
    const float width = w + colorListWidth + categoryListWidth + 100;
    creatorPanel->SetSizeDelta({width, creatorPanel->sizeDelta().y});
    creatorPanel->SetAnchoredPosition({width, creatorPanel->anchoredPosition().y});
  }
  // Centres the mannequin in the part of the view the editor leaves free. With a view 16 wide, the
  // camera at x 0 and f at 0.625, the free part runs from -8 to -2 and its centre is -5.
  characterDisplayPos = {(1 - f) / 2 * cameraSize.x + cameraPosition.x - cameraSize.x / 2, -2.85f, 0};

  // The slot grids, centred in the safe area.
  const engine::Rect safe = engine::Screen::safeArea();
  // The safe area comes in pixels, and c.width / sw turns it into canvas units. The lower bound of
  // 1 prevents a division by zero.
  const float sw = static_cast<float>(std::max(1, engine::Screen::width()));
  const float u = safe.width * c.width / sw;
  const float leftInset = safe.x * c.width / sw;
  const float rightInset = (sw - (safe.x + safe.width)) * c.width / sw;
  for (auto [list, minColumns] : {std::pair{characterScrollRect.get(), 3}, std::pair{petScrollRect.get(), 4}}) {
    if (!list) continue;
    const float cw = list->cellSize.x, sp = list->spacing.x;
    // As many columns as fit, but never fewer than the list's minimum. With 1800 units, no
    // padding, cells of 300 and a spacing of 20, 1800 / 320 gives 5 columns; they take up 1580, so
    // s becomes 110 on each side.
    int columns = static_cast<int>(std::floor((u - list->paddingLeft - list->paddingRight) / (cw + sp)));
    columns = std::max(columns, minColumns);
    list->columns = columns;
    const float s = (u - (cw * columns + sp * (columns - 1))) / 2;
    // The side with the inset gets at least that much padding, so that no cell lies under a
    // cut-out even when the centred margin would be smaller.
    if (leftInset > 0) {
      list->paddingLeft = std::max(s, leftInset);
      list->paddingRight = s;
    } else if (rightInset > 0) {
      list->paddingLeft = s;
      list->paddingRight = std::max(s, rightInset);
    } else {
      list->paddingLeft = list->paddingRight = s;
    }
  }

  if (editor && editor->itemScrollRect) {
    RecyclingList* items = editor->itemScrollRect.get();
    const float pl = 10, pr = 10, spacing = 10;
    // The width left for the cells after the edges and the gaps between three columns. A w of 700
    // leaves 660 and gives three cells of 220. A w of 1100 would give 353, so the cell is capped
    // at 230 and four columns fit. A w of 500 would give 153, so the cell is raised to 180 and the
    // loop below drops to two columns.
    const float a = w - pl - pr - spacing * (CharacterCreator::RefColumnCount - 1);
    float cell = a / CharacterCreator::RefColumnCount;
    int columns = CharacterCreator::RefColumnCount;
    if (cell < 180) {
      cell = 180;
    } else if (cell >= 230) {
      cell = 230;
      columns = std::max(1, static_cast<int>(std::floor(a / 230)));
    }
    // Three cells of 180 do not fit a narrow panel (4:3): fewer columns
    // then, never cells over the panel's edge.
    while (columns > 1 && cell * columns + pl * (columns + 1) > w) --columns;
    // Shares the remaining width equally over the gaps, the two outer edges included, so cells and
    // gaps together add up to w again. Two cells of 180 in 500 leave three gaps of about 46.7.
    const float gap = (w - cell * columns) / (columns + 1);
    if (items->content) items->content->SetSizeDelta({cell * columns + gap * (columns + 1), 20});
    editor->UpdateItemContentCellSize(columns, cell, cell, gap, gap);
    items->paddingTop = gap;
  }
  if (editor && editor->characterTypeList) {
    RecyclingList* kinds = editor->characterTypeList.get();
    // Two columns, or more while the kinds would run below the screen.
    const int count = static_cast<int>(editor->assetManagerKeys.size());
    const float room = c.height - kinds->paddingTop - kinds->paddingBottom;
    // The kinds panel may be narrower than the item panel (wide screens).
    float width = w;
    if (auto* rt = dynamic_cast<engine::RectTransform*>(kinds->transform()); rt && rt->rect().width > 0)
      width = std::min(w, rt->rect().width);
    int columns = 2;
    float side = 0;
    // Adds columns until the rows fit the height, stopping at four whether they fit or not. Nine
    // kinds in a width of 700 with a spacing of 10 and a room of 900: two columns give five rows
    // of 340, too tall; three give three rows of about 223, which fit.
    for (;; ++columns) {
      const float across = (width - kinds->paddingLeft - kinds->paddingRight - columns * kinds->spacing.x) / columns;
      side = std::clamp(across, columns > 2 ? 100.0f : 200.0f, 350.0f);
      // Integer division rounded up, so that a last row that is only partly filled still counts.
      const int rows = (count + columns - 1) / columns;
      if (columns >= 4 || rows * side + (rows - 1) * kinds->spacing.y <= room) break;
    }
    kinds->cellSize = {side, side};
    kinds->columns = columns;
  }
}

// Fills the two arrays side by side, so that one index means the same slot in both. A slot that
// does not load is skipped without leaving a gap: if SLOT_2 of 0, 2 and 5 fails, the other two
// land at 0 and 1. The array index is therefore not the slot number. The references are used
// across waits, so the arrays must outlive the routine.
engine::Routine CharacterCreatorInteractiveSystem::LoadSlots(const std::string& folder, const std::string& pictureFolder,
                                                             std::vector<engine::Ref<IMannequin>>& mannequins,
                                                             std::vector<std::shared_ptr<engine::Texture2D>>& pictures) {
  const std::string root = StorageManager::ExternalLocation();
  std::error_code ec;
  // A folder that does not exist yet simply means no saved slots, and the arrays stay empty. The
  // error_code overload keeps a file system error from throwing.
  if (!std::filesystem::is_directory(root + folder, ec)) co_return;
  std::vector<std::string> ids;
  for (const std::string& full : StorageManager::ListFiles(folder)) {
    const std::string name = std::filesystem::path(full).filename().string();
    if (!IsSlotFileName(name)) continue;
    const std::string id = folder + name;
    if (StorageManager::IsSafeName(id)) ids.push_back(id);
  }
  // Lowest slot numbers first.
  std::sort(ids.begin(), ids.end(), [](const std::string& a, const std::string& b) { return SlotNumber(a) < SlotNumber(b); });
  size_t next = 0;
  for (size_t i = 0; i < ids.size(); ++i) {
    // Tested before the mannequin is loaded, so nothing is created that has no place in the grid.
    // The files that are left out stay on disk.
    if (next >= mannequins.size()) {
      engine::Log::Warning("CharacterCreator: more than " + std::to_string(totalCharacterSlots) + " slots in " + folder +
                           "; " + std::to_string(ids.size() - i) + " left out");
      break;
    }
    IMannequin* m = PlaceCharacter(ids[i]);
    if (!m) continue;
    // The picture belongs to the slot id, whatever other files are missing.
    std::shared_ptr<engine::Texture2D> picture;
    const std::string pic = PicturePath(pictureFolder, ids[i]);
    if (auto bytes = StorageManager::ReadBytesNow(pic)) {
      // The byte limit is applied before decoding and the limit of 2048 pixels a side after it. A
      // picture that fails either test costs the slot only its picture; the mannequin is still
      // listed.
      if (bytes->size() > kMaxPictureBytes) {
        engine::Log::Warning("CharacterCreator: the picture " + pic + " is too large; set aside");
        StorageManager::MoveAside(pic);
      } else if (auto tex = engine::Texture2D::LoadImage(*bytes);
                 tex && tex->width() > 0 && tex->width() <= 2048 && tex->height() > 0 && tex->height() <= 2048) {
        picture = tex;
      } else {
        engine::Log::Warning("CharacterCreator: the picture " + pic + " does not decode; set aside");
        StorageManager::MoveAside(pic);
      }
    }
    mannequins[next] = m;
    pictures[next] = picture;
    ++next;
    // One mannequin per frame spreads the loading out. Slots that were skipped do not wait.
    co_await engine::Wait::NextFrame();
  }
}

// The config is taken by value because the routine goes on after its first wait, when a caller's
// object might be gone. isReady stays false until the last step is done.
engine::Routine CharacterCreatorInteractiveSystem::OnSceneLoaded(nlohmann::json configData) {
  isReady = false;
  // 1. The layout settles for a moment (only when there is one).
  SetCanvasSizeData();
  if (canvasTransform) co_await engine::Wait::Seconds(0.2);
  // 2.
  if (bgItemTransform) {
    bgItemTransform->gameObject()->SetActive(false);
    auto p = bgItemTransform->localPosition();
    // Moves the background item to half a view width left of its parent's origin; with a view 16
    // wide that is x -8. Its y and z are kept.
    bgItemTransform->SetLocalPosition({-cameraSize.x / 2, p.y, p.z});
  }
  // 3.
  newBornOnly = PP_JSONHelper::IsTrue(configData, "NewBornOnly");
  // The arrays are given their full size before loading, because LoadSlots takes the mannequin
  // array's size as its limit and writes to both arrays by index.
  if (!newBornOnly) {
    // 4.
    characterMannequinsArray.assign(totalCharacterSlots, {});
    petMannequinsArray.assign(totalCharacterSlots, {});
    characterScreenshotArray.assign(totalCharacterSlots, nullptr);
    petScreenshotArray.assign(totalCharacterSlots, nullptr);
    mannequinCacheDictionary.clear();
    // 5-6.
    co_await LoadSlots(CustomCharacterPath, CustomCharacterScreenShotPath, characterMannequinsArray,
                       characterScreenshotArray);
    co_await LoadSlots(CustomPetPath, CustomPetScreenShotPath, petMannequinsArray, petScreenshotArray);
  }
  // 7.
  _configData = configData;
  systemHandler = GameplayHandler();
  // Has to come before step 10: both the new-born path and the check for a pet kind ask the editor
  // for its asset managers.
  if (characterCreator) characterCreator->Init(this);
  AnalyticsManager::Builder(EventName::CC_Opened).Add(ParameterName::Category_01, "CC opened no. of times").Send();
  // 8.
  auto read = StorageManager::Read(CharacterDataFile, "{}");
  co_await read->Read();
  characterStatesData = read->Json(nlohmann::json::object());
  // SaveCharacterState adds entries by key, which works on an object but throws on an array or a
  // number. Content of another type is therefore replaced by an empty object.
  if (!characterStatesData.is_object()) characterStatesData = nlohmann::json::object();
  // 9.
  if (auto id = PP_JSONHelper::GetSceneIDName(configData)) {
    std::string s = *id;
    // Trims both ends. For a blank string the first erase removes everything; the second search
    // then finds nothing, and npos + 1 wraps to 0, which is valid on an empty string.
    s.erase(0, s.find_first_not_of(" \t\r\n"));
    s.erase(s.find_last_not_of(" \t\r\n") + 1);
    sceneId = s;
  }
  // 10.
  if (newBornOnly) {
    OnOnlyNewBorn();
  } else {
    // The sources receive their data before the lists are initialised with them. The lists get
    // plain pointers, so the sources have to stay alive as long as the lists use them.
    if (recyclableCharacterSlotDataSource)
      recyclableCharacterSlotDataSource->UpdateCharacterMannequinData(characterMannequinsArray, characterScreenshotArray);
    if (recyclablePetSlotDataSource)
      recyclablePetSlotDataSource->UpdateCharacterMannequinData(petMannequinsArray, petScreenshotArray);
    if (characterScrollRect) characterScrollRect->Initialize(recyclableCharacterSlotDataSource.get());
    if (petScrollRect) petScrollRect->Initialize(recyclablePetSlotDataSource.get());
    ShowLists(true, false);
    if (humanButton) {
      humanButton->iSystem = this;
      humanButton->SelectButton();
    }
    if (petButton) {
      petButton->iSystem = this;
      petButton->UnSelectButton();
      // Without a pet kind in the editor a pet slot could make nothing.
      if (characterCreator && !characterCreator->GetAssetManager(CharacterType::Pet)) {
        engine::Log::Info("CharacterCreator: no pet kind; the pet slots are not offered");
        petButton->gameObject()->SetActive(false);
      }
    }
  }
  isReady = true;
}

engine::Routine CharacterCreatorInteractiveSystem::OnSceneUnload() {
  // The creator writes no room file.
  co_return;
}

void CharacterCreatorInteractiveSystem::ShowLists(bool human, bool pet) {
  if (characterScrollRect) characterScrollRect->gameObject()->SetActive(human);
  if (petScrollRect) petScrollRect->gameObject()->SetActive(pet);
}

// Returns null for an empty path or a mannequin that does not load, and callers must check for it.
// The mannequin is parented before Init, and passing false keeps its local position and scale.
IMannequin* CharacterCreatorInteractiveSystem::PlaceCharacter(const std::string& slotPath) {
  if (slotPath.empty()) return nullptr;
  IMannequin* m = AssetLoader::LoadMannequinByGuid<IMannequin>(slotPath);
  if (!m) return nullptr;
  if (characterCache) m->transform()->SetParent(characterCache.get(), false);
  m->Init();
  return m;
}

// Finds the lowest free number. Each file allows one step forward, which is enough because k files
// can occupy at most k numbers: with 0, 1 and 3 taken, n stops at 2. Nothing is reserved, so a
// second call before the file is written returns the same id.
std::string CharacterCreatorInteractiveSystem::NewSlotId(const std::string& folder) const {
  int n = 0;
  const std::vector<std::string> files = StorageManager::ListFiles(folder);
  for (size_t i = 0; i < files.size(); ++i)
    if (StorageManager::IsFileExist(StorageManager::ExternalLocation() + folder + "SLOT_" + std::to_string(n))) ++n;
  return folder + "SLOT_" + std::to_string(n);
}

// The folder depends on currentCharacterType, so that has to be set before the call, as
// OnCharacterSlotSelected does for an empty pet slot.
IMannequin* CharacterCreatorInteractiveSystem::GetNewCharacter() {
  return GetEmptyCustomCharacter(NewSlotId(currentCharacterType == CharacterType::Pet ? CustomPetPath : CustomCharacterPath));
}

IMannequin* CharacterCreatorInteractiveSystem::GetNewBornCharacter() {
  return GetEmptyCustomCharacter(NewSlotId(CustomNewBornPath));
}

// Builds a mannequin of the current manager's kind under the given slot id, starting from an empty
// set of choices. Returns null without a manager or when the template does not load. The id, the
// manager's data, the name and the height are all set before Init runs.
IMannequin* CharacterCreatorInteractiveSystem::GetEmptyCustomCharacter(const std::string& slotId) {
  CharacterCreator* editor = characterCreator.get();
  CCAssetManagerBase* manager = editor ? editor->CurrentAssetManager() : nullptr;
  if (!manager) {
    engine::Log::Warning("CharacterCreator: no asset manager for a new mannequin");
    return nullptr;
  }
  IMannequin* tpl = AssetLoader::LoadCataloguedAsset<IMannequin>(manager->mannequinGuid);
  if (!tpl) {
    engine::Log::Warning("CharacterCreator: the mannequin " + manager->mannequinGuid + " does not load");
    return nullptr;
  }
  // The loaded asset serves as the template and only the copy is changed, so each new mannequin
  // starts from the same state.
  IMannequin* m = engine::Instantiate(tpl, characterCache ? characterCache.get() : transform());
  m->gameObject()->SetActive(true);
  m->SetCustomizableData(slotId, nlohmann::json::object());
  m->SetMannequinData(*manager);
  m->SetCharacterName(IMannequin::GirlNames[engine::Random::Range(0, static_cast<int>(IMannequin::GirlNames.size()))]);
  m->SetCharacterHeight(1);
  m->Init();
  editor->UpdateCharacterNameDisplay(m->CharacterName());
  if (!newBornOnly && currOpenedCharacterSlot) currOpenedCharacterSlot->currentMannequin = m;
  return m;
}

bool CharacterCreatorInteractiveSystem::SlotIsPet() const {
  return currOpenedCharacterSlot && currOpenedCharacterSlot->isPetCharacter;
}

// The mannequin is recorded in three places: the array here, the data source's array and the open
// cell. They must agree, because ResetCustomCharacter destroys the old mannequin right after this,
// and a place left out would still refer to it. Without an open slot, as in new-born mode, nothing
// happens.
void CharacterCreatorInteractiveSystem::StoreInOpenedSlot(IMannequin* m) {
  if (!currOpenedCharacterSlot) return;
  const int i = currOpenedCharacterSlot->currentIndex;
  auto& list = SlotIsPet() ? petMannequinsArray : characterMannequinsArray;
  if (i >= 0 && i < static_cast<int>(list.size())) list[i] = m;
  auto* source = SlotIsPet() ? recyclablePetSlotDataSource.get() : recyclableCharacterSlotDataSource.get();
  if (source && i >= 0 && i < static_cast<int>(source->mannequinArray.size())) source->mannequinArray[i] = m;
  currOpenedCharacterSlot->currentMannequin = m;
}

// Opens the editor for a slot and does nothing while one is already open. The slot is recorded
// first, since building and storing a new mannequin both refer to it; the manager is chosen next,
// since it supplies the template. If no mannequin can be made, the slot is released again and the
// grids stay up.
void CharacterCreatorInteractiveSystem::OnCharacterSlotSelected(CharacterSlotCell* slot) {
  if (!slot || isCreatorOpen) return;
  CharacterCreator* editor = characterCreator.get();
  if (!editor) return;
  currOpenedCharacterSlot = slot;
  IMannequin* m = slot->currentMannequin.get();
  editor->UpdateCategoryData(m ? m->characterType : currentCharacterType);
  if (!m) {
    engine::Log::Info("mannequin is null so new mannequin is instantiated");
    if (slot->isPetCharacter) currentCharacterType = CharacterType::Pet;
    m = GetNewCharacter();
    if (!m) {
      currOpenedCharacterSlot = nullptr;
      return;
    }
    StoreInOpenedSlot(m);
  }
  // A saved mannequin may be of another kind than the list's toggle, a toddler for example, so the
  // kind is taken from the mannequin itself.
  currentCharacterType = m->characterType;
  SetBgForCharacter(currentCharacterType);
  m->UpdateWearableAssetColor();
  OnButtonClick(m);
}

// Shows the editor for a mannequin. Both m and the editor must exist; the two callers check this.
// Setting isCreatorOpen first blocks further slot picks and list switches. The mannequin is handed
// over before its kind is selected, so the editor already has a character when it handles the
// kind.
void CharacterCreatorInteractiveSystem::OnButtonClick(IMannequin* m) {
  isCreatorOpen = true;
  engine::Tweens::Kill(m->transform());
  ShowLists(false, false);
  CharacterCreator* editor = characterCreator.get();
  editor->SetCharacter(m);
  editor->ToggleSelectUnselectItemUI(nullptr);
  editor->OnCharacterTypeItemClick(currentCharacterType);
  if (bgItemTransform) bgItemTransform->gameObject()->SetActive(true);
  if (floorBg) {
    // A fade-out may still be running if the editor was closed a moment ago, and it would work
    // against this fade-in.
    engine::Tweens::Kill(floorBg.get());
    engine::DOFade(floorBg.get(), 1.0f, 0.5f);
  }
  SlidePanelX(creatorPanel.get(), 0, 0.6f, true);
}

// Takes the place of the slot grids. The new-born manager is selected first because
// GetNewBornCharacter needs it. No slot is open here, so nothing is stored in the arrays.
void CharacterCreatorInteractiveSystem::OnOnlyNewBorn() {
  CharacterCreator* editor = characterCreator.get();
  if (!editor) return;
  editor->UpdateCategoryData(CharacterType::NewBorn);
  // One new-born and nothing else: the list toggles stay away.
  for (CharacterCreatorType* toggle : {humanButton.get(), petButton.get()})
    if (toggle) toggle->gameObject()->SetActive(false);
  // A new-born has no height and no photo shoot: those buttons would do nothing.
  if (engine::SceneObject* buttons = editor->buttonTransform.get())
    for (const char* name : {"PhotoButton", "SizeSmall", "SizeMedium", "SizeLarge"})
      if (engine::Transform* b = buttons->transform()->Find(name)) b->gameObject()->SetActive(false);
  IMannequin* m = GetNewBornCharacter();
  if (!m) return;
  currentCharacterType = m->characterType;
  SetBgForCharacter(currentCharacterType);
  m->UpdateWearableAssetColor();
  OnButtonClick(m);
}

// Hides the four backgrounds and then shows at most one, so they never overlap. Passing None, as
// ReverseTransition does, hides them all.
void CharacterCreatorInteractiveSystem::SetBgForCharacter(CharacterType type) {
  for (auto* bg : {adultBg.get(), babyBg.get(), newBornBg.get(), petBg.get()})
    if (bg) bg->SetActive(false);
  engine::SceneObject* show = nullptr;
  switch (type) {
    case CharacterType::Adult:
    case CharacterType::AnimalAdult: show = adultBg.get(); break;
    case CharacterType::Toddler: show = babyBg.get(); break;
    case CharacterType::NewBorn:
    case CharacterType::AnimalNewBorn: show = newBornBg.get(); break;
    case CharacterType::Pet: show = petBg.get(); break;
    default: break;
  }
  if (show) show->SetActive(true);
}

// Switches between the two lists, but not while the editor is open or when the toggle's kind is
// already current. The manager changes along with the list, so a mannequin made next comes from
// the right kind.
void CharacterCreatorInteractiveSystem::ChangeCharacterType(CharacterCreatorType* toggle) {
  if (!toggle || toggle->characterType == currentCharacterType || isCreatorOpen) return;
  ShowLists(false, false);
  if (poofEffect) poofEffect->Play();
  currentCharacterType = toggle->characterType;
  if (characterCreator) characterCreator->SetAssetManager(currentCharacterType);
  if (currentCharacterType == CharacterType::Pet) {
    if (humanButton) humanButton->UnSelectButton();
    if (petButton) petButton->SelectButton();
    ShowLists(false, true);
    if (characterCreator && characterCreator->characterTypeButton) characterCreator->characterTypeButton->SetActive(false);
  } else {
    if (petButton) petButton->UnSelectButton();
    if (humanButton) humanButton->SelectButton();
    ShowLists(true, false);
    if (currentCharacterType == CharacterType::Adult && characterCreator && characterCreator->characterTypeButton)
      characterCreator->characterTypeButton->SetActive(true);
  }
}

// Swaps the edited mannequin after the editor has changed its asset manager. A mannequin cached
// for that kind comes back as it was left; otherwise a new one is built under the previous one's
// id, so the slot keeps its identity. If neither works, the previous mannequin stays.
IMannequin* CharacterCreatorInteractiveSystem::GetNewMannequinFromCache() {
  CharacterCreator* editor = characterCreator.get();
  if (!editor || !editor->CurrentAssetManager()) return editor ? editor->character.get() : nullptr;
  IMannequin* previous = editor->character.get();
  const CharacterType type = editor->CurrentAssetManager()->characterType;
  IMannequin* m = nullptr;
  if (auto it = mannequinCacheDictionary.find(type); it != mannequinCacheDictionary.end() && it->second) {
    m = it->second.get();
    // The entry is removed because the mannequin is in use again. Left in place, it could be
    // destroyed as the displaced one when another of its kind is cached.
    mannequinCacheDictionary.erase(it);
  }
  if (!m) m = GetEmptyCustomCharacter(previous ? previous->CustomizedGuid() : NewSlotId(CustomCharacterPath));
  if (!m) return previous;
  if (previous) m->transform()->SetParent(previous->transform()->parent(), false);
  m->transform()->SetLocalPosition(m->PositionAfterSettingOffset(characterDisplayPos, characterDisplayScale));
  m->transform()->SetLocalScale({characterDisplayScale, characterDisplayScale, 1});
  m->gameObject()->SetActive(true);
  StoreInOpenedSlot(m);
  m->UpdateWearableAssetColor();
  // Done last because caching moves the previous mannequin to another parent, and the new one had
  // to take over its old parent first.
  if (previous && previous != m) AddCharacterToCache(previous);
  return m;
}

// Keeps one mannequin per kind. If another one is already stored under that kind, it is destroyed
// and replaced; storing the same one twice leaves it alive.
void CharacterCreatorInteractiveSystem::AddCharacterToCache(IMannequin* m) {
  if (!m) return;
  if (mannequinCache) m->transform()->SetParent(mannequinCache.get(), false);
  auto& slot = mannequinCacheDictionary[m->characterType];
  if (slot && slot.get() != m) engine::Destroy(slot->gameObject());
  slot = m;
}

void CharacterCreatorInteractiveSystem::ResetCharacterCache() {
  if (newBornOnly) return;
  // Counts down so that the remaining indices stay valid even if a child leaves the list as it is
  // destroyed. The dictionary is cleared afterwards, since its references point to the same
  // mannequins.
  if (mannequinCache)
    for (int i = mannequinCache->childCount() - 1; i >= 0; --i) engine::Destroy(mannequinCache->GetChild(i)->gameObject());
  mannequinCacheDictionary.clear();
}

// Replaces the mannequin with an empty one under the same id and parent. The old one is destroyed
// only after the slot refers to the new one. If no replacement can be built, the old one is
// returned untouched, so the caller is not left without a character.
IMannequin* CharacterCreatorInteractiveSystem::ResetCustomCharacter(IMannequin* old) {
  if (!old) return nullptr;
  IMannequin* m = GetEmptyCustomCharacter(old->CustomizedGuid());
  if (!m) return old;
  m->transform()->SetParent(old->transform()->parent(), false);
  StoreInOpenedSlot(m);
  m->UpdateWearableAssetColor();
  old->ResetCharacter();
  engine::Destroy(old->gameObject());
  return m;
}

void CharacterCreatorInteractiveSystem::SaveCharacterState(IMannequin* m) {
  if (!m) return;
  CustomizableData data = m->GetCustomizableData();
  if (!characterStatesData.is_object()) characterStatesData = nlohmann::json::object();
  // Replaces this mannequin's entry and leaves the others as they were read in OnSceneLoaded. The
  // whole document is then written again on each save.
  characterStatesData[data.path] = data.node;
  if (!StorageManager::Write(CharacterDataFile, characterStatesData.dump()))
    engine::Log::Warning("CharacterCreator: " + std::string(CharacterDataFile) + " was not written");
}

// Closes the editor and brings the grids back. With a chosen photo that picture is stored,
// otherwise a new one is taken. In new-born mode there are no grids to return to, so the scene is
// left instead.
void CharacterCreatorInteractiveSystem::ReverseTransition(IMannequin* m, std::shared_ptr<engine::Texture2D> chosen) {
  if (newBornOnly) {
    if (GameManager* gm = GameManager::GetOrCreate()) gm->OnBack();
    return;
  }
  if (bgItemTransform) bgItemTransform->gameObject()->SetActive(false);
  SetBgForCharacter(CharacterType::None);
  if (floorBg) {
    engine::Tweens::Kill(floorBg.get());
    engine::DOFade(floorBg.get(), 0.0f, 0.5f);
  }
  SetInput(false);
  mannequin = m;
  if (creatorPanel) SlidePanelX(creatorPanel.get(), creatorPanel->sizeDelta().x, 0.6f, false);
  isCreatorOpen = false;
  CharacterCreator* editor = characterCreator.get();
  std::shared_ptr<engine::Texture2D> picture = chosen;
  if (picture) {
    if (editor) editor->SaveScreenShot(picture);
  } else if (editor) {
    // The picture is taken before the mannequin is moved to characterCache below, while it is
    // still where the character camera expects it.
    picture = editor->TakeScreenShot();
  }
  ShowLists(currentCharacterType != CharacterType::Pet, currentCharacterType == CharacterType::Pet);
  if (currOpenedCharacterSlot) {
    const int i = currOpenedCharacterSlot->currentIndex;
    auto& pics = SlotIsPet() ? petScreenshotArray : characterScreenshotArray;
    // Like the mannequin, the picture goes to the array, the data source and the visible cell.
    // Updating the cell alone would be lost when the list fills it from the source again.
    if (i >= 0 && i < static_cast<int>(pics.size())) pics[i] = picture;
    auto* source = SlotIsPet() ? recyclablePetSlotDataSource.get() : recyclableCharacterSlotDataSource.get();
    if (source && i >= 0 && i < static_cast<int>(source->screenShotTextures.size()))
      source->screenShotTextures[i] = picture;
    currOpenedCharacterSlot->UpdateCharacterImage(picture);
    if (m) currOpenedCharacterSlot->SetCharacterNameDisplay(m->CharacterName());
  }
  if (m && characterCache) m->transform()->SetParent(characterCache.get(), false);
  if (editor) editor->ReverseTransition();
  currOpenedCharacterSlot = nullptr;
  SetInput(true);
}

// Saves the character, then runs through four poses and takes a picture of each. isPolaroidOpen
// keeps a second shoot from starting, and input is off until the last picture is taken.
engine::Routine CharacterCreatorInteractiveSystem::TakePolaroidScreenshots() {
  CharacterCreator* editor = characterCreator.get();
  if (!editor || !editor->character || !isCreatorOpen || isPolaroidOpen || newBornOnly) co_return;
  editor->SaveData();
  isPolaroidOpen = true;
  SetInput(false);
  mannequin = editor->character.get();
  // Starts with four empty entries. OnBackButton and SaveScreenshot recognise by a null entry that
  // a photo has not been taken yet.
  photos.assign(4, nullptr);
  // Looks the mannequin and its animator up on each call, because either may have gone during the
  // waits between the poses.
  auto pose = [this](const std::string& state) {
    IMannequin* m = mannequin.get();
    if (engine::Animator* a = m ? m->gameObject()->GetComponentInChildren<engine::Animator>() : nullptr)
      a->CrossFadeInFixedTime(state, 0.2f);
  };
  pose("Selfie");
  co_await engine::Wait::Seconds(kSelfieWait);
  if (cameraClickVfx) cameraClickVfx->Play();
  for (int i = 0; i < 4; ++i) {
    pose(i < static_cast<int>(characterPose.size()) ? characterPose[i] : std::string());
    if (cameraClickVfx) cameraClickVfx->Play();
    if (SoundManager* sm = Audio()) sm->PlayOneShot(kCameraClickSound, 1.0f);
    co_await engine::Wait::Seconds(kPoseWait);
    // Fetched again after the wait, since the pointer from before it may no longer be valid.
    editor = characterCreator.get();
    if (!editor) co_return;
    // Each picture is also written as the slot's, so until a choice the
    // slot holds the last pose.
    photos[i] = editor->TakeScreenShot();
    if (i < static_cast<int>(screenshotList.size()) && screenshotList[i] && photos[i]) {
      engine::Image* img = screenshotList[i].get();
      img->SetSprite(engine::Sprite::Create(photos[i], {0, 0, static_cast<float>(photos[i]->width()),
                                                        static_cast<float>(photos[i]->height())}, {0.5f, 0.5f}));
      if (engine::Transform* frame = img->transform()->parent()) frame->gameObject()->SetActive(true);
    }
    if (i == 0 && photoView) photoView->SetActive(true);
  }
  pose("Girl_Idle_1");
  SetInput(true);
  // From here on isPolaroidOpen alone marks the state, until a photo is chosen. SaveScreenshot
  // sets isCreatorOpen again before it closes the editor.
  isCreatorOpen = false;
}

// Accepts an index from 0 to 3 whose photo has been taken and ignores anything else.
// ReverseTransition must run before CloseScreenshot, which clears the open slot that the picture
// is stored in.
void CharacterCreatorInteractiveSystem::SaveScreenshot(int photo) {
  if (!isPolaroidOpen || photo < 0 || photo >= static_cast<int>(photos.size()) || !photos[photo]) return;
  CharacterCreator* editor = characterCreator.get();
  IMannequin* m = mannequin ? mannequin.get() : (editor ? editor->character.get() : nullptr);
  isCreatorOpen = true;  // the editor is still showing behind the photos
  ReverseTransition(m, photos[photo]);
  CloseScreenshot();
}

void CharacterCreatorInteractiveSystem::CloseScreenshot() {
  isPolaroidOpen = false;
  if (IMannequin* m = mannequin.get(); m && characterCache) m->transform()->SetParent(characterCache.get(), false);
  currOpenedCharacterSlot = nullptr;
  // The frames are hidden one by one because the next shoot shows each of them again as its photo
  // arrives.
  for (auto& img : screenshotList)
    if (img)
      if (engine::Transform* frame = img->transform()->parent()) frame->gameObject()->SetActive(false);
  if (photoView) photoView->SetActive(false);
  if (bgItemTransform) bgItemTransform->gameObject()->SetActive(false);
  ShowLists(currentCharacterType != CharacterType::Pet, currentCharacterType == CharacterType::Pet);
  if (floorBg) {
    engine::Tweens::Kill(floorBg.get());
    engine::DOFade(floorBg.get(), 0.0f, 0.5f);
  }
}

bool CharacterCreatorInteractiveSystem::ReceiveMessage(const std::string& method, const engine::MessageArg& arg) {
  if (method == "TakePolaroidScreenshots") {
    StartCoroutine(TakePolaroidScreenshots());
    return true;
  }
  if (method == "SaveScreenshot") {
    // atoi returns 0 for text that is not a number, so such an argument selects the first photo.
    SaveScreenshot(std::atoi(arg.stringParameter.c_str()));
    return true;
  }
  return Core::InteractiveSystem::ReceiveMessage(method, arg);
}

// Returns true when the press has been dealt with here. The photo view is tested first, because it
// lies over an editor that is still showing. In new-born mode the character is saved and false is
// returned, leaving the way back to the caller.
bool CharacterCreatorInteractiveSystem::OnBackButton() {
  CharacterCreator* editor = characterCreator.get();
  if (isPolaroidOpen) {
    // Back in the photo view picks one of the four; during the poses it waits.
    const bool ready = photos.size() == 4 && std::all_of(photos.begin(), photos.end(), [](const auto& p) { return p != nullptr; });
    if (ready) SaveScreenshot(engine::Random::Range(0, 4));
    return true;
  }
  if (newBornOnly) {
    if (editor) editor->SaveData();
    return false;
  }
  if (isCreatorOpen && editor) {
    editor->SaveData();
    ReverseTransition(editor->character.get());
    return true;
  }
  return false;
}

void CharacterCreatorInteractiveSystem::OnApplicationPause(bool paused) {
  // Saves on pausing but not on resuming, because a paused application may be ended by the system
  // without further notice.
  if (paused && characterCreator) characterCreator->SaveData();
}

// The strings are the keys that connect the members to the authored scene data. A member can be
// renamed freely, but a changed key no longer matches the data stored under the old one.
void CharacterCreatorInteractiveSystem::SerializeFields(engine::Fields& f) {
  InteractiveSystem::SerializeFields(f);
  f.ref("canvasTransform", canvasTransform);
  f.ref("creatorPanel", creatorPanel);
  f.ref("floorBg", floorBg);
  f.ref("bgItemTransform", bgItemTransform);
  f.ref("adultBg", adultBg);
  f.ref("babyBg", babyBg);
  f.ref("newBornBg", newBornBg);
  f.ref("petBg", petBg);
  f.assets("charSilhouetteSpriteList", charSilhouetteSpriteList);
  f.ref("poofEffect", poofEffect);
  f.asset("slotPlusSprite", slotPlusSprite);
  f.ref("characterCreator", characterCreator);
  f.ref("characterScrollRect", characterScrollRect);
  f.ref("petScrollRect", petScrollRect);
  f.ref("humanButton", humanButton);
  f.ref("petButton", petButton);
  f.ref("mannequinCache", mannequinCache);
  f.ref("characterCache", characterCache);
  f.refs("screenshotList", screenshotList);
  f.ref("photoView", photoView);
  f.ref("cameraClickVfx", cameraClickVfx);
  f("characterPose", characterPose);
  f("colorListWidth", colorListWidth);
  f("categoryListWidth", categoryListWidth);
}

}  // namespace Game::Creators
