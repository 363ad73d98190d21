// User-made assets: records saved with their template's GUID, reloaded as live
// copies by path, mannequins by their own template, and every way a record can
// fail to give an object.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ContentFixture.h"
#include "foundation/assets/AssetLoader.h"
#include "foundation/assets/CustomAssetManager.h"
#include "foundation/storage/StorageManager.h"
#include "creators/character/CharacterCreatorRegistration.h"
#include "creators/character/CharacterMannequin.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/FileUtil.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace fs = std::filesystem;
using Game::AssetLoader;
using Game::CustomAssetManager;
using Game::StorageManager;
using nlohmann::json;

namespace {

// Saves customised objects as JSON records and loads them back, checking both the copies that come
// out and the cases that give none. SetUp writes one bundle with three templates, then starts the
// loader and after it the manager, so the static load and save calls have something to work with.
// A save merges the component's GUID and its node into one file named by its path. A load by that
// path finds the template named in PrefabGuid, builds a copy and passes it the path and the
// record; the mannequin load follows MannequinGuid in the same record instead.
const std::string kCharacter = "11111111111111111111111111111111";
const std::string kMannequin = "22222222222222222222222222222222";
const std::string kPlainThing = "33333333333333333333333333333333";

// Stands in for a custom character: wear and skin in its record.
class CustomTestCharacter : public engine::Component, public Game::ICustomizable {
  ENGINE_COMPONENT(CustomTestCharacter)
 public:
  // Path of the record. It stays empty until GetCustomizableData first makes one up or a load
  // hands one over.
  std::string customizedGuid;
  json wearables = json::object();
  json skin = json::object();
  // Counts restores, so a test can tell data applied once from data applied twice.
  int restored = 0;

  Game::CustomizableData GetCustomizableData() override {
    // The path is made up once and then kept, so a second save goes to the same record. The
    // instance id keeps two unsaved characters from sharing one.
    if (customizedGuid.empty()) customizedGuid = "CharacterBehaviour/" + std::to_string(GetInstanceID()) + "-guid";
    Game::CustomizableData d;
    d.guid = kCharacter;
    d.path = customizedGuid;
    // isLocked and MannequinGuid go out with the record, but SetCustomizableData does not read
    // them back.
    d.node = {{"wearables", wearables}, {"skin", skin}, {"isLocked", false}, {"MannequinGuid", kMannequin}};
    return d;
  }
  void SetCustomizableData(const std::string& guid, const json& node) override {
    customizedGuid = guid;
    // A record without the key gives an empty object. value() throws when node itself is not a
    // JSON object, so the caller has to pass one.
    wearables = node.value("wearables", json::object());
    skin = node.value("skin", json::object());
    ++restored;
  }
};

// Does not implement ICustomizable, so a copy of its template can be built but cannot take a
// record's data.
class CustomTestPlain : public engine::Component {
  ENGINE_COMPONENT(CustomTestPlain)
};

// Prefab("Plain", "CustomTestPlain") gives
// {"name":"Plain","components":[{"type":"CustomTestPlain"}]}. The type string must match a
// registered component.
json Prefab(const std::string& name, const std::string& type) {
  return {{"name", name}, {"components", json::array({{{"type", type}}})}};
}

class CustomAssets : public ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    // Templates name their components by type string, so the types are registered before any
    // template is built.
    engine::ComponentRegistry::Register<CustomTestCharacter>();
    engine::ComponentRegistry::Register<CustomTestPlain>();
    Game::RegisterCharacterCreatorComponents();
    auto handler = [](const json& entries) { return json{{"type", "Prefab"}, {"assetContainers", entries}}; };
    // The bundle ties each template's GUID to its file. Its folder and file name repeat the "main"
    // that the loader is told to require below.
    PutContent("bundles/main/main.json",
               json{{"prefabHandler", handler(json::array({
                                          {{"name", "Character"}, {"guid", kCharacter}, {"path", "prefabs/Character.json"}},
                                          {{"name", "Mannequin"}, {"guid", kMannequin}, {"path", "prefabs/Mannequin.json"}},
                                          {{"name", "Plain"}, {"guid", kPlainThing}, {"path", "prefabs/Plain.json"}},
                                      }))}});
    PutContent("prefabs/Character.json", Prefab("Character", "CustomTestCharacter"));
    PutContent("prefabs/Mannequin.json", Prefab("Mannequin", "CharacterMannequin"));
    PutContent("prefabs/Plain.json", Prefab("Plain", "CustomTestPlain"));

