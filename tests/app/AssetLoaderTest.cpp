// Loading by GUID: bundles opened in order one frame after start, catalogues
// merged first-wins, templates and assets from the first bundle holding a
// path, defaults, and GUIDs that no catalogue lists.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "ContentFixture.h"
#include "foundation/assets/AssetBundle.h"
#include "foundation/assets/AssetLoader.h"
#include "app/GameRegistration.h"
#include "core/IEntity.h"
#include "core/MergerScriptable.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneLoader.h"
#include "services/plugin/PluginManager.h"

using Game::AssetBundle;
using Game::AssetLoader;
using nlohmann::json;

namespace {

const std::string kThing = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";   // in both catalogues, different paths
const std::string kShared = "cccccccccccccccccccccccccccccccc";  // a path both bundles hold
const std::string kPlain = "dddddddddddddddddddddddddddddddd";   // catalogued where it lies in content/
const std::string kDot = "eeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee";     // a sprite
// Well formed but in no catalogue, so a miss comes from the lookup and not from the shape of the
// GUID.
const std::string kUnknown = "0123456789abcdef0123456789abcdef";

// The label says which file a template was built from, which is how the tests tell apart prefabs
// that share a path.
class AssetTestBadge : public engine::Component {
  ENGINE_COMPONENT(AssetTestBadge)
 public:
  std::string label;
  void SerializeFields(engine::Fields& f) override {
    Component::SerializeFields(f);
    // The key must match the "label" that BadgePrefab writes, or the templates would come out with
    // an empty label.
    f("label", label);
  }
};

// Registered like the badge but put on no prefab, for asking a template for a component it lacks.
class AssetTestOther : public engine::Component {
  ENGINE_COMPONENT(AssetTestOther)
};

// Builds a catalogue in the shape the loader reads: one node per kind of asset, each with its list
// of entries. Scenes and sounds stay empty, as these tests list none.
json Catalogue(const json& prefabs, const json& sprites = json::array()) {
  return {{"prefabHandler", {{"type", "Prefab"}, {"assetContainers", prefabs}}},
          {"sceneHandler", {{"type", "Scene"}, {"assetContainers", json::array()}}},
          {"spriteHandler", {{"type", "Sprite"}, {"assetContainers", sprites}}},
          {"soundHandler", {{"type", "Sound"}, {"assetContainers", json::array()}}}};
}

json Entry(const std::string& name, const std::string& guid, const std::string& path) {
  return {{"name", name}, {"guid", guid}, {"path", path}};
}

json BadgePrefab(const std::string& name, const std::string& label) {
  return {{"name", name}, {"components", json::array({{{"type", "AssetTestBadge"}, {"label", label}}})}};
}

class Assets : public ContentTest {
 protected:
  // Lays out bundles that overlap on purpose. kThing is Thing.json in "first" but Other.json in
  // "second", and both bundles hold a prefabs/Thing.json with different labels. Plain.json and
  // dot.svg lie in the shared tree, outside any bundle.
  void SetUp() override {
    ContentTest::SetUp();
    engine::ComponentRegistry::Register<AssetTestBadge>();
    engine::ComponentRegistry::Register<AssetTestOther>();
    // "Again" repeats kThing inside one catalogue to provoke the duplicate message. Its file is
    // not written, which does no harm because the earlier entry wins and the path is not loaded.
    PutContent("bundles/first/first.json",
               Catalogue(json::array({Entry("Thing", kThing, "prefabs/Thing.json"),
                                      Entry("Plain", kPlain, "prefabs/Plain.json"),
                                      Entry("Again", kThing, "prefabs/Again.json")}),
                         json::array({Entry("dot", kDot, "sprites/dot.svg")})));
    PutContent("bundles/first/prefabs/Thing.json", BadgePrefab("Thing", "first"));
    PutContent("bundles/second/second.json",
               Catalogue(json::array({Entry("Other", kThing, "prefabs/Other.json"),
                                      Entry("Thing", kShared, "prefabs/Thing.json")})));
    PutContent("bundles/second/prefabs/Thing.json", BadgePrefab("Thing", "second"));
    PutContent("bundles/second/prefabs/Other.json", BadgePrefab("Other", "other"));
    // This bundle gets a scene but no rooms.json, which is what makes it a bundle without a
    // catalogue.
    PutContent("bundles/rooms/scenes/Room.json", json{{"name", "Room"}, {"objects", json::array()}});
    PutContent("prefabs/Plain.json", BadgePrefab("Plain", "shared tree"));
    PutContent("sprites/dot.svg",
               std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">)"
                           R"(<circle cx="4" cy="4" r="3" fill="#f80"/></svg>)"));
  }

  // The bundle names must be set before Init. The bundles are not open yet on return: callers step
  // a frame before they load anything.
  AssetLoader* StartLoader(std::vector<std::string> bundles) {
    auto* loader = engine::SceneObject::Create("SceneBuilder")->AddComponent<AssetLoader>();
    loader->requiredAssetBundles = std::move(bundles);
    loader->Init();
    return loader;
  }
};

TEST_F(Assets, BundlesOpenOneFrameAfterStartInOrderAndTheFirstCatalogueWins) {
  // Must exist before the loader starts, or the lines of the start would be missed.
  engine::LogCapture log;
  // Six names leave two loaded bundles: the empty name and the repeated "first" are skipped,
  // "rooms" has no catalogue and "nope" does not exist.
  AssetLoader* loader = StartLoader({"first", "", "second", "first", "rooms", "nope"});
  EXPECT_EQ(AssetLoader::instance(), loader);
  EXPECT_FALSE(loader->AllBundlesLoaded);
  EXPECT_EQ(AssetLoader::GetPathByGuid(kThing), "");  // nothing before the bundles are in

  testing_support::StepFrames(1);
  ASSERT_TRUE(loader->AllBundlesLoaded);
  ASSERT_EQ(loader->loadedAssetBundles.size(), 2u);
  EXPECT_EQ(loader->loadedAssetBundles[0].first, "first");
  EXPECT_EQ(loader->loadedAssetBundles[1].first, "second");
  EXPECT_EQ(loader->managers.size(), 2u);

  EXPECT_EQ(log.Count("trying to add manager first"), 1);
  EXPECT_EQ(log.Count("manager added: first"), 1);
  EXPECT_EQ(log.Count("manager added: second"), 1);
  EXPECT_FALSE(log.Contains("trying to add manager rooms"));  // scenes only, no catalogue
  EXPECT_EQ(log.Count("Failed to load assetbundle"), 1);      // "nope"; the empty name is skipped quietly
  // kThing stands three times in all: twice in "first", which logs once, and once more in
  // "second", which is passed over without a message.
  EXPECT_EQ(log.Count("Duplicate key : " + kThing), 1);       // inside "first" only, not across catalogues

  // Prefabs/Other.json here would mean that the later catalogue had replaced the entry of "first".
  EXPECT_EQ(AssetLoader::GetPathByGuid(kThing), "prefabs/Thing.json");
  EXPECT_EQ(AssetLoader::GetPathByGuid(kShared), "prefabs/Thing.json");
  EXPECT_EQ(AssetLoader::GetPathByGuid(kUnknown), "");
  // "rooms" is not among the loadedAssetBundles, but it can still be had by name and knows that it
  // holds scenes.
  ASSERT_TRUE(AssetBundle::LoadFromFile("rooms"));
  EXPECT_TRUE(AssetBundle::LoadFromFile("rooms")->isStreamedSceneAssetBundle());
}

TEST_F(Assets, ComponentsComeFromInactiveTemplatesThatCallersCopy) {
  StartLoader({"first", "second"});
  testing_support::StepFrames(1);

  AssetTestBadge* tpl = AssetLoader::LoadAssetByGUID<AssetTestBadge>(kThing);
  ASSERT_NE(tpl, nullptr);
  EXPECT_EQ(tpl->label, "first");
  EXPECT_FALSE(tpl->gameObject()->activeInHierarchy());
  // The template is inactive, so it has not been awoken; only the copy made below becomes active
  // in the world.
  EXPECT_FALSE(tpl->awoken());
  // The same pointer comes back on a second load, so a change made to the template would reach
  // every later copy.
  EXPECT_EQ(AssetLoader::LoadAssetByGUID<AssetTestBadge>(kThing), tpl);  // one template per path

  AssetTestBadge* copy = engine::Instantiate(tpl);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, tpl);
  EXPECT_TRUE(copy->gameObject()->activeInHierarchy());
  EXPECT_EQ(copy->label, "first");

