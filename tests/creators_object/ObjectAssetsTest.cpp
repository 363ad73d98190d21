// The object creator's catalogue: the shipped managers and their tables,
// the category table of the garment and hat catalogues, the cell
// thumbnails, and where designed objects are stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "AppShellFixture.h"
#include "ContentFixture.h"
#include "creators/object/EntityCreatorAssetManager.h"
#include "creators/object/ObjectAsset.h"
#include "creators/object/ObjectCreatorLayout.h"
#include "creators/object/ObjectCreatorRegistration.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Asset.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/assets/AssetLoader.h"

namespace {

using Game::EntityAssetManager;
using Game::EntityType;
using Game::ItemCategoryType;
using T = ItemCategoryType;

// Runs on the shipped game instead of made-up tables, so a picture missing from the real catalogue
// fails here.
class ShippedObjectCatalogueTest : public AppShellTest {
 protected:
  // The game's catalogues open, so GUIDs resolve to pictures.
  void SetUp() override {
    AppShellTest::SetUp();
    LoadFirstScene();
    // The loader may not exist yet, so the wait checks for it before reading its flag. A timeout
    // is a fatal failure in SetUp, and gtest then skips the test body.
    ASSERT_TRUE(RunUntil([] { return Game::AssetLoader::instance() && Game::AssetLoader::instance()->AllBundlesLoaded; }));
  }
  // A failed load is reported but still returned as null, because a fatal assertion cannot be used
  // in a function that returns a value. Callers that need to stop must assert on the pointer
  // themselves.
  std::shared_ptr<EntityAssetManager> Manager(const char* key) {
    auto m = engine::Assets::Load<EntityAssetManager>(key);
    EXPECT_TRUE(m) << key;
    return m;
  }
  // Every GUID-named picture of an item, for the catalogue check.
  static std::vector<std::string> Guids(const Game::CustomizableAsset& a) {
    // The item's real type decides which fields hold pictures. A new kind of item with pictures
    // needs its own branch here, or the catalogue check passes over it without a word.
    if (auto* t = dynamic_cast<const Game::TextureItemAsset*>(&a)) return {t->spriteGuid};
    if (auto* h = dynamic_cast<const Game::HatShapeAsset*>(&a)) return {h->baseSpriteGuid, h->borderSpriteGuid};
    if (auto* d = dynamic_cast<const Game::CustomDressAsset*>(&a))
      return {d->lUHandGuid, d->rUHandGuid, d->shirtGuid, d->lowerBodyGuid, d->borderShirtGuid, d->lULegGuid};
    if (auto* s = dynamic_cast<const Game::CustomSleeveAsset*>(&a)) return {s->lUHandGuid, s->lLHandGuid};
    if (auto* r = dynamic_cast<const Game::CustomDrapeAsset*>(&a)) return {r->drapeGuid, r->borderDrapeGuid};
    // Kinds without a branch, such as gradient colours, give no GUIDs and so nothing to look up.
    return {};
  }
};

// Each category the creator shows offers items, and every picture they name
// is in the catalogue.
TEST_F(ShippedObjectCatalogueTest, EveryShownCategoryOffersItemsWhosePicturesLoad) {
  struct Case {
    const char* key;
    EntityType type;
  };
  for (const Case& c : {Case{EntityAssetManager::kShirtKey, EntityType::Shirt},
                        Case{EntityAssetManager::kHatKey, EntityType::Hat}}) {
    SCOPED_TRACE(c.key);
    auto m = Manager(c.key);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->entityType, c.type);
    ASSERT_FALSE(m->GetEntityItemCategories().empty());
    // Every category the column offers, those inside an expandable button too.
    std::vector<Game::ItemCategory> offered;
    for (const Game::ItemCategory& cat : m->GetEntityItemCategories()) {
      // A category with sub-categories serves as an expandable button, so only its sub-categories
      // have to offer items. For a plain category the insert below adds an empty range.
      if (cat.subCategoryType.empty()) offered.push_back(cat);
      offered.insert(offered.end(), cat.subCategoryType.begin(), cat.subCategoryType.end());
    }
    for (const Game::ItemCategory& cat : offered) {
      SCOPED_TRACE(static_cast<int>(cat.categoryType));
      const Game::AssetList items = m->GetAllWearableAssetsList(cat.categoryType);
      EXPECT_FALSE(items.empty());
      for (const auto& item : items)
        for (const std::string& guid : Guids(*item))
          if (!Game::CustomizableAsset::IsEmptyGuid(guid))
            EXPECT_FALSE(Game::AssetLoader::GetPathByGuid(guid).empty()) << item->identifier << " " << guid;
    }
  }
  // The garment offers the stickers of the sheet: pearls, stars, hearts, patches.
  std::set<std::string> names;
  for (const auto& s : Manager(EntityAssetManager::kShirtKey)->GetAllWearableAssetsList(T::Sticker))
    names.insert(s->assetName);
  // Looked up in a set, so the order of the stickers and any further ones do not matter.
  for (const char* n : {"pearl", "star", "heart", "patch_round"}) EXPECT_TRUE(names.count(n)) << n;
}

