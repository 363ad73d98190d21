// A child makes an animal: in an empty human slot the kinds offer the animal,
// its ears and tail are chosen from their categories, trousers and then a
// skirt go on, and back saves an animal the palette's creator tab offers in
// the IceCreamShop (where the town's own bunny stands). Dragged in, it wears
// the ears, tail and skirt it was given, and still does after a restart.
// Also the new-born animal's kind, chosen the same way, saves its ears and
// body and becomes the new-born bunny in the room.
#include <gtest/gtest.h>

#include <algorithm>

#include "CreatorFixture.h"
#include "PaletteDrag.h"
#include "characters/CharacterBehaviour.h"
#include "characters/NewBornCharacter.h"
#include "characters/palette/CharacterDatabase.h"
#include "characters/palette/CharacterPalette.h"
#include "creators/character/AnimalMannequin.h"
#include "creators/character/AnimalNewBornMannequin.h"
#include "creators/play/GameSystemHandler.h"
#include "engine/render/Sprite.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using Game::CharacterMannequin;

constexpr const char* kSlot = "CustomCharacters/SLOT_0";
// The kinds grid: adult, toddler, pet, new-born, animal, new-born animal.
constexpr const char* kAnimalKind = "KindCell_4";
constexpr const char* kAnimalNewBornKind = "KindCell_5";
// The town's own bunny in the IceCreamShop.
constexpr const char* kBunny = "142d3816dd7eeb1b044ceb62fd8ba228";

class AnimalCreatorTest : public CreatorTest {
 protected:
  Game::CharacterPalette* Palette() const { return Room()->Handler<Game::GameSystemHandler>()->palette.get(); }
  template <class T>
  T* Figure() const {
    return Editor() ? dynamic_cast<T*>(Editor()->character.get()) : nullptr;
  }
  // The kind cell of an empty slot, as the child finds it.
  void PickKind(const char* cell) {
    TapSlot(0);
    Tap("KindEntry");
    ASSERT_TRUE(RunUntil([cell] { return engine::ScriptRunner::FindActive(cell) != nullptr; }, 5));
    Tap(cell);
  }
  // The column scrolls: the child pulls it until the category is on screen.
  void Reveal(const std::string& name) {
    const float h = static_cast<float>(engine::Screen::height());
    for (int i = 0; i < 8; ++i) {
      engine::SceneObject* o = engine::ScriptRunner::FindActive(name);
      ASSERT_NE(o, nullptr) << name;
      auto* rt = dynamic_cast<engine::RectTransform*>(o->transform());
      ASSERT_NE(rt, nullptr);
      const engine::Rect r = rt->worldRect();
      if (r.y >= 0 && r.y + r.height <= h) return;
      const float x = r.x + r.width / 2, dy = r.y < 0 ? 0.4f * h : -0.4f * h;
      Run(json::array({{{"drag", {{x, 0.3f * h}, {x, 0.3f * h + dy}}}, {"seconds", 0.4}}}));
      Seconds(0.6);
    }
    ADD_FAILURE() << name << " never came on screen";
  }
  // A category of the column, then one of its items.
  void Choose(Game::ItemCategoryType category, int item) {
    const std::string name = "Category_" + std::to_string(static_cast<int>(category));
    Reveal(name);
    Tap(name);
    const std::string cell = "ItemCell_" + std::to_string(item);
    ASSERT_TRUE(RunUntil([&cell] { return engine::ScriptRunner::FindActive(cell) != nullptr; }, 5)) << cell;
    Tap(cell);
  }
  static std::shared_ptr<engine::Sprite> Shown(const std::vector<engine::Ref<engine::SpriteRenderer>>& rs) {
    return rs.empty() || !rs.front() ? nullptr : rs.front()->sprite();
  }
  // The IceCreamShop stands on a building slot the child fills from the town
  // map's selector; the road here starts in the room.
  void OpenShop() {
    Game::GameManager::LoadScene("IceCreamShop", {{"sceneId", "premade_rooms/IceCreamShop"},
                                                  {"slotID", "premade_rooms/"},
                                                  {"playMode", true},
                                                  {"onlyPlayScene", false},
                                                  {"nextSceneType", "GAME_SCENE"}});
    ASSERT_TRUE(WaitScene("IceCreamShop"));
    Seconds(1);
  }
  // Ears, tail, horn and skirt of an animal in the room are the ones the creator gave.
  void ExpectLook(Game::CharacterBehaviour* who, const std::string& ear, const std::string& tail,
                  const std::string& skirt) {
    ASSERT_NE(who, nullptr);
    EXPECT_EQ(who->characterType, Game::CharacterType::AnimalAdult);
    ASSERT_TRUE(who->skinData.earHandler && who->skinData.tailHandler);
    for (const auto& r : who->skinData.earHandler->renderers) {
      ASSERT_TRUE(r);
      EXPECT_EQ(r->sprite(), CharacterMannequin::GetSprite(ear));
    }
    EXPECT_EQ(Shown(who->skinData.tailHandler->renderers), CharacterMannequin::GetSprite(tail));
    ASSERT_TRUE(who->skinData.hornHandler);
    EXPECT_EQ(Shown(who->skinData.hornHandler->renderers), nullptr) << "no horn was chosen, unlike the bunny's";
    const auto& parts = who->wearablesData.bodyWearHandler.renderers;
    ASSERT_TRUE(parts.drape && parts.rightUpperLeg);
    EXPECT_EQ(parts.drape->sprite(), CharacterMannequin::GetSprite(skirt));
    EXPECT_EQ(parts.rightUpperLeg->sprite(), nullptr) << "the skirt took the trousers off";
  }
};