    engine::SceneObject* builder = engine::SceneObject::Create("SceneBuilder");
    loader = builder->AddComponent<AssetLoader>();
    loader->requiredAssetBundles = {"main"};
    loader->Init();
    manager = builder->AddComponent<CustomAssetManager>();
    // One frame is enough for the bundle to load. If it did not, the fatal assert would end SetUp
    // and the test body would not run.
    testing_support::StepFrames(1);
    ASSERT_TRUE(loader->AllBundlesLoaded);
  }

  // A character dressed and saved, as the palette would.
  std::string SaveCharacter() {
    auto* c = engine::SceneObject::Create("Dressed")->AddComponent<CustomTestCharacter>();
    c->wearables = {{"BodyWear", "shirt_red"}};
    c->skin = {{"color", "#f0c8a0"}};
    // customizedGuid is still empty here; the save asks the character for its data, which fills
    // the path in, and that path is returned.
    EXPECT_TRUE(CustomAssetManager::SaveCustomizable(c));
    return c->customizedGuid;
  }

  // Joins without adding a separator, so ExternalLocation() has to end in one.
  std::string Ext(const std::string& f) const { return StorageManager::ExternalLocation() + f; }

  AssetLoader* loader = nullptr;
  // Not owned by the fixture: it lives on the builder object, and the pointer must not be used
  // once a test has destroyed the component.
  CustomAssetManager* manager = nullptr;
};

TEST_F(CustomAssets, ASavedCharacterComesBackAsANewCopyCarryingItsRecord) {
  const std::string path = SaveCharacter();
  // rfind with position 0 only tries the start of the string, so this is a prefix check: 0 on a
  // match, npos otherwise.
  ASSERT_EQ(path.rfind("CharacterBehaviour/", 0), 0u);
  EXPECT_EQ(fs::path(path).extension(), "");
  // A missing file becomes an empty string, which json::parse below rejects with an exception, so
  // the test still fails.
  const std::string text = engine::FileUtil::ReadFile(Ext(path)).value_or("");
  EXPECT_EQ(text.find('\n'), std::string::npos);  // compact
  const json record = json::parse(text);
  // The character gives its template only as d.guid, not inside the node, so the save itself must
  // add PrefabGuid to the record.
  EXPECT_EQ(record["PrefabGuid"], kCharacter);
  EXPECT_EQ(record["MannequinGuid"], kMannequin);

  auto* a = AssetLoader::LoadAssetByGUID<CustomTestCharacter>(path);
  auto* b = AssetLoader::LoadAssetByGUID<CustomTestCharacter>(path);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);  // two independent copies
  // The template must not be handed out in place of a copy, or changing one loaded character would
  // change those built later.
  EXPECT_NE(a, AssetLoader::LoadAssetByPath<CustomTestCharacter>("prefabs/Character.json"));
  EXPECT_TRUE(a->gameObject()->activeInHierarchy());
  EXPECT_EQ(a->customizedGuid, path);
  EXPECT_EQ(a->wearables, json({{"BodyWear", "shirt_red"}}));
  EXPECT_EQ(a->skin, json({{"color", "#f0c8a0"}}));
  EXPECT_EQ(a->restored, 1);
  // Changing one copy must not reach the other, so the two may not share the record's data.
  a->wearables["BodyWear"] = "shirt_blue";
  EXPECT_EQ(b->wearables["BodyWear"], "shirt_red");

  // The same path opens the creator's mannequin instead.
  auto* m = AssetLoader::LoadMannequinByGuid<Game::CharacterMannequin>(path);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->CustomizedGuid(), path);
  EXPECT_EQ(m->mannequinGuid, kMannequin);
  // The mannequin load builds the mannequin's template, which has no CustomTestCharacter on it, so
  // asking for that type gives null.
  EXPECT_EQ(AssetLoader::LoadMannequinByGuid<CustomTestCharacter>(path), nullptr);
}

TEST_F(CustomAssets, ReadingARecordOverFramesHandsTheCopyToTheCallback) {
  const std::string path = SaveCharacter();
  std::vector<CustomTestCharacter*> got;
  // The callbacks hold got by reference, so they have to run before the test returns.
  manager->LoadCustomAssetAsync<CustomTestCharacter>(path, [&](CustomTestCharacter* c) { got.push_back(c); });
  manager->LoadCustomAssetAsync<CustomTestCharacter>("CharacterBehaviour/none",
                                                    [&](CustomTestCharacter* c) { got.push_back(c); });
  // One frame answers both requests, in the order they were made.
  testing_support::StepFrames(1);
  ASSERT_EQ(got.size(), 2u);
  ASSERT_NE(got[0], nullptr);
  EXPECT_EQ(got[0]->customizedGuid, path);
  EXPECT_EQ(got[0]->skin, json({{"color", "#f0c8a0"}}));
  // A missing record still calls back, with null, so a caller waiting for an answer gets one.
  EXPECT_EQ(got[1], nullptr);

  // Unlike the direct load, a template that is not customisable still gives a
  // copy, without data.
  ASSERT_TRUE(StorageManager::Write("Designs/plain", json{{"PrefabGuid", kPlainThing}}.dump()));
  EXPECT_EQ(AssetLoader::LoadAssetByGUID<CustomTestPlain>("Designs/plain"), nullptr);
  // Starts as null, so a callback that never runs fails the check just as a null result does.
  CustomTestPlain* plain = nullptr;
  manager->LoadCustomAssetAsync<CustomTestPlain>("Designs/plain", [&](CustomTestPlain* p) { plain = p; });
  testing_support::StepFrames(1);
  EXPECT_NE(plain, nullptr);
}

