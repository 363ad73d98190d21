/*
 * Runs the build strip: loads the item and category tables, makes the buttons, slides the strip
 * and turns taps into mode, category or item changes. Init needs the tables, the database and the
 * buttons in that order, because it ends by opening the first category. A tap goes through
 * ButtonAt to LoadSubCategory, LoadThemes or ToggleCategory, which hand wrappers from the database
 * to CreatorContent; touches that miss the buttons go to that content. IsShowing holds the wanted
 * state and paletteVisibility the animated one, which IUpdate moves towards it.
 */
#include "creators/scene/SceneCreatorPalette.h"

#include <algorithm>
#include <set>

#include "foundation/GameManager.h"
#include "foundation/SceneBuilder.h"
#include "foundation/assets/AssetLoader.h"
#include "foundation/sound/SoundManager.h"
#include "core/InteractiveSystem.h"
#include "creators/scene/CreatorContent.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "services/analytics/AnalyticsManager.h"

namespace Game::inline Creators {

namespace {
using State = Core::Palette::State;
// Background, collider and icon scale all derive from this one side length, so the square the
// child sees is the square that takes the tap.
constexpr float kButtonSize = 0.95f;
constexpr float kSubCategoryY = 4.35f;
// Base sorting order for the category column. The sub-category and theme row adds 2 and an icon
// draws one above its button, so the column uses 190 and 191 and the row 192 and 193.
constexpr int kButtonOrder = 190;
constexpr float kSlideRate = 8.0f;

// The spawn event's parameter per sub-category (the papers, electronics,
// windows, plants, vehicles, animals and themes send none).
const char* SpawnParameter(subCategoryName s) {
  switch (s) {
    case subCategoryName::Bed: return "Category_02";
    case subCategoryName::Cupboard: return "Category_03";
    case subCategoryName::Light: return "Category_04";
    case subCategoryName::BedroomExtra: return "Category_05";
    case subCategoryName::Table: return "Category_06";
    case subCategoryName::Chair: return "Category_07";
    case subCategoryName::Shelf: return "Category_08";
    case subCategoryName::InteriorExtra: return "Category_09";
    case subCategoryName::Fridge: return "Category_10";
    case subCategoryName::Stove: return "Category_11";
    case subCategoryName::Utensils: return "Category_12";
    case subCategoryName::KitchenExtra: return "Category_13";
    case subCategoryName::BathTub: return "Category_14";
    case subCategoryName::Basin: return "Category_15";
    case subCategoryName::Toilet: return "Category_16";
    case subCategoryName::BathroomExtra: return "Category_17";
    case subCategoryName::FloorDecor: return "Category_18";
    case subCategoryName::WallDecor: return "Category_19";
    case subCategoryName::Cloth: return "Category_20";
    case subCategoryName::Food: return "Category_21";
    case subCategoryName::OutDoorItem: return "Category_22";
    case subCategoryName::Toy: return "Category_23";
    // Also the answer for None, which is the current sub-category while a theme is open, so items
    // tapped from a theme send no spawn event.
    default: return nullptr;
  }
}
}  // namespace

// --- data --------------------------------------------------------------------------------

void SceneCreatorPalette::LoadData() {
  // SetWorld and Init both call this. Without the guard, Init would refill the list in authored
  // order and undo the order SetWorld gave it. The flag is set before loading, so a table that
  // fails to load is left out and not tried again.
  if (dataLoaded_) return;
  dataLoaded_ = true;
  sceneCreatorPaletteData.clear();
  for (const std::string& guid : paletteDataGuids)
    if (auto d = AssetLoader::LoadAssetByGUID<SceneCreatorPaletteData>(guid)) sceneCreatorPaletteData.push_back(d);
  if (!creatorCategoryGuid.empty()) creatorCategory = AssetLoader::LoadAssetByGUID<CreatorCategory>(creatorCategoryGuid);
}

// Sorts in two passes and then drops repeats. Take A with a matching world but another town, B
// with the matching town, and C with neither: the first pass gives A, B, the second adds A, C, and
// the last step leaves A, B, C.
void SceneCreatorPalette::SetWorld(IslandNames island, TownNames town) {
  LoadData();
  const std::string islandText = ToString(island), townText = ToString(town);
  std::vector<std::shared_ptr<SceneCreatorPaletteData>> ordered;
  for (const auto& d : sceneCreatorPaletteData) {
    // Names match by substring, so a longer world name that contains the table's world name counts
    // too. Each match goes to the very front, which means that several world matches end up in the
    // reverse of their authored order.
    if (islandText.find(ToString(d->islandName)) != std::string::npos) ordered.insert(ordered.begin(), d);
    else if (townText.find(ToString(d->townName)) != std::string::npos) ordered.push_back(d);
  }
  // Tables of exactly this town need no second look, since the name test above has already taken
  // them in. This pass makes sure that no table is lost, whatever its world or town.
  for (const auto& d : sceneCreatorPaletteData)
    if (d->townName != town) ordered.push_back(d);
  // A table whose world matched and whose town differs would come twice:
  // its items would show twice in every list. Each stays where it came first.
  std::vector<std::shared_ptr<SceneCreatorPaletteData>> once;
  // Tables are told apart by address, not by content.
  std::set<const SceneCreatorPaletteData*> seen;
  for (const auto& d : ordered)
    if (seen.insert(d.get()).second) once.push_back(d);
  sceneCreatorPaletteData = std::move(once);
  islandName = island;
  currTownName = town;
}

// --- set-up ------------------------------------------------------------------------------

float SceneCreatorPalette::HalfViewWidth() const {
  Core::InteractiveSystem* room = ISystem();
  engine::Camera* cam = room ? room->Camera() : nullptr;
  // The orthographic size is half the view's height, so multiplying by the aspect gives half its
  // width. The fallback of 8.9 fits the fallback half height of 5 at 16:9, as 5 * 16 / 9 is about
  // 8.9.
  return cam ? cam->orthographicSize() * cam->aspect() : 8.9f;
}

float SceneCreatorPalette::HalfViewHeight() const {
  Core::InteractiveSystem* room = ISystem();
  engine::Camera* cam = room ? room->Camera() : nullptr;
  return cam ? cam->orthographicSize() : 5.0f;
}

// Builds the whole strip once. The database has to exist before the first category opens, because
// ToggleCategory and LoadThemes pass wrappers on only when both the content and the database are
// there.
void SceneCreatorPalette::Init() {
  IObject::Init();
  id = Core::ID::CREATOR_PALETTE;
  isStatic = true;
  LoadData();
  // Lets other code reach the palette through the builder; OnDestroy takes the link back.
  if (SceneBuilder* builder = SceneBuilder::Instance()) builder->masterPalette = this;
  Core::InteractiveSystem* room = ISystem();
  if (CreatorContent* c = content.get()) {
    c->Init(room);
    c->palette = this;
  }
  sceneCreatorDataBase = std::make_unique<SceneCreatorDataBase>(this);
  ChildContents.clear();
  colorChildContents.clear();
  if (engine::Transform* d = defaultContent.get())
    for (engine::Transform* t : d->children()) ChildContents.emplace_back(t);
  if (engine::Transform* c = colorContent.get())
    for (engine::Transform* t : c->children()) colorChildContents.emplace_back(t);
  BuildCategoryButtons();
  // The strip's left edge rests at the right edge of the view when hidden and one strip width
  // further in when shown. With a half width of 8.9 and a width of 3 that is x 8.9 hidden and 5.9
  // shown.
  paletteHidePosition = HalfViewWidth();
  paletteShowPosition = paletteHidePosition - paletteWidth;
  SetPositions();
  // The first category opens as if the child had chosen it.
  if (!categoryButtons_.empty()) {
    const CategoryName first = categoryButtons_.front().second;
    if (first == CategoryName::Theme) LoadThemes(first);
    else LoadSubCategory(first);
  }
  // Passing the current state changes nothing about showing, but it sets the arrow's active flag
  // and the touch area for the starting mode. Slide then places everything before the first
  // update.
  TogglePalette(IsShowing);
  Slide();
}

void SceneCreatorPalette::OnDestroy() {
  // The link is cleared only if it still points here, so that a palette which has registered
  // itself since then keeps its place.
  if (SceneBuilder* builder = SceneBuilder::Instance(); builder && builder->masterPalette.get() == this)
    builder->masterPalette = nullptr;
  IObject::OnDestroy();
}

// Makes a sliced square with a matching collider, which ButtonAt needs to find it, and an optional
// icon as a child. The icon gets no collider, so the button object itself is what a touch hits.
engine::SceneObject* SceneCreatorPalette::MakeButton(const std::string& name, engine::Transform* parent,
                                                    const std::shared_ptr<engine::Sprite>& background,
                                                    const std::shared_ptr<engine::Sprite>& icon, int order) {
  engine::SceneObject* o = engine::SceneObject::Create(name, gameObject()->scene());
  o->transform()->SetParent(parent, false);
  auto* r = o->AddComponent<engine::SpriteRenderer>();
  r->SetSprite(background);
  r->SetSortingLayerName("Layer_NoLighting");
  r->SetSortingOrder(order);
  r->SetDrawMode(engine::SpriteDrawMode::Sliced);
  r->SetSize({kButtonSize, kButtonSize});
  auto* box = o->AddComponent<engine::BoxCollider2D>();
  box->SetSize({kButtonSize, kButtonSize});
  if (icon) {
    engine::SceneObject* i = engine::SceneObject::Create("Icon", gameObject()->scene());
    i->transform()->SetParent(o->transform(), false);
    i->transform()->SetLocalPosition({0, 0, -0.01f});
    auto* ir = i->AddComponent<engine::SpriteRenderer>();
    ir->SetSprite(icon);
    ir->SetSortingLayerName("Layer_NoLighting");
    ir->SetSortingOrder(order + 1);
    // Icons fit inside the button whatever their own size.
    const engine::Bounds b = icon->bounds();
    // The longer side decides the scale and the picture keeps its proportions. It ends up at 0.72
    // * 0.95 = 0.684 units, so an icon 2 units wide and 1 high gets a scale of 0.342. An icon
    // without extent keeps scale 1, which avoids a division by zero.
    const float longest = std::max(b.size().x, b.size().y);
    const float s = longest > 0 ? 0.72f * kButtonSize / longest : 1.0f;
    i->transform()->SetLocalScale({s, s, 1});
  }
  return o;
}

void SceneCreatorPalette::SetButtonLook(engine::SpriteRenderer* button, bool selected, bool sub) {
  CreatorCategory* cc = creatorCategory.get();
  // A null button is normal here: the callers pass the previously selected button, and there is
  // none before the first choice or after the row has been rebuilt.
  if (!button || !cc) return;
  if (sub) {
    // A look without a picture of its own keeps the present sprite and changes only the colour.
    if (auto s = selected ? cc->selectedSubCategoryImage : cc->defaultSubCategoryImage) button->SetSprite(s);
    button->SetColor(selected ? cc->selectedSubCategoryColor : cc->defaultSubCategoryColor);
  } else {
    if (auto s = selected ? cc->selectedCategoryImage : cc->defaultCategoryImage) button->SetSprite(s);
    button->SetColor(selected ? cc->selectedCategoryColor : cc->defaultCategoryColor);
  }
  button->SetDrawMode(engine::SpriteDrawMode::Sliced);
  // Set again after the sprite swap so that both looks fill the same square as the collider.
  button->SetSize({kButtonSize, kButtonSize});
}

void SceneCreatorPalette::BuildCategoryButtons() {
  categoryButtons_.clear();
  CreatorCategory* cc = creatorCategory.get();
  engine::Transform* parent = categoryTransform.get();
  if (!cc || !parent) return;
  // Buttons follow the order of the table, and the front one is the category that Init opens.
  for (const auto& c : cc->Categories) {
    engine::SceneObject* b =
        MakeButton("Category_" + ToString(c.name), parent, cc->defaultCategoryImage, c.categoryIcon, kButtonOrder);
    SetButtonLook(b->GetComponent<engine::SpriteRenderer>(), false, false);
    categoryButtons_.emplace_back(b, c.name);
  }
}

void SceneCreatorPalette::SetPositions() {
  // Under the play / build tab's row: one button per step down the column.
  const float top = HalfViewHeight();
  int i = 0;
  // The counter moves on only for buttons that still exist, so a destroyed one leaves no hole.
  // With a half height of 5, an offset of -1.3 and a gap of 1.2 the buttons sit at y 3.7, 2.5, 1.3
  // and so on.
  for (auto& [button, name] : categoryButtons_)
    if (engine::SceneObject* b = button.get())
      b->transform()->SetLocalPosition({0.6f, top + buttonOffset - gap * static_cast<float>(i++), -0.2f});
}

engine::Transform* SceneCreatorPalette::Tab(const char* name) const { return transform()->Find(name); }

// --- per frame ---------------------------------------------------------------------------

void SceneCreatorPalette::Slide() {
  // Worked out anew on each call, so the strip stays on the view's edge when the camera's size or
  // aspect changes.
  paletteHidePosition = HalfViewWidth();
  paletteShowPosition = paletteHidePosition - paletteWidth;
  const float vis = engine::Mathf::Clamp01(paletteVisibility);
  engine::Vector3 lp = transform()->localPosition();
  // Visibility 0 puts the strip at the hide position and 1 at the show position; halfway, with 8.9
  // and a width of 3, it stands at 7.4.
  lp.x = paletteHidePosition - paletteWidth * paletteVisibility;
  lp.y = 0;
  lp.z = 10;
  transform()->SetLocalPosition(lp);
  if (engine::Transform* arrow = Tab(kArrowButtonName)) {
    arrow->SetLocalPosition({kTabX, 0, -0.3f});
    // The arrow makes a half turn over the slide, so it points the other way once the strip is
    // out.
    arrow->SetLocalRotation(engine::Quaternion::Euler(0, 0, -180.0f * vis));
  }
  if (engine::Transform* toggle = Tab(kToggleButtonName)) toggle->SetLocalPosition({kTabX, HalfViewHeight() - 1, -0.3f});
  if (engine::Transform* c = categoryTransform.get()) {
    engine::Vector3 cp = c->localPosition();
    // The category column slides inside the strip as well, from x 1.6 when hidden to 0.1 when
    // shown. Its y and z stay as authored.
    cp.x = 1.6f - 1.5f * vis;
    c->SetLocalPosition(cp);
  }
  FitTouchArea();
}

// Sizes two kinds of area: the main collider always covers the strip alone, while the touch and
// interactee colliders follow the mode and state. It goes by IsShowing and not by the animated
// visibility, so the touch area changes at once, before the slide has finished.
void SceneCreatorPalette::FitTouchArea() {
  engine::BoxCollider2D* main = MainCollider();
  const float top = HalfViewHeight();
  if (main) {
    // The strip itself: what objects dragged over it measure against.
    main->SetSize({paletteWidth, 2 * top});
    // Collider offsets are centres. Half the width puts the left edge at palette x 0, where the
    // strip begins.
    main->SetOffset({paletteWidth / 2, 0});
  }
  const float tabLeft = kTabX - 0.7f, tabRight = kTabX + 0.7f;
  engine::Vector2 size, offset;
  if (IsShowing == State::Visible) {
    // From the left side of the tabs to the right end of the strip: with a width of 3 and tabs
    // reaching to -1.5, the area is 4.5 wide and centred at 0.75.
    size = {paletteWidth - tabLeft, 2 * top};
    offset = {(paletteWidth + tabLeft) / 2, 0};
  } else if (buildMode_) {
    // Both tabs: the play / build button and the arrow that brings it back.
    const float bottom = -0.7f, upper = top - 0.3f;
    // With a half height of 5 this runs from -0.7 to 4.7, so it is 5.4 high and centred at y 2.
    // That takes in the arrow at y 0 and the play / build button at y 4.
    size = {tabRight - tabLeft, upper - bottom};
    offset = {kTabX, (upper + bottom) / 2};
  } else {
    // A square of 1.4 around the play / build button, centred where Slide puts it. The rest of the
    // hidden strip takes no touches in play mode.
    size = {tabRight - tabLeft, 1.4f};
    offset = {kTabX, top - 1};
  }
  // What takes touches and drops; the strip's own extent stays as it is.
  for (engine::Collider2D* c : {TouchCollider(), InteracteeCollider()})
    if (auto* box = dynamic_cast<engine::BoxCollider2D*>(c); box && box != main) {
      box->SetSize(size);
      box->SetOffset(offset);
    }
}

void SceneCreatorPalette::IUpdate() {
  IObject::IUpdate();
  // The enum's number is itself the target visibility, so renumbering the states would move the
  // strip.
  const float target = static_cast<float>(static_cast<int>(IsShowing));
  // Covers a share of the remaining way each frame, so the slide starts fast and eases out. At 60
  // frames per second the share is 8 / 60, about 13 percent. The clamp makes a frame longer than
  // 0.125 seconds land on the target instead of shooting past it.
  paletteVisibility += (target - paletteVisibility) * engine::Mathf::Clamp01(kSlideRate * engine::Time::deltaTime());
  // The easing alone would only creep closer, so the last thousandth is skipped.
  if (std::abs(target - paletteVisibility) < 0.001f) paletteVisibility = target;
  Slide();
  if (CreatorContent* c = content.get()) c->IUpdate();
}

// --- showing and hiding ------------------------------------------------------------------

void SceneCreatorPalette::TogglePalette(State newState) {
  // Sets only the goal; the movement itself happens in IUpdate. PreviousToggleState is left alone,
  // which lets a drag hide the strip without counting as the child's choice.
  IsShowing = newState;
  if (engine::Transform* arrow = Tab(kArrowButtonName)) arrow->gameObject()->SetActive(buildMode_);
  FitTouchArea();
}

void SceneCreatorPalette::TogglePalette() {
  TogglePalette(IsShowing == State::Visible ? State::Hidden : State::Visible);
}

void SceneCreatorPalette::FlipCreatorPaletteState() {
  TogglePalette();
  // Remembered as the child's own choice, which ReturnAfterDrag goes by.
  PreviousToggleState = IsShowing;
  PlaySound(IsShowing == State::Visible ? paletteShowAudio : paletteHideAudio);
}

void SceneCreatorPalette::MakeRoomForDrag() {
  if (IsShowing == State::Visible) TogglePalette(State::Hidden);
}

void SceneCreatorPalette::ReturnAfterDrag() {
  // A strip that the child had closed stays closed after a drag; only one that was open comes
  // back.
  if (PreviousToggleState == State::Visible) TogglePalette(State::Visible);
}

void SceneCreatorPalette::PlaySound(const std::string& soundId) const {
  if (SoundManager* s = SoundManager::Instance()) s->PlayOneShot(soundId, 1.0f);
}

void SceneCreatorPalette::TogglePaletteButton() {
  Core::InteractiveSystem* room = ISystem();
  if (!room) {
    engine::Log::Warning(GetName() + ": no room to switch between play and build mode");
    return;
  }
  room->ToggleSystemHandler();
  // Read back after the switch, so the palette follows the mode the room really ended up in.
  const bool build = room->systemHandlerMode == Core::SystemHandlerMode::Creator;
  OnModeChanged(build);
  PlaySound(build ? creatorModeToggleAudio : playModeToggleAudio);
}

// Brings the strip, the tab picture and the music in line with the mode. Calling it again with the
// same mode is allowed: strip and picture are set once more, but the music is not restarted.
void SceneCreatorPalette::OnModeChanged(bool buildMode) {
  const bool changed = buildMode != buildMode_;
  // Has to be set before TogglePalette, which reads it for the arrow and for the size of the touch
  // area.
  buildMode_ = buildMode;
  TogglePalette(buildMode ? State::Visible : State::Hidden);
  PreviousToggleState = IsShowing;
  if (engine::Transform* toggle = Tab(kToggleButtonName))
    if (auto* r = toggle->gameObject()->GetComponent<engine::SpriteRenderer>())
      if (auto s = buildMode ? toggleImageOnHide : toggleImageOnShow) r->SetSprite(s);
  if (!changed) return;
  if (SoundManager* s = SoundManager::Instance()) {
    if (buildMode) {
      if (auto clip = s->GetAudioClip(createModeAudio)) s->ChangeBgAudio(clip, 0.325f);
    } else {
      s->ResetSceneAudioToDefault(0.325f);
    }
  }
}

// --- categories --------------------------------------------------------------------------

void SceneCreatorPalette::LoadSubCategory(CategoryName type) {
  if (type == currentCategory) return;
  CreatorCategory* cc = creatorCategory.get();
  CreatorCategory::Category* category = cc ? cc->GetCategory(type) : nullptr;
  if (!category) return;
  PlaySound(categoryClickAudio);
  SetButtonLook(previousCategoryImage.get(), false, false);
  for (auto& [button, name] : categoryButtons_)
    if (name == type && button) {
      previousCategoryImage = button->GetComponent<engine::SpriteRenderer>();
      SetButtonLook(previousCategoryImage.get(), true, false);
    }
  for (auto& [button, name] : subCategoryButtons_)
    if (engine::SceneObject* b = button.get()) engine::Destroy(b);
  subCategoryButtons_.clear();
  previousSubCategoryImage = nullptr;
  // Without this reset ToggleCategory would take a sub-category equal to the old one for already
  // open and return early, leaving its new button unmarked.
  currentSubCategory = subCategoryName::None;
  engine::SpriteRenderer* remembered = nullptr;
  int i = 0;
  for (const auto& sub : category->subCategory) {
    // Clothes are the character palette's; the build palette never offers them.
    if (sub.name == subCategoryName::Cloth) continue;
    engine::SceneObject* b = MakeButton("SubCategory_" + ToString(sub.name), scrollContent.get(),
                                        cc->defaultSubCategoryImage, sub.categoryIcon, kButtonOrder + 2);
    // The counter moves on only for buttons that are made, so the skipped one leaves no gap. The
    // defaults give x 1.9, 2.95, 4.0 and so on.
    b->transform()->SetLocalPosition({subCategoryStartX + subCategoryStep * static_cast<float>(i++), 0, -0.2f});
    auto* r = b->GetComponent<engine::SpriteRenderer>();
    SetButtonLook(r, false, true);
    subCategoryButtons_.emplace_back(b, sub.name);
    engine::Log::Info("Build palette sub-category " + ToString(sub.name));
    if (sub.name == category->lastLoadedSubcategory) remembered = r;
  }
  if (!remembered && !subCategoryButtons_.empty()) {
    // The remembered one is not offered: the first opens instead.
    category->lastLoadedSubcategory = subCategoryButtons_.front().second;
    remembered = subCategoryButtons_.front().first->GetComponent<engine::SpriteRenderer>();
  }
  // Passes false because the category click has already sounded for this tap.
  ToggleCategory(remembered, category, category->lastLoadedSubcategory, false);
  currentCategory = type;
}

// Opens one sub-category: swaps the marked button, fills the grid and reports the choice. The open
// one is ignored, so tapping it again neither reloads the grid nor sends a second event.
void SceneCreatorPalette::ToggleCategory(engine::SpriteRenderer* button, CreatorCategory::Category* category,
                                         subCategoryName sub, bool playAudioOnTap) {
  if (sub == currentSubCategory || !category) return;
  if (playAudioOnTap) PlaySound(subCategoryClickAudio);
  // Kept on the category itself, so that LoadSubCategory finds it when the child comes back to
  // this category.
  category->lastLoadedSubcategory = sub;
  SetButtonLook(previousSubCategoryImage.get(), false, true);
  SetButtonLook(button, true, true);
  previousSubCategoryImage = button;
  if (CreatorContent* c = content.get(); c && sceneCreatorDataBase) c->SetWrappers(sceneCreatorDataBase->GetWrappers(sub), sub);
  currentSubCategory = sub;
  AnalyticsManager::Builder("SceneCreatorUI").Add(ParameterName::CategoryName, ToString(sub)).Send();
}

void SceneCreatorPalette::LoadThemes(CategoryName type) {
  if (type == currentCategory) return;
  CreatorCategory* cc = creatorCategory.get();
  if (!cc) return;
  // The theme is looked up first: with none for this town the strip stays
  // as it was instead of losing its buttons.
  // A town's theme, else (town 0, or a town no theme is named after) the world's.
  CreatorCategory::Themes* theme = nullptr;
  if (currTownName != TownNames::Corvel)
    for (auto& t : cc->themes)
      if (ThemeName(t.name) == ToString(currTownName)) theme = &t;
  // The world's theme is looked up by name as well, and GetTheme logs an error when there is none.
  if (!theme) theme = cc->GetTheme(ToString(islandName));
  if (!theme) return;
  PlaySound(categoryClickAudio);
  SetButtonLook(previousCategoryImage.get(), false, false);
  for (auto& [button, name] : categoryButtons_)
    if (name == type && button) {
      previousCategoryImage = button->GetComponent<engine::SpriteRenderer>();
      SetButtonLook(previousCategoryImage.get(), true, false);
    }
  for (auto& [button, name] : subCategoryButtons_)
    if (engine::SceneObject* b = button.get()) engine::Destroy(b);
  subCategoryButtons_.clear();
  previousSubCategoryImage = nullptr;
  currentSubCategory = subCategoryName::None;
  currentCategory = type;
  engine::SceneObject* b = MakeButton("Theme_" + ThemeName(theme->name), scrollContent.get(),
                                      themeButtonImage ? themeButtonImage : cc->selectedSubCategoryImage,
                                      theme->categoryIcon, kButtonOrder + 2);
  b->transform()->SetLocalPosition({subCategoryStartX, 0, -0.2f});
  // Stored with None because a theme has no sub-category; OnTap skips such an entry, so tapping
  // the theme button does nothing more.
  subCategoryButtons_.emplace_back(b, subCategoryName::None);
  if (CreatorContent* c = content.get(); c && sceneCreatorDataBase)
    c->SetWrappers(sceneCreatorDataBase->GetThemedWrappers(*theme), subCategoryName::None);
}

// --- analytics ---------------------------------------------------------------------------

void SceneCreatorPalette::SendAnalyticsEvents(const std::string& eventName) {
  // Depends on the sub-category open at the time of the call, so it has to run before another one
  // is opened.
  const char* parameter = SpawnParameter(currentSubCategory);
  if (!parameter) return;
  std::string name = Core::IEntity::ChangeObjectName(eventName);
  Core::InteractiveSystem* room = ISystem();
  // Any other town mode, or no room at all, counts as CR, which gives the event name
  // CR_ObjectSpawned.
  const std::string prefix = room && room->townMode == "PR" ? "PR" : "CR";
  AnalyticsManager::Builder(prefix + "_ObjectSpawned").Add(parameter, name).Send();
}

// --- the finger --------------------------------------------------------------------------

engine::SceneObject* SceneCreatorPalette::ButtonAt(engine::Vector2 p) const {
  auto hit = [&](engine::SceneObject* o) {
    if (!o || !o->activeInHierarchy()) return false;
    auto* c = o->GetComponent<engine::BoxCollider2D>();
    return c && c->OverlapPoint(p);
  };
  for (const char* tab : {kToggleButtonName, kArrowButtonName})
    if (engine::Transform* t = Tab(tab); t && hit(t->gameObject())) return t->gameObject();
  // The tabs stay reachable while the strip is hidden; the buttons on the strip do not, even while
  // it is still sliding out.
  if (IsShowing != State::Visible) return nullptr;
  for (auto& [button, name] : categoryButtons_)
    if (hit(button.get())) return button.get();
  for (auto& [button, name] : subCategoryButtons_)
    if (hit(button.get())) return button.get();
  return nullptr;
}

Core::IObject* SceneCreatorPalette::OnPointerDown(engine::Vector2 p, int pointerId) {
  // The palette claims a press on a button itself, so it does not reach the content as the start
  // of a pull.
  if (ButtonAt(p)) return this;
  if (IsShowing != State::Visible) return nullptr;
  if (CreatorContent* c = content.get()) return c->OnPointerDown(p, pointerId);
  return this;
}

// Unlike a press, a drag is passed on without asking whether the strip is showing, so a pull goes
// on after MakeRoomForDrag has hidden it. OnPointerUp does the same.
Core::IObject* SceneCreatorPalette::OnPointerDrag(engine::Vector2 p, int pointerId) {
  CreatorContent* c = content.get();
  return c ? c->OnPointerDrag(p, pointerId) : nullptr;
}

Core::IObject* SceneCreatorPalette::OnPointerUp(engine::Vector2 p, int pointerId) {
  CreatorContent* c = content.get();
  return c ? c->OnPointerUp(p, pointerId) : nullptr;
}

// Handles a finished tap: tabs first, then categories, then the row, and the item grid if no
// button was hit. True means the palette used the tap.
bool SceneCreatorPalette::OnTap(engine::Vector2 p, int pointerId) {
  engine::SceneObject* button = ButtonAt(p);
  if (button) {
    const std::string& name = button->GetName();
    if (name == kToggleButtonName) {
      TogglePaletteButton();
    } else if (name == kArrowButtonName) {
      FlipCreatorPaletteState();
    } else {
      for (auto& [b, category] : categoryButtons_)
        if (b.get() == button) {
          if (category == CategoryName::Theme) LoadThemes(category);
          else LoadSubCategory(category);
          // Returns at once, since opening a category has just destroyed and rebuilt the row that
          // the code below would search.
          return true;
        }
      CreatorCategory::Category* category = creatorCategory ? creatorCategory->GetCategory(currentCategory) : nullptr;
      for (auto& [b, sub] : subCategoryButtons_)
        if (b.get() == button && sub != subCategoryName::None)
          ToggleCategory(button->GetComponent<engine::SpriteRenderer>(), category, sub, true);
    }
    return true;
  }
  // With the strip hidden, a tap beside the tabs is not the palette's. With it showing, the tap is
  // used up even where no item was hit.
  if (IsShowing != State::Visible) return false;
  if (CreatorContent* c = content.get())
    if (Core::IObject* made = c->OnTap(p, pointerId)) SendAnalyticsEvents(made->GetName());
  return true;
}

void SceneCreatorPalette::SerializeFields(engine::Fields& f) {
  // The quoted keys must match the authored data and need not match the member names: paletteData,
  // for instance, fills paletteDataGuids. The sound names are not listed here and keep the values
  // from the header.
  IObject::SerializeFields(f);
  f("paletteData", paletteDataGuids);
  f("creatorCategory", creatorCategoryGuid);
  f.ref("content", content);
  f.ref("defaultContent", defaultContent);
  f.ref("colorContent", colorContent);
  f("paletteWidth", paletteWidth);
  f.ref("categoryTransform", categoryTransform);
  f.ref("scrollContent", scrollContent);
  f.asset("wallBrush", wallBrush);
  f.asset("floorTile", floorTile);
  f.asset("colorBrush", colorBrush);
  f.asset("warning", warning);
  f.asset("toggleImageOnShow", toggleImageOnShow);
  f.asset("toggleImageOnHide", toggleImageOnHide);
  f.asset("themeButtonImage", themeButtonImage);
  f("gap", gap);
  f("buttonOffset", buttonOffset);
}

}  // namespace Game::Creators