  // A path that two bundles hold loads from the earlier one.
  AssetTestBadge* shared = AssetLoader::LoadAssetByGUID<AssetTestBadge>(kShared);
  ASSERT_NE(shared, nullptr);
  // Only the catalogue of "second" lists this GUID, but it gives just a path, prefabs/Thing.json.
  // That path is then looked for in the bundles in order, and "first" has a file there too.
  EXPECT_EQ(shared->label, "first");
  // A catalogue may list content where it lies in the shared tree.
  AssetTestBadge* plain = AssetLoader::LoadAssetByGUID<AssetTestBadge>(kPlain);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->label, "shared tree");
  // Assets that are not components are handed out as they are.
  EXPECT_NE(AssetLoader::LoadAssetByGUID<engine::Prefab>(kPlain), nullptr);
  EXPECT_NE(AssetLoader::LoadAssetByGUID<engine::Sprite>(kDot), nullptr);
  // Only "second" holds this file, so the search goes on past the first bundle.
  EXPECT_NE(AssetLoader::LoadAssetByPath<engine::Prefab>("prefabs/Other.json"), nullptr);
  EXPECT_EQ(AssetLoader::LoadAssetByPath<engine::Prefab>("prefabs/Nowhere.json"), nullptr);
}

TEST_F(Assets, MissingAssetsAreLoggedAndGiveNoneOrTheDefault) {
  StartLoader({"first", "second"});
  testing_support::StepFrames(1);
  // Both fallbacks are loaded before any log is captured, so that their loading can't disturb the
  // counts below.
  AssetTestBadge* fallback = AssetLoader::LoadAssetByGUID<AssetTestBadge>(kPlain);
  ASSERT_NE(fallback, nullptr);
  auto fallbackSprite = AssetLoader::LoadAssetByGUID<engine::Sprite>(kDot);

  struct Case {
    std::string guid;
    bool logged;
  };
  // The second GUID isn't even in GUID form and is treated as a plain miss. The empty one means
  // that no asset was asked for, so it is not logged.
  const Case cases[] = {{kUnknown, true}, {"CharacterBehaviour/never-saved", true}, {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.guid);
    engine::LogCapture log;
    EXPECT_EQ(AssetLoader::LoadAssetByGUID<AssetTestBadge>(c.guid), nullptr);
    EXPECT_EQ(AssetLoader::LoadAssetByGUID<engine::Sprite>(c.guid), nullptr);
    // Two messages per GUID, because each is asked for once as a component and once as a sprite.
    EXPECT_EQ(log.Count(c.guid + " Not found"), c.logged ? 2 : 0);
  }

  // A template without the asked component yields none.
  engine::LogCapture log;
  // The GUID and its template exist here; it is the missing component that makes it a miss, with
  // the same message as an unknown GUID.
  EXPECT_EQ(AssetLoader::LoadAssetByGUID<AssetTestOther>(kThing), nullptr);
  EXPECT_TRUE(log.Contains(kThing + " Not found"));

  // With a default: "none" and "" give it without any lookup; a miss gives it too.
  log.Clear();
  EXPECT_EQ(AssetLoader::LoadAssetByGUID<AssetTestBadge>("none", fallback), fallback);
  EXPECT_EQ(AssetLoader::LoadAssetByGUID<AssetTestBadge>("", fallback), fallback);
  EXPECT_EQ(AssetLoader::LoadAssetByGUID<engine::Sprite>("none", fallbackSprite), fallbackSprite);
  // Needs the Clear above, since the lookup before it did log. Silence here shows that "none" and
  // "" are answered before the catalogues are searched.
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(AssetLoader::LoadAssetByGUID<AssetTestBadge>(kUnknown, fallback), fallback);
  // A GUID that resolves wins over the default.
  EXPECT_NE(AssetLoader::LoadAssetByGUID<AssetTestBadge>(kThing, fallback), fallback);
}