// Which list a category reads, for items and for colours, in each catalogue.
TEST_F(ShippedObjectCatalogueTest, CategoriesReadTheirCataloguesLists) {
  auto shirt = Manager(EntityAssetManager::kShirtKey);
  auto hat = Manager(EntityAssetManager::kHatKey);
  ASSERT_TRUE(shirt && hat);
  struct Case {
    T type;
    const char* shirtItem;  // kind of the items, "" for none
    const char* shirtColour;
    const char* hatItem;
    const char* hatColour;
  };
  const Case cases[] = {
      {T::Drapery, "CustomDrapeAsset", "ObjectGradientColorAsset", "", ""},
      {T::ShirtSleeve, "CustomSleeveAsset", "ObjectGradientColorAsset", "", ""},
      {T::BaseShape, "CustomDressAsset", "ObjectGradientColorAsset", "HatShapeAsset", ""},
      {T::BaseTexture, "", "", "TextureItemAsset", "ObjectGradientColorAsset"},
      {T::Embellishment, "", "", "TextureItemAsset", ""},
      {T::Feather, "", "", "TextureItemAsset", ""},
      {T::Sticker, "TextureItemAsset", "", "TextureItemAsset", ""},
      {T::BaseColor, "", "", "ObjectGradientColorAsset", ""},
      {T::Pattern, "TextureItemAsset", "ColorAsset", "", ""},
      {T::Face, "", "", "", ""},
  };
  // An empty kind demands an empty list. Otherwise every item must be of that kind, and the list
  // must hold at least one, since the loop alone would pass on an empty list.
  auto check = [](const Game::AssetList& list, const std::string& kind) {
    if (kind.empty()) return list.empty();
    if (list.empty()) return false;
    for (const auto& a : list)
      if (a->Kind() != kind) return false;
    return true;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_TRUE(check(shirt->GetAllWearableAssetsList(c.type), c.shirtItem));
    EXPECT_TRUE(check(shirt->GetAllColorAssetsList(c.type), c.shirtColour));
    EXPECT_TRUE(check(hat->GetAllWearableAssetsList(c.type), c.hatItem));
    EXPECT_TRUE(check(hat->GetAllColorAssetsList(c.type), c.hatColour));
  }
}

