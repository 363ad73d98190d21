// The scene configuration: keys written once, enumerations by value name,
// lenient flags, parameter lists, and the character creator's configuration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "app/GameRegistration.h"
#include "foundation/config/JsonParameter.h"
#include "foundation/config/PP_JSONHelper.h"
#include "foundation/config/TownType.h"
#include "creators/character/CharacterCreatorInteractiveSystem.h"
#include "engine/core/SceneObject.h"

using Game::EntityType;
using Game::IslandNames;
using Game::JsonParameter;
using Game::PP_JSONHelper;
using Game::SceneType;
using Game::TownNames;
using nlohmann::json;

namespace {

// Starts from a null value, which the first setter has to turn into an object. Setting a key again
// replaces its value, so "sceneId" ends as the second room and the size stays 1.
TEST(SceneConfig, SettersLeaveEachKeyOnceWithTheLastValue) {
  json config;  // null, as the first load after the splash has none
  PP_JSONHelper::SetSceneIDName(config, "premade_rooms/Clinic");
  PP_JSONHelper::SetSceneIDName(config, "premade_rooms/PetClinic");
  ASSERT_TRUE(config.is_object());
  EXPECT_EQ(config.size(), 1u);
  EXPECT_EQ(config["sceneId"], "premade_rooms/PetClinic");

  // This key is set again as the last call of the group, with other keys written in between, and
  // SCENE_SELECTION must be what remains.
  PP_JSONHelper::SetNextSceneType(config, SceneType::GAME_SCENE);
  PP_JSONHelper::SetWorldName(config, IslandNames::Clinic);
  PP_JSONHelper::SetTownName(config, TownNames::Hospital);
  // Unlike the enumerations around it, the slot is not stored under its value name: PremadeTown
  // becomes the folder prefix "premade_rooms/".
  PP_JSONHelper::SetSlotID(config, Game::TownType::PremadeTown);
  PP_JSONHelper::SetBundleName(config, "hospital");
  PP_JSONHelper::SetEntityPath(config, "ObjectCreator/Shirt/Shirt_0");
  PP_JSONHelper::SetEntityCreatorType(config, EntityType::Shirt);
  PP_JSONHelper::SetNextSceneType(config, SceneType::SCENE_SELECTION);
  // Compares the whole object, so a stray extra key fails as well as a wrong value. The order of
  // the keys does not matter.
  EXPECT_EQ(config, json::parse(R"({
      "sceneId": "premade_rooms/PetClinic", "nextSceneType": "SCENE_SELECTION", "worldName": "Clinic",
      "townName": "Hospital", "slotID": "premade_rooms/", "bundleName": "hospital",
      "entityPath": "ObjectCreator/Shirt/Shirt_0", "entityType": "Shirt"})"));

  // Reads back through the getters what the setters wrote, so the two sides must agree on key and
  // spelling. The text getters return optionals; an empty one compares unequal to the text and
  // fails without throwing.
  EXPECT_EQ(PP_JSONHelper::GetSceneIDName(config), "premade_rooms/PetClinic");
  EXPECT_EQ(PP_JSONHelper::GetSlotID(config), "premade_rooms/");
  EXPECT_EQ(PP_JSONHelper::GetBundleName(config), "hospital");
  EXPECT_EQ(PP_JSONHelper::GetObjectPath(config), "ObjectCreator/Shirt/Shirt_0");
  EXPECT_EQ(PP_JSONHelper::GetNextSceneType(config), SceneType::SCENE_SELECTION);
  EXPECT_EQ(PP_JSONHelper::GetWorldName(config), IslandNames::Clinic);
  EXPECT_EQ(PP_JSONHelper::GetTownName(config), TownNames::Hospital);
  EXPECT_EQ(PP_JSONHelper::GetEntityCreatorType(config), EntityType::Shirt);
}

TEST(SceneConfig, TextGettersGiveNoneWhenMissing) {
  // Const, so a getter must look a key up without adding it, as operator[] on a changeable JSON
  // value would.
  const json config = json::object();
  EXPECT_FALSE(PP_JSONHelper::GetSceneIDName(config).has_value());
  EXPECT_FALSE(PP_JSONHelper::GetSlotID(config).has_value());
  EXPECT_FALSE(PP_JSONHelper::GetBundleName(config).has_value());
  EXPECT_FALSE(PP_JSONHelper::GetObjectPath(json(nullptr)).has_value());
  // A key that is present but holds null counts as missing.
  EXPECT_FALSE(PP_JSONHelper::GetSceneIDName(json{{"sceneId", nullptr}}).has_value());
}

// Names must match exactly, case included: "Clinic" gives 9, while "clinic" and the text "9" give
// the fallback. That fallback is -1 for worlds and entity types but 0 for towns and scene types,
// so a 0 there does not tell a known name from an unknown one.
TEST(SceneConfig, EnumerationsReadBackByExactValueNameWithTheirFallbacks) {
  struct Case {
    const char* key;
    json value;  // null: the key is missing
    int expected;
  };
  const Case cases[] = {
      {"worldName", "Clinic", 9},
      {"worldName", "clinic", -1},
      {"worldName", "FourthFloor", 25},
      {"worldName", "9", -1},
      {"worldName", nullptr, -1},
      {"townName", nullptr, 0},
      {"townName", "Blank", 3},
      {"townName", "Nowhere", 0},
      {"nextSceneType", "INTRO_SCENE", 0},
      {"nextSceneType", "PRE_SCENE_SELECTION", 0},
      {"nextSceneType", "GAME_SCENE", 1},
      {"nextSceneType", "CHARACTER_CREATOR", 5},
      {"nextSceneType", "OBJECT_CREATOR", 6},
      {"nextSceneType", "game_scene", 0},
      {"nextSceneType", nullptr, 0},
      {"entityType", nullptr, -1},
      {"entityType", "Hat", 0},
      {"entityType", "Jewellery", 2},
      {"entityType", "None", -1},
      {"entityType", "shirt", -1},
  };
  for (const Case& c : cases) {
    json config = json::object();
    // A null row leaves the key out altogether instead of storing a null under it.
    if (!c.value.is_null()) config[c.key] = c.value;
    const std::string key = c.key;
    // The row's key picks the one getter that is called. A new key in the table needs its own line
    // below; without it the result stays 0 and a row expecting 0 would pass untested.
    int got = 0;
    if (key == "worldName") got = static_cast<int>(PP_JSONHelper::GetWorldName(config));
    if (key == "townName") got = static_cast<int>(PP_JSONHelper::GetTownName(config));
    if (key == "nextSceneType") got = static_cast<int>(PP_JSONHelper::GetNextSceneType(config));
    if (key == "entityType") got = static_cast<int>(PP_JSONHelper::GetEntityCreatorType(config));
    EXPECT_EQ(got, c.expected) << c.key << " = " << c.value.dump();
  }
}

// Numbers count as true whatever their value, even 0. Text is true unless it is empty or spells
// "false" in either of the cases listed, so "yes" is true and "False" is not. Null, arrays and
// objects are false.
TEST(SceneConfig, FlagsReadLeniently) {
  struct Case {
    json value;
    bool expected;
  };
  const Case cases[] = {
      {true, true},      {false, false},    {1, true},        {0, true},         {2.5, true},
      {"true", true},    {"TRUE", true},    {"False", false}, {"false", false},  {"yes", true},
      {"", false},       {nullptr, false},  {json::array(), false}, {json::object(), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PP_JSONHelper::IsTrue(json{{"createMode", c.value}}, "createMode"), c.expected) << c.value.dump();
  // A missing key and a configuration that is itself null both read as false, so callers need not
  // check for either first.
  EXPECT_FALSE(PP_JSONHelper::IsTrue(json::object(), "playMode"));
  EXPECT_FALSE(PP_JSONHelper::IsTrue(json(nullptr), "playMode"));
}

TEST(SceneConfig, GenerateJsonWritesPairsAsTextInOrder) {
  // An empty list gives an empty object, not null, and the same holds when a null value is passed
  // in to be filled.
  EXPECT_EQ(JsonParameter::GenerateJSON({}), json::object());
  json none;
  EXPECT_EQ(JsonParameter::GenerateJSON({}, none), json::object());

  // The pairs are added to what is already there, so "playMode" keeps its boolean. They are
  // applied in order, so the second "sceneId" wins, and "1" stays text and is not turned into a
  // number.
  json config = {{"playMode", true}};
  JsonParameter::GenerateJSON({{"sceneId", "premade_rooms/Clinic"}, {"createMode", "1"}, {"sceneId", "custom_rooms/7"}},
                              config);
  EXPECT_EQ(config, json::parse(R"({"playMode": true, "sceneId": "custom_rooms/7", "createMode": "1"})"));

  // Authored lists read and write as {"Key", "Value"} pairs.
  auto list = json::parse(R"([{"Key": "slotID", "Value": "custom_rooms/"}])").get<std::vector<JsonParameter>>();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].Key, "slotID");
  // Writing the list back gives the text it came from, so both directions use the same capitalised
  // key names.
  EXPECT_EQ(json(list), json::parse(R"([{"Key": "slotID", "Value": "custom_rooms/"}])"));
}