TEST_F(CustomAssets, RecordsThatGiveNoObject) {
  struct Case {
    const char* name;
    std::string path;
    std::string text;  // empty: no file
  };
  // Each case has its own path, so a record written for one case cannot be read by another.
  const Case cases[] = {
      {"no file", "CharacterBehaviour/missing", ""},
      {"empty template", "CharacterBehaviour/blank", R"({"PrefabGuid":"","wearables":{}})"},
      {"no template key", "CharacterBehaviour/nokey", R"({"wearables":{}})"},
      {"template not text", "CharacterBehaviour/number", R"({"PrefabGuid":7})"},
      {"template unknown", "CharacterBehaviour/unknown", R"({"PrefabGuid":"ffffffffffffffffffffffffffffffff"})"},
      // A record that names itself (or another record) as its template.
      {"names itself", "CharacterBehaviour/self", R"({"PrefabGuid":"CharacterBehaviour/self"})"},
      {"not an object", "CharacterBehaviour/list", R"([1,2,3])"},
      {"not a customisable template", "CharacterBehaviour/plain", R"({"PrefabGuid":")" + kPlainThing + R"("})"},
  };
  // Templates built up front, so any new object below would be a stray copy.
  for (const char* p : {"prefabs/Character.json", "prefabs/Mannequin.json", "prefabs/Plain.json"})
    ASSERT_NE(AssetLoader::LoadTemplateByPath(p), nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // "no file" writes nothing, so that load meets a path that does not exist.
    if (!c.text.empty()) ASSERT_TRUE(StorageManager::Write(c.path, c.text));
    engine::LogCapture log;
    // Counted after the record is written and before both loads; a copy that was built and then
    // rejected must be gone again by the time they return.
    const int before = engine::World::Get().liveObjectCount();
    EXPECT_EQ(AssetLoader::LoadAssetByGUID<CustomTestCharacter>(c.path), nullptr);
    // The last case's template does carry CustomTestPlain, so null here shows that the load
    // refuses the template itself and not just a wrong component type.
    EXPECT_EQ(AssetLoader::LoadAssetByGUID<CustomTestPlain>(c.path), nullptr);
    // One message for each of the two loads. The capture is made anew for each case, so earlier
    // messages do not count.
    EXPECT_EQ(log.Count(c.path + " Not found"), 2);
    EXPECT_EQ(engine::World::Get().liveObjectCount(), before);
  }
}