// A cell's thumbnail: a 128 x 128 pattern with bounds 1.2 x 0.8 centred at
// (0.1, -0.2) in a 180 cell fits a 170 x 130 box: 180 / 170 of its size.
TEST_F(ShippedObjectCatalogueTest, ThumbnailsFitTheirBoundsToTheCell) {
  std::string pattern;
  for (const auto& a : Manager(EntityAssetManager::kShirtKey)->GetAllWearableAssetsList(T::Pattern))
    if (a->assetName == "stripes") pattern = static_cast<Game::TextureItemAsset&>(*a).spriteGuid;
  // The sizes below depend on this 128 x 128 picture, so the test stops here if the name led to
  // another one or to none.
  ASSERT_EQ(Game::AssetLoader::GetPathByGuid(pattern), "sprites/objectcreator/patterns/stripes.svg");
  engine::SceneObject* cell = engine::SceneObject::CreateUI("Cell", nullptr);
  auto image = [&](const char* name) {
    return engine::SceneObject::CreateUI(name, cell->transform())->AddComponent<engine::Image>();
  };
  Game::CellImages images{image("A"), image("B")};
  auto rect = [&](int i) { return static_cast<engine::RectTransform*>(images[i]->rectTransform()); };
  // The cell size is static and shared by all cells, so it must be set before any item is laid
  // out.
  Game::CreatorCellLook::displayCellSize = 180;

  Game::TextureItemAsset tex;
  tex.spriteGuid = pattern;
  tex.boundsCenter = {0.1f, -0.2f};
  tex.boundsExtents = {0.6f, 0.4f};
  tex.ConfigureItemDisplay(images);
  // The wider side decides the scale: 180 / 170 is smaller than 180 / 130, and 128 * 180 / 170 =
  // 135.53. The picture is square, so both sides get the same size.
  EXPECT_NEAR(rect(0)->sizeDelta().x, 135.53f, 0.05f);
  EXPECT_NEAR(rect(0)->sizeDelta().y, 135.53f, 0.05f);
  // The picture moves against its bounds' centre at 100 per unit, 0.1 giving -10 and -0.2 giving
  // 20, which brings the visible part towards the middle of the cell. The shift is not multiplied
  // by the scale.
  EXPECT_NEAR(rect(0)->anchoredPosition().x, -10, 1e-3);
  EXPECT_NEAR(rect(0)->anchoredPosition().y, 20, 1e-3);
  ASSERT_TRUE(images[0]->sprite());
  EXPECT_EQ(images[0]->sprite()->rect().width, 128);

  Game::HatShapeAsset hat;
  hat.baseSpriteGuid = pattern;
  hat.borderSpriteGuid = pattern;
  hat.boundsCenter = {0.1f, -0.2f};
  hat.boundsExtents = {0.6f, 0.4f};
  hat.ConfigureItemDisplay(images);
  // A hat shape moves by half as much for the same bounds, -5 and 10 in place of -10 and 20. Base
  // and border must get the same shift and size, or the outline would slip off the shape.
  EXPECT_NEAR(rect(0)->anchoredPosition().x, -5, 1e-3);
  EXPECT_NEAR(rect(0)->anchoredPosition().y, 10, 1e-3);
  EXPECT_NEAR(rect(1)->anchoredPosition().x, -5, 1e-3);
  EXPECT_NEAR(rect(1)->sizeDelta().x, rect(0)->sizeDelta().x, 1e-3);

  // The "nothing" item shows the empty mark over an invisible picture.
  Game::TextureItemAsset none;
  none.spriteGuid = "none";
  // The images still show the hat from above, so this also proves that an empty item replaces both
  // old pictures, as a reused cell needs.
  none.ConfigureItemDisplay(images);
  EXPECT_EQ(images[0]->sprite(), Game::ObjectCreatorLook::TransparentSprite());
  EXPECT_EQ(images[1]->sprite(), Game::ObjectCreatorLook::EmptyItemSign());

  // A chosen pattern colour tints colourable textures only.
  Game::TextureItemAsset::appliedColor = engine::Color{1, 0, 0, 1};
  // Starting from white makes a tint visible: red has green 0, so a green of 1 means the picture
  // was left alone.
  images[0]->SetColor(engine::Color::white());
  Game::TextureItemAsset fixed;
  fixed.canEditColor = false;
  fixed.UpdateDisplayColor(images);
  EXPECT_EQ(images[0]->color().g, 1);
  tex.UpdateDisplayColor(images);
  EXPECT_EQ(images[0]->color().g, 0);
  EXPECT_EQ(images[1]->color().g, 0);
  // The applied colour is static and would otherwise tint items in later tests of the same
  // process.
  Game::TextureItemAsset::appliedColor = engine::Color::white();
}