TEST_F(AnimalCreatorTest, AnAnimalMadeInTheCreatorKeepsItsEarsTailAndSkirtInTheIceCreamShop) {
  using T = Game::ItemCategoryType;
  VersionResetDone();
  BootToTownMap();
  OpenCreator();
  PickKind(kAnimalKind);
  auto* animal = Figure<Game::AnimalMannequin>();
  ASSERT_NE(animal, nullptr);
  EXPECT_EQ(animal->CustomizedGuid(), kSlot) << "the same slot, another kind";
  Choose(T::Ear, 1);
  Choose(T::Tail, 1);
  ASSERT_FALSE(animal->earGuid.empty());
  ASSERT_FALSE(animal->tailGuid.empty());
  EXPECT_EQ(CharacterMannequin::SpriteOf(animal->rEarSwitchable), CharacterMannequin::GetSprite(animal->earGuid));
  // Trousers, then a skirt: the skirt takes the legs and lower body off.
  Choose(T::Pant, 1);
  EXPECT_NE(CharacterMannequin::SpriteOf(animal->rLegSwitchable), nullptr);
  EXPECT_EQ(animal->BodyWearCustomizedData().value("Drape", ""), "none");
  Choose(T::Drapery, 0);
  const std::string skirt = animal->BodyWearCustomizedData().value("Drape", "");
  ASSERT_NE(CharacterMannequin::SpriteOf(animal->drapeSwitchable), nullptr);
  const std::string ear = animal->earGuid, tail = animal->tailGuid;
  BackToLists();

  ASSERT_TRUE(Exists(kSlot));
  const json slot = ReadJson(kSlot);
  EXPECT_EQ(slot["skin"]["earHandler"]["ear"], ear);
  EXPECT_EQ(slot["skin"]["tailHandler"]["tail"], tail);
  const json wear = ReadJson(slot["wearables"]["bodyWear"].value("guid", ""));
  for (const char* key : {"RLeg", "LLeg", "Lower"}) EXPECT_EQ(wear.value(key, ""), "none") << key;
  EXPECT_EQ(wear.value("Drape", ""), skirt);

  // To the IceCreamShop: its bunny stands there, and the creator tab offers the new animal.
  Back();
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  OpenShop();
  auto* bunny = dynamic_cast<Game::CharacterBehaviour*>(Placed(kBunny));
  ASSERT_NE(bunny, nullptr) << "the town's bunny";
  EXPECT_EQ(bunny->characterType, Game::CharacterType::AnimalAdult);
  EXPECT_NE(Shown(bunny->skinData.tailHandler->renderers), nullptr);
  EXPECT_NE(Shown(bunny->skinData.earHandler->renderers), nullptr);
  ASSERT_TRUE(bunny->skinData.hornHandler);
  EXPECT_NE(Shown(bunny->skinData.hornHandler->renderers), nullptr);
  TapObject("ToggleButton");
  Seconds(1);
  TapObject("Category_creator");
  Seconds(0.5);
  const auto tab = Palette()->database.GetTab(Game::CharacterDatabase::Creator).characters;
  EXPECT_NE(std::find(tab.begin(), tab.end(), kSlot), tab.end());
  ASSERT_NE(testing_support::DragOutOfPalette(Room(), Palette(), kSlot, engine::Vector3{-2, -1.5f, 0}), nullptr);
  Seconds(1.5);
  ExpectLook(dynamic_cast<Game::CharacterBehaviour*>(Placed(kSlot)), ear, tail, skirt);

  // Leave, quit, come back: the animal is still there as it was.
  Back();
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  Restart();
  OpenShop();
  ExpectLook(dynamic_cast<Game::CharacterBehaviour*>(Placed(kSlot)), ear, tail, skirt);
  bunny = dynamic_cast<Game::CharacterBehaviour*>(Placed(kBunny));
  ASSERT_NE(bunny, nullptr);
  EXPECT_NE(Shown(bunny->skinData.hornHandler->renderers), nullptr) << "the bunny keeps its horn";
  EXPECT_NE(Shown(bunny->skinData.tailHandler->renderers), nullptr);
}