TEST(SceneConfig, TheCharacterCreatorIsOpenedWithItsOwnConfiguration) {
  using Game::CharacterCreatorInteractiveSystem;
  EXPECT_EQ(CharacterCreatorInteractiveSystem::MakeConfig(), json::parse(R"({
      "sceneId": "CharacterCreator", "nextSceneType": "CHARACTER_CREATOR", "CharacterCreator": true})"));
  // Asking for new-borns only adds its flag without changing the scene type that opens the
  // creator.
  const json newBorn = CharacterCreatorInteractiveSystem::MakeConfig(true);
  EXPECT_TRUE(PP_JSONHelper::IsTrue(newBorn, "NewBornOnly"));
  EXPECT_EQ(PP_JSONHelper::GetNextSceneType(newBorn), SceneType::CHARACTER_CREATOR);
}

// Empty on purpose: it gives the test below the engine set-up, which the plain JSON tests above do
// without.
class CreatorScene : public EngineTest {};

TEST_F(CreatorScene, TheCreatorRootReadsItsConfigurationWhenItLoads) {
  using Game::CharacterCreatorInteractiveSystem;
  game::RegisterGameComponents();
  auto* root = engine::SceneObject::Create("CharacterCreator")->AddComponent<CharacterCreatorInteractiveSystem>();
  // Loading is a routine that runs over frames, so the handle is kept to tell when it has
  // finished. The fields checked below are read only after that.
  auto load = root->StartCoroutine(root->OnSceneLoaded(CharacterCreatorInteractiveSystem::MakeConfig(true)));
  // Stops as soon as the load is done, and after ten frames at most, so a load that never ends
  // fails the next check instead of hanging the test.
  for (int i = 0; i < 10 && load.IsRunning(); ++i) testing_support::StepFrames(1);
  EXPECT_FALSE(load.IsRunning());
  EXPECT_TRUE(root->newBornOnly);
  EXPECT_EQ(root->sceneId, "CharacterCreator");
  EXPECT_STREQ(root->TypeName(), "CharacterCreatorInteractiveSystem");
}

}  // namespace