// These tests write small tables of their own, so list order and broken entries can be checked
// apart from the shipped catalogues.
class ObjectCatalogueContentTest : public ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    Game::RegisterObjectCreatorComponents();
  }
  // The smallest usable sticker: the identifier tells items apart in the joined list, and "none"
  // spares the test a real picture.
  static nlohmann::json Sticker(const std::string& id) {
    return {{"kind", "TextureItemAsset"}, {"identifier", id}, {"spriteGuid", "none"}};
  }
};

// Two catalogues give their items one after the other; broken items and
// unknown kinds are left out with a log line, the rest still load.
TEST_F(ObjectCatalogueContentTest, CataloguesJoinInListOrderAndSkipBrokenItems) {
  // The number 7 is no item at all and "Nope" is an unknown kind. Both must drop out without
  // costing a1, a2 or the table that follows.
  PutContent("tables/a.json", nlohmann::json{{"stickerAssets", {Sticker("a1"), Sticker("a2"), 7, {{"kind", "Nope"}}}}});
  PutContent("tables/b.json", nlohmann::json{{"stickerAssets", {Sticker("b1")}}});
  PutContent("tables/m.json", nlohmann::json{{"entityType", "Shirt"},
                                             {"entityAssetDataList", {"tables/a.json", "tables/missing.json", "tables/b.json"}}});
  auto m = engine::Assets::Load<EntityAssetManager>("tables/m.json");
  ASSERT_TRUE(m);
  // The missing table leaves no null entry behind: three paths are listed and two tables remain.
  EXPECT_EQ(m->entityAssetDataList.size(), 2u);
  std::vector<std::string> ids;
  for (const auto& a : m->GetAllWearableAssetsList(T::Sticker)) ids.push_back(a->identifier);
  EXPECT_EQ(ids, (std::vector<std::string>{"a1", "a2", "b1"}));
  // A category with nothing to read gives an empty list and not an error, for items and for
  // colours alike.
  EXPECT_TRUE(m->GetAllWearableAssetsList(T::Feather).empty());
  EXPECT_TRUE(m->GetAllColorAssetsList(T::Sticker).empty());
}

// Names must match exactly, case included, and a number in text form is not taken as an enum
// value.
TEST(EntityTypeTest, KindsReadByNameAndAnythingElseIsNone) {
  const std::pair<const char*, EntityType> cases[] = {
      {"Hat", EntityType::Hat},   {"Purse", EntityType::Purse}, {"Jewellery", EntityType::Jewellery},
      {"Shirt", EntityType::Shirt}, {"shirt", EntityType::None}, {"", EntityType::None}, {"3", EntityType::None}};
  for (const auto& [name, type] : cases) EXPECT_EQ(Game::ParseEntityType(name), type) << name;
  EXPECT_EQ(Game::CustomObjectPaths::PathFor(EntityType::Hat, 2), "ObjectCreator/Hat/Hat_2");
}