TEST_F(CustomAssets, ABrokenRecordIsSetAsideAndGivesNone) {
  // The text stops inside a string, as a half-written file would.
  ASSERT_TRUE(StorageManager::Write("CharacterBehaviour/torn", R"({"PrefabGuid":"1111)"));
  engine::LogCapture log;
  EXPECT_EQ(AssetLoader::LoadAssetByGUID<CustomTestCharacter>("CharacterBehaviour/torn"), nullptr);
  EXPECT_TRUE(log.Contains("CharacterBehaviour/torn is not valid JSON"));
  EXPECT_FALSE(fs::exists(Ext("CharacterBehaviour/torn")));
  // The text is kept under a new name, and the old path is free again.
  EXPECT_TRUE(fs::exists(Ext("CharacterBehaviour/torn.corrupt")));
}

// "guid" and "path" values from saves name record files; they may not leave
// the storage.
TEST_F(CustomAssets, RecordNamesThatLeaveTheStorageAreRefused) {
  // The file exists and names a valid template, so a null result cannot be put down to a missing
  // or useless record.
  const std::string outside = dataDir + "/stolen";
  {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // loads below.
    std::ofstream(outside) << json{{"PrefabGuid", kCharacter}}.dump();
  }
  // Three ways out: a parent step, an absolute path, and backslashes, which must be refused even
  // on a platform that does not treat them as separators.
  for (const std::string& guid : {std::string("../stolen"), outside, std::string("CharacterBehaviour\\..\\x")}) {
    SCOPED_TRACE(guid);
    engine::LogCapture log;
    EXPECT_EQ(AssetLoader::LoadAssetByGUID<CustomTestCharacter>(guid), nullptr);
    EXPECT_TRUE(log.Contains("StorageManager: refusing"));
    // Without this, the message from the first load would satisfy the check on the second.
    log.Clear();
    // A paper's "spriteGuid" that no catalogue lists takes the same road.
    EXPECT_EQ(AssetLoader::LoadAssetByGUID<engine::Sprite>(guid), nullptr);
    EXPECT_TRUE(log.Contains("StorageManager: refusing"));
    EXPECT_FALSE(CustomAssetManager::DestroyCustomizable(guid));
  }
  EXPECT_TRUE(fs::exists(outside));

  // Saving to such a path is refused too.
  auto* c = engine::SceneObject::Create("Sneaky")->AddComponent<CustomTestCharacter>();
  // Set by hand, because GetCustomizableData only makes up a path when this is empty.
  c->customizedGuid = "../../sneaky";
  engine::LogCapture log;
  EXPECT_FALSE(CustomAssetManager::SaveCustomizable(c));
  EXPECT_TRUE(log.Contains("StorageManager: refusing"));
  EXPECT_FALSE(CustomAssetManager::SaveCustomizable(nullptr));
}

TEST_F(CustomAssets, WithoutAManagerUncataloguedGuidsGiveNone) {
  const std::string path = SaveCharacter();
  // This also clears CustomAssetManager::instance(), which the loads below then find null.
  engine::DestroyImmediate(manager);
  ASSERT_EQ(CustomAssetManager::instance(), nullptr);
  EXPECT_EQ(AssetLoader::LoadAssetByGUID<CustomTestCharacter>(path), nullptr);
  EXPECT_EQ(AssetLoader::LoadMannequinByGuid<Game::CharacterMannequin>(path), nullptr);
  // A GUID listed in the bundle needs no record, so the loader answers it without the manager.
  EXPECT_NE(AssetLoader::LoadAssetByGUID<CustomTestCharacter>(kCharacter), nullptr);
}

TEST_F(CustomAssets, ASecondManagerRemovesItsOwnObject) {
  // The Ref turns false when its object is destroyed, so the check below does not touch a dead
  // pointer.
  engine::Ref<engine::SceneObject> other(engine::SceneObject::Create("Other"));
  other->AddComponent<CustomAssetManager>();
  // The newcomer is gone within a frame, and its whole object goes with it.
  testing_support::StepFrames(1);
  EXPECT_FALSE(other);
  EXPECT_EQ(CustomAssetManager::instance(), manager);
}

TEST_F(CustomAssets, MannequinSlotsSaveTheirRecordAndAResetRemovesIt) {
  auto* m = engine::SceneObject::Create("Slot")->AddComponent<Game::CharacterMannequin>();
  m->prefabGuid = kCharacter;
  m->mannequinGuid = kMannequin;
  m->SetCustomizedGuid("CustomCharacters/SLOT_1");
  m->SetCharacterName("Mia");
  // 0.875 is 7/8, exact in binary, so the value in the record can be compared with == after going
  // from float to double. A height such as 0.9f would not match 0.9.
  m->SetCharacterHeight(0.875f);
  m->headWearGuid = "cap";
  ASSERT_TRUE(CustomAssetManager::SaveCustomizable(m));
  const json record = json::parse(engine::FileUtil::ReadFile(Ext(m->CustomizedGuid())).value_or("null"));
  // A worn item is stored as an object holding its guid, not as a bare string.
  EXPECT_EQ(record["wearables"]["headWear"], json::parse(R"({"guid": "cap"})"));
  EXPECT_EQ(record["MannequinGuid"], kMannequin);
  EXPECT_EQ(record["CharacterName"], "Mia");
  EXPECT_EQ(record["CharacterHeight"], 0.875);
  EXPECT_EQ(record["PrefabGuid"], kCharacter);

  auto* back = AssetLoader::LoadMannequinByGuid<Game::CharacterMannequin>(m->CustomizedGuid());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->CharacterName(), "Mia");
  EXPECT_FLOAT_EQ(back->characterHeight, 0.875f);
  EXPECT_EQ(back->prefabGuid, kCharacter);
  EXPECT_EQ(back->headWearGuid, "cap");

  // Resetting deletes the record as well, so the slot's path gives no mannequin afterwards.
  m->ResetCharacter();
  EXPECT_FALSE(StorageManager::IsFileExist("CustomCharacters/SLOT_1"));
  EXPECT_EQ(AssetLoader::LoadMannequinByGuid<Game::CharacterMannequin>("CustomCharacters/SLOT_1"), nullptr);
}

}  // namespace