TEST_F(AnimalCreatorTest, ANewBornAnimalKindSavesItsEarsAndBody) {
  using T = Game::ItemCategoryType;
  VersionResetDone();
  BootToTownMap();
  OpenCreator();
  PickKind(kAnimalNewBornKind);
  auto* baby = Figure<Game::AnimalNewBornMannequin>();
  ASSERT_NE(baby, nullptr);
  Choose(T::Ear, 2);
  Choose(T::NewBornBody, 1);
  const std::string ear = baby->earGuid, body = baby->bodyGuid;
  ASSERT_FALSE(ear.empty());
  ASSERT_FALSE(body.empty());
  EXPECT_EQ(CharacterMannequin::SpriteOf(baby->lEarSwitchable), CharacterMannequin::SpriteOf(baby->rEarSwitchable));
  BackToLists();
  const json slot = ReadJson(kSlot);
  EXPECT_EQ(slot["skin"]["earHandler"]["ear"], ear);
  EXPECT_EQ(slot["skin"]["bodyHandler"]["body"], body);
  EXPECT_FALSE(slot["skin"].contains("tailHandler"));
  EXPECT_FALSE(slot.contains("CharacterName"));

  // In a room it is the new-born bunny wearing those ears and that body.
  Back();
  ASSERT_TRUE(WaitScene("LevelSelectionScene"));
  OpenShop();
  TapObject("ToggleButton");
  Seconds(1);
  TapObject("Category_creator");
  Seconds(0.5);
  ASSERT_NE(testing_support::DragOutOfPalette(Room(), Palette(), kSlot, engine::Vector3{-2, -1.5f, 0}), nullptr);
  Seconds(1.5);
  auto* inRoom = dynamic_cast<Game::NewBornCharacter*>(Placed(kSlot));
  ASSERT_NE(inRoom, nullptr);
  EXPECT_EQ(inRoom->characterType, Game::CharacterType::AnimalNewBorn);
  ASSERT_TRUE(inRoom->skinData.earHandler && inRoom->skinData.bodyHandler);
  for (const auto& r : inRoom->skinData.earHandler->renderers) EXPECT_EQ(r->sprite(), CharacterMannequin::GetSprite(ear));
  EXPECT_EQ(Shown(inRoom->skinData.bodyHandler->renderers), CharacterMannequin::GetSprite(body));
}

}  // namespace