// The next object takes the lowest free number while the folder holds only
// the kind's files; sub-folders do not count.
TEST(EntityTypeTest, ANewObjectTakesTheFirstFreeNumber) {
  struct Case {
    std::vector<std::string> files;
    bool subFolder;
    const char* expected;
  };
  // The second case fills a gap, since Shirt_1 alone leaves 0 free. In the last one three files
  // still give 2, because Shirt_0.png takes up no number of its own.
  const Case cases[] = {
      {{"Shirt_0", "Shirt_1"}, false, "ObjectCreator/Shirt/Shirt_2"},
      {{"Shirt_1"}, false, "ObjectCreator/Shirt/Shirt_0"},
      {{}, false, "ObjectCreator/Shirt/Shirt_0"},
      {{"Shirt_0"}, true, "ObjectCreator/Shirt/Shirt_1"},
      {{"Shirt_0", "Shirt_1", "Shirt_0.png"}, false, "ObjectCreator/Shirt/Shirt_2"},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh folder, as files left from the one before would occupy numbers.
    const std::filesystem::path root = testing_support::MakeTempDir("objects");
    const std::filesystem::path folder = root / "ObjectCreator" / "Shirt";
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // folder is searched.
    for (const std::string& f : c.files) std::ofstream(folder / f) << "{}";
    if (c.subFolder) std::filesystem::create_directories(folder / "Sprites");
    EXPECT_EQ(Game::CustomObjectPaths::NextFreePath(root, EntityType::Shirt), c.expected) << c.files.size();
    std::filesystem::remove_all(root);
  }
  // A root that does not exist counts as empty: the first object gets number 0 and nothing is
  // thrown.
  EXPECT_EQ(Game::CustomObjectPaths::NextFreePath("/nonexistent-pelk-root", EntityType::Hat), "ObjectCreator/Hat/Hat_0");
}

TEST(EntityTypeTest, StoredPathsStayUnderTheCreatorsFolder) {
  // The right prefix is not enough, since "ObjectCreator/../prefs.json" has it and still leaves
  // the folder. Backslashes with dots are refused too, and so is the bare folder, which names no
  // object.
  const std::pair<const char*, bool> cases[] = {
      {"ObjectCreator/Shirt/Shirt_0", true},  {"ObjectCreator/Hat/Sprites/Hat_3.png", true},
      {"ObjectCreator/../prefs.json", false}, {"ObjectCreator/Shirt/../../x", false},
      {"/etc/passwd", false},                 {"Storage/room.json", false},
      {"ObjectCreator/", false},              {"ObjectCreator\\..\\x", false},
      {"", false},
  };
  for (const auto& [path, ok] : cases) EXPECT_EQ(Game::CustomObjectPaths::Sanitise(path).has_value(), ok) << path;
}

TEST(ObjectCreatorLayoutTest, CellsAndStandFollowTheScreen) {
  struct Case {
    float available;
    float cell;
    int columns;
  };
  // At 600 three cells of 200 fill the width and the padding is 0. At 1000 the cell stops at 230,
  // a fourth column fits, and (1000 - 920) / 5 leaves 16. At 500 the cell stays at 180, so three
  // need 540 and the padding becomes -10.
  for (const Case& c : {Case{600, 200, 3}, Case{500, 180, 3}, Case{1000, 230, 4}, Case{689, 229.67f, 3}}) {
    const auto l = Game::ObjectCreatorLayout::CellLayout(c.available, c.available);
    EXPECT_NEAR(l.cell, c.cell, 0.01f) << c.available;
    EXPECT_EQ(l.columns, c.columns) << c.available;
    // What the cells leave over is shared among one gap more than there are columns, counting both
    // outer edges.
    EXPECT_NEAR(l.padding, (c.available - c.cell * c.columns) / (c.columns + 1), 0.01f);
  }
  EXPECT_EQ(Game::ObjectCreatorLayout::PanelRatio(1.78f), 0.625f);
  EXPECT_EQ(Game::ObjectCreatorLayout::PanelRatio(1.33f), 0.5f);
  const auto shirt = Game::ObjectCreatorLayout::StandPosition(0, 16, 0.625f, EntityType::Shirt);
  // With a width of 16 and 0.625 of it taken by the panel, 6 remain. Their middle lies 3 from the
  // left edge at -8, which puts the stand at -5.
  EXPECT_NEAR(shirt.x, -8 + 3, 1e-4);
  EXPECT_NEAR(shirt.y, -8.36f, 1e-4);
  EXPECT_NEAR(Game::ObjectCreatorLayout::StandPosition(0, 16, 0.5f, EntityType::Hat).y, -7.75f, 1e-4);
}

}  // namespace