TEST_F(Assets, ABundleTheEngineAlreadyOpenedIsSkippedWithoutALog) {
  // Opens the bundle outside the loader, before the loader exists; its later request for "second"
  // then finds it already open.
  ASSERT_TRUE(AssetBundle::LoadFromFile("second"));
  engine::LogCapture log;
  AssetLoader* loader = StartLoader({"second", "first"});
  testing_support::StepFrames(1);
  ASSERT_TRUE(loader->AllBundlesLoaded);
  EXPECT_FALSE(log.Contains("trying to add manager second"));
  EXPECT_FALSE(log.Contains("Failed to load assetbundle"));
  ASSERT_EQ(loader->loadedAssetBundles.size(), 2u);
  // The bundle still takes its place in the order of the list, and so comes before "first" in
  // searches by path.
  EXPECT_EQ(loader->loadedAssetBundles[0].first, "second");
  // Its assets load by path, but its catalogue was never read.
  EXPECT_EQ(AssetLoader::GetPathByGuid(kShared), "");
  AssetTestBadge* thing = AssetLoader::LoadAssetByPath<AssetTestBadge>("prefabs/Thing.json");
  ASSERT_NE(thing, nullptr);
  // The reverse of the usual order: "second" was asked for first, so its Thing.json hides the one
  // in "first".
  EXPECT_EQ(thing->label, "second");
}

TEST_F(Assets, ASecondLoaderRemovesItself) {
  AssetLoader* first = StartLoader({"first"});
  AssetLoader* second = StartLoader({"second"});
  engine::SceneObject* secondObject = second->gameObject();
  // A Ref turns empty when its object is destroyed, while the raw pointer would be left dangling
  // and could not be checked.
  engine::Ref<engine::SceneObject> watch(secondObject);
  testing_support::StepFrames(2);
  EXPECT_FALSE(watch);
  // The earlier loader stays the instance. Since the second one goes away without opening its
  // bundle, kShared, listed only there, remains unknown.
  EXPECT_EQ(AssetLoader::instance(), first);
  EXPECT_EQ(AssetLoader::GetPathByGuid(kShared), "");  // "second" was never opened
}

TEST_F(Assets, ChineseSystemsSendTheCountryEvent) {
  struct Case {
    const char* lang;
    bool china;
    // Text expected in the event, or nullopt when no event may be sent.
    std::optional<std::string> expected;
  };
  // The language decides whether the event is sent, the flag only what it says: with the flag set,
  // zh_TW reports China, while en_GB sends nothing.
  const Case cases[] = {
      {"zh_CN.UTF-8", false, "Country: Other, Language: ChineseSimplified"},
      {"zh_TW.UTF-8", true, "Country: China"},
      {"en_GB.UTF-8", true, std::nullopt},
  };
  const char* before = std::getenv("LANG");
  // Copied at once, because setenv may invalidate the pointer that getenv returned. Later, before
  // is only tested for null.
  const std::string saved = before ? before : "";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    // Without the reset, the loader of the previous case would still be the instance and the new
    // one would remove itself.
    engine::World::Get().Reset();
    // The language and the flag are both set before the loader starts, because the event is sent
    // during its start.
    setenv("LANG", c.lang, 1);
    Game::PluginManager::IsCountryChina = c.china;
    engine::LogCapture log;
    StartLoader({"first"});
    testing_support::StepFrames(1);
    if (c.expected) {
      EXPECT_EQ(log.Count("Analytics: AssetLoader"), 1);
      EXPECT_TRUE(log.Contains(*c.expected));
    } else {
      EXPECT_FALSE(log.Contains("Analytics: AssetLoader"));
    }
  }
  // The flag is static and LANG belongs to the process, so both would leak into later tests. A
  // LANG that was unset before is unset again, not left as an empty string.
  Game::PluginManager::IsCountryChina = false;
  if (before) setenv("LANG", saved.c_str(), 1);
  else unsetenv("LANG");
}

// The catalogue shipped in content/bundles/main (kept current by
// scripts/update_catalogue.py) names files that exist, and saved GUIDs
// resolve to the prefabs that wrote them.
class ShippedCatalogue : public EngineTest {};

TEST_F(ShippedCatalogue, ListsContentThatExistsUnderUniqueGuids) {
  // The component types must be known before the shipped prefabs are built from their JSON.
  game::RegisterGameComponents();
  const json catalogue = engine::SceneLoader::ReadContentJson("bundles/main/main.json");
  ASSERT_TRUE(catalogue.is_object());
  auto* loader = engine::SceneObject::Create("SceneBuilder")->AddComponent<AssetLoader>();
  loader->requiredAssetBundles = {"main"};
  loader->Init();
  testing_support::StepFrames(1);
  ASSERT_TRUE(loader->AllBundlesLoaded);

  std::set<std::string> guids;
  int prefabs = 0;
  // Walks every kind of asset in the catalogue, with one set of GUIDs for all, so a GUID used by
  // both a prefab and a sprite is caught too.
  for (const auto& [handler, node] : catalogue.items()) {
    for (const json& c : node["assetContainers"]) {
      const std::string guid = c["guid"], path = c["path"];
      SCOPED_TRACE(path);
      EXPECT_EQ(guid.size(), 32u);
      EXPECT_EQ(guid.find_first_not_of("0123456789abcdef"), std::string::npos);
      EXPECT_TRUE(guids.insert(guid).second);
      EXPECT_TRUE(std::filesystem::exists(engine::Paths::contentDir() + "/" + path));
      // Asks the loader as well as the file: an entry that lost to an earlier one with the same
      // GUID would give another path here.
      EXPECT_EQ(AssetLoader::GetPathByGuid(guid), path);
      if (handler != "prefabHandler") continue;
      ++prefabs;
      EXPECT_NE(AssetLoader::LoadAssetByGUID<engine::Prefab>(guid), nullptr);
      // An entity that names its own prefab must name this one, since a saved GUID has to lead
      // back to the prefab it came from. Prefabs without an entity, or with an empty prefabGuid,
      // are passed over.
      if (auto* entity = AssetLoader::LoadAssetByGUID<Core::IEntity>(guid); entity && !entity->prefabGuid.empty())
        EXPECT_EQ(entity->prefabGuid, guid);
    }
  }
  // Guards against a catalogue without prefabs, for which the checks in the loop would pass
  // without having tested one.
  EXPECT_GT(prefabs, 0);
  for (const json& c : catalogue["miscHandler"]["assetContainers"])
    if (c["path"] == Core::MergerScriptable::kDefaultKey)
      EXPECT_NE(AssetLoader::LoadAssetByGUID<Core::MergerScriptable>(c["guid"].get<std::string>()), nullptr);
}

}  // namespace

namespace {

// The merge table a scene gives its loader is read, and a copy of the
// loader keeps it.
TEST_F(ShippedCatalogue, AnAuthoredMergeTableIsReadAndCopied) {
  game::RegisterGameComponents();
  const json node = {{"name", "Loader"},
                     {"components", json::array({{{"type", "AssetLoader"},
                                                  {"mergerTableAsset", Core::MergerScriptable::kDefaultKey}}})}};
  // Builds the object straight from JSON, the way a scene would, so the table arrives through the
  // loader's serialized field and not by assignment.
  engine::SceneObject* o = engine::SceneLoader::BuildOne(node, nullptr, nullptr);
  ASSERT_NE(o, nullptr);
  auto* loader = o->GetComponent<AssetLoader>();
  ASSERT_NE(loader, nullptr);
  ASSERT_NE(loader->mergerTableAsset, nullptr);
  // Compares pointers, not contents: the authored key must lead to the same shared table that
  // Default gives.
  EXPECT_EQ(loader->mergerTableAsset, Core::MergerScriptable::Default());
  auto* copy = engine::Instantiate(o)->GetComponent<AssetLoader>();
  // The copy refers to the same table and does not get a duplicate of its own.
  EXPECT_EQ(copy->mergerTableAsset, loader->mergerTableAsset);
}

}  // namespace
