// Clothes in the room: a held outfit shows a preview body that follows it and
// folds when it is put down; let go over an adult it dresses it (with the
// switch puff) and the old outfit is dropped; only the top of a pile shows its
// preview; user-made parts come from a "BodyWear/" file, pictures included,
// and survive leaving the room; pictures that cannot be used keep the look;
// a character with nothing to wear is left out while the room loads on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "CharacterRoomFixture.h"
#include "foundation/assets/AssetLoader.h"
#include "foundation/assets/CustomAssetManager.h"
#include "foundation/storage/StorageManager.h"
#include "characters/CharacterBehaviour.h"
#include "library/TransformExtension.h"
#include "creators/play/GameSystemHandler.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "characters/wearables/wear/BodyWear.h"
#include "characters/wearables/wear/BodyWearHandler.h"
#include "characters/wearables/wear/FootWear.h"
#include "characters/wearables/wear/Mannequin.h"

using Game::BodyWear;
using Game::CharacterBehaviour;
using nlohmann::json;

namespace {

constexpr const char* kBoyOutfit = "30d20484e672f5205e14f924ff09d4ad";
constexpr const char* kStriped = "6b8823cf72ed8635fcd03fcd058e9477";
constexpr const char* kSneakers = "4238301953f5bba3960dc71e12598406";
constexpr const char* kPicture = "BodyWear/pictures/shirt.png";

class Garments : public CharacterRoomTest {
 protected:
  // The base fixture is set up first, then the manager is added to an object that outlives scene
  // changes, so it is still there after LeaveRoom and OpenRoom.
  void SetUp() override {
    CharacterRoomTest::SetUp();
    // User-made files are turned into live garments by the custom asset
    // manager, as in the game.
    engine::SceneObject* o = engine::SceneObject::Create("CustomAssets");
    o->DontDestroyOnLoad();
    o->AddComponent<Game::CustomAssetManager>();
  }

  BodyWear* MakeOutfit(const std::string& guid, engine::Vector3 at = {4, -8.3f, 0}) {
    return MakeItem<BodyWear>(guid, at);
  }

  // The middle of the collider, where a press is sure to meet the item, which its transform
  // position need not be.
  static engine::Vector2 Centre(Core::IEntity* e) {
    const engine::Vector3 c = e->MainCollider()->bounds().center;
    return {c.x, c.y};
  }
  // The adult's part renderer at a path under its body.
  static engine::SpriteRenderer* Part(CharacterBehaviour* c, const char* path) {
    // "UpperLegR/LowerLegR" is looked up as "Body/UpperLegR/LowerLegR". A path that does not exist
    // gives null, so a renamed bone shows up here first.
    engine::Transform* t = c->transform()->Find(std::string("Body/") + path);
    return t ? t->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
  }
  // Goes through the root objects of every loaded scene, so it finds effects whichever scene they
  // were made in. Objects already being destroyed are left out, as they would spoil a count.
  static std::vector<engine::SceneObject*> Named(const std::string& prefix) {
    std::vector<engine::SceneObject*> found;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
      for (engine::SceneObject* o : engine::SceneManager::GetSceneAt(i)->GetRootGameObjects())
        if (o->GetName().rfind(prefix, 0) == 0 && !o->IsDestroying()) found.push_back(o);
    return found;
  }
  // A PNG picture in the writable storage.
  static void WritePicture(const std::string& path, int w, int h) {
    // A real encoded picture of one plain colour; the tests care about its size and not its
    // content.
    engine::Texture2D t(w, h);
    t.Fill({200, 40, 60, 255});
    ASSERT_TRUE(Game::StorageManager::Write(path, t.EncodeToPNG()));
  }
};

TEST_F(Garments, AHeldOutfitShowsAPreviewThatFollowsItAndFoldsWhenPutDown) {
  BodyWear* shirt = MakeOutfit(kStriped);
  ASSERT_NE(shirt, nullptr);
  ASSERT_EQ(shirt->id, Core::ID::BODY_WEAR);
  EXPECT_EQ(shirt->Renderer()->sprite(), shirt->folded);
  // Copied before the outfit is picked up, to show at the end that the collider went back to its
  // folded height.
  const engine::Vector2 foldedSize = dynamic_cast<engine::BoxCollider2D*>(shirt->TouchCollider())->size();

  const engine::Vector2 from = Centre(shirt), to{-5, -6};
  // Press and Glide without LetGo keep the outfit in hand, which is the state the preview belongs
  // to.
  Press(from);
  Glide(from, to);
  Frames(30);
  Game::Mannequin* preview = shirt->mannequin.get();
  ASSERT_NE(preview, nullptr);
  // The outfit's own renderer is emptied while the preview stands in for it, so the folded picture
  // and the worn shape are not drawn together.
  EXPECT_EQ(shirt->Renderer()->sprite(), nullptr);
  EXPECT_EQ(preview->current.get(), shirt);
  EXPECT_EQ(preview->renderers.shirt->sprite(), shirt->parts.shirt);
  EXPECT_EQ(preview->renderers.leftLowerLeg->sprite(), shirt->parts.leftLowerLeg);
  // The preview must match the outfit to 0.001, while the outfit may trail the finger by 0.05: it
  // is the outfit that the preview follows, not the finger.
  EXPECT_NEAR(preview->transform()->position().x, shirt->Position().x, 1e-3f);
  EXPECT_NEAR(preview->transform()->position().y, shirt->Position().y, 1e-3f);
  EXPECT_NEAR(shirt->Position().x, to.x, 0.05f);
  const engine::Vector2 heldSize = dynamic_cast<engine::BoxCollider2D*>(shirt->TouchCollider())->size();
  EXPECT_NEAR(heldSize.y, shirt->mannequinCollider->size().y, 1e-3f);

  LetGo(to);
  Frames(60);
  EXPECT_EQ(shirt->mannequin.get(), nullptr);
  // Looks among inactive children too, so a preview that was merely hidden would be found.
  EXPECT_EQ(Library::TransformExtension::FindChildIncludingInactive(shirt->transform(), "Mannequin"), nullptr);
  EXPECT_EQ(shirt->Renderer()->sprite(), shirt->folded);
  EXPECT_NEAR(dynamic_cast<engine::BoxCollider2D*>(shirt->TouchCollider())->size().y, foldedSize.y, 1e-3f);
}

TEST_F(Garments, AnOutfitLetGoOverAnAdultDressesItWithThePuffAndTheOldOutfitIsDroppedBeside) {
  CharacterBehaviour* boy = PlaceBoy();
  ASSERT_NE(boy, nullptr);
  Game::BodyWearHandler& slot = boy->wearablesData.bodyWearHandler;
  auto* old = dynamic_cast<BodyWear*>(slot.current.get());
  ASSERT_NE(old, nullptr);
  EXPECT_EQ(old->PrefabGuid(), kBoyOutfit);
  // A worn outfit's own object is switched off. What is seen is its sprites on the adult's part
  // renderers, which is why the checks below go through Part.
  EXPECT_FALSE(old->gameObject()->activeSelf());
  BodyWear* shirt = MakeOutfit(kStriped);
  ASSERT_NE(shirt, nullptr);
  const engine::Vector3 at = boy->Position();

  // The finger stops elevationOffset below the adult's centre, so that an outfit carried that far
  // above the finger is over the centre when it is let go.
  Drag(Centre(shirt), Centre(boy) - engine::Vector2{0, shirt->elevationOffset});
  EXPECT_EQ(slot.current.get(), shirt);
  // Nothing may be left waiting: the change is finished as soon as the drag ends.
  EXPECT_EQ(slot.bodyWearToBeApplied.get(), nullptr);
  EXPECT_EQ(shirt->Parent(), boy);
  EXPECT_FALSE(shirt->gameObject()->activeSelf());
  EXPECT_EQ(Part(boy, "Torso")->sprite(), shirt->parts.shirt);
  EXPECT_EQ(Part(boy, "UpperArmL")->sprite(), shirt->parts.leftUpperHand);
  EXPECT_EQ(Part(boy, "UpperLegR/LowerLegR")->sprite(), shirt->parts.rightLowerLeg);

  // Counted right after the drop, before the puff has time to go. Exactly one also shows that the
  // outfit was not put on twice.
  const std::vector<engine::SceneObject*> puffs = Named("BodyWearSwitchVfx");
  ASSERT_EQ(puffs.size(), 1u);
  const engine::Vector3 p = puffs[0]->transform()->position();
  // Worked out from the adult's position before the drag: one unit up and 0.75 less in z.
  EXPECT_NEAR(p.x, at.x, 1e-3f);
  EXPECT_NEAR(p.y, at.y + 1, 1e-3f);
  EXPECT_NEAR(p.z, at.z - 0.75f, 1e-3f);

  // The boy's own outfit is loose again, folded, at his feet.
  Seconds(1.5f);
  EXPECT_TRUE(old->gameObject()->activeSelf());
  // Loose means neither owned by the boy nor anywhere under his transform, so both links are
  // checked.
  EXPECT_NE(old->Parent(), boy);
  EXPECT_FALSE(old->transform()->IsChildOf(boy->transform()));
  EXPECT_EQ(old->Renderer()->sprite(), old->folded);
  EXPECT_LT(old->Bottom(), boy->Bottom());
  // Compares the whole record: a catalogue outfit is saved as its GUID and nothing more.
  EXPECT_EQ(boy->ToJSON(json::object())["wearables"]["bodyWear"], json({{"guid", kStriped}}));
}

TEST_F(Garments, AnEmptyClothesRecordKeepsTheOutfitAndShoesGoOnBothFeet) {
  CharacterBehaviour* boy = PlaceBoy({{"guid", kBoy}, {"wearables", {{"bodyWear", json::object()}}}});
  ASSERT_NE(boy, nullptr);
  Game::WearablesData& wear = boy->wearablesData;
  // The authored outfit is worn.
  ASSERT_NE(wear.bodyWearHandler.current.get(), nullptr);
  EXPECT_EQ(wear.bodyWearHandler.current->PrefabGuid(), kBoyOutfit);
  BodyWear* shirt = MakeOutfit(kStriped);
  ASSERT_TRUE(wear.Apply(shirt));
  // No record, an empty one and the GUID already worn all have to leave the same object in place
  // with no change pending. The pointer comparison would catch a fresh copy of the same outfit
  // being loaded.
  for (const json& record : {json::object(), json{{"bodyWear", json::object()}}, json{{"bodyWear", {{"guid", kStriped}}}}}) {
    wear.FromJSON(record);
    EXPECT_EQ(wear.bodyWearHandler.current.get(), shirt) << record.dump();
    EXPECT_FALSE(wear.bodyWearHandler.IsPending()) << record.dump();
  }

  auto* shoes = MakeItem<Game::FootWear>(kSneakers, {4, -8.3f, 0});
  ASSERT_NE(shoes, nullptr);
  ASSERT_EQ(shoes->id, Core::ID::FOOT_WEAR);
  // Hands the shoes straight to the adult, without a drag, by the call that takes an item offered
  // to him.
  ASSERT_TRUE(boy->OnHandleInteractee(shoes));
  EXPECT_EQ(Part(boy, "UpperLegR/LowerLegR/FootR")->sprite(), shoes->RFoot->sprite());
  // The left foot shows the sprite of RFoot as well, so one picture serves for both feet.
  EXPECT_EQ(Part(boy, "UpperLegL/LowerLegL/FootL")->sprite(), shoes->RFoot->sprite());
  EXPECT_FALSE(shoes->gameObject()->activeSelf());
  EXPECT_EQ(boy->ToJSON(json::object())["wearables"]["footWear"]["guid"], kSneakers);
}

TEST_F(Garments, OnlyTheTopOutfitOfTheClinicWardrobeShowsItsPreview) {
  OpenRoom("Clinic");
  // The saved room comes back one object a frame.
  Seconds(1);
  std::vector<BodyWear*> pile;
  for (const auto& [key, e] : room->iEntities)
    if (auto* g = dynamic_cast<BodyWear*>(e); g && !g->IsStacked()) pile.push_back(g);
  // The pile is entered through the one outfit that is not stacked on another, and is then climbed
  // child by child up to the top.
  ASSERT_EQ(pile.size(), 1u) << "one loose pile in the Clinic";
  while (pile.back()->GetStackedChild()) pile.push_back(dynamic_cast<BodyWear*>(pile.back()->GetStackedChild()));
  ASSERT_EQ(pile.size(), 3u);
  BodyWear* bottom = pile.front();
  BodyWear* top = pile.back();

  // Selected by a direct call, since a touch could land on an outfit lying above it. With others
  // on top of it, it has to stay folded.
  bottom->OnSelected();
  Frames(2);
  EXPECT_EQ(bottom->mannequin.get(), nullptr);
  EXPECT_EQ(bottom->Renderer()->sprite(), bottom->folded);
  bottom->OnReleased();
  Frames(30);

  // Pressed 0.15 above the centre of the top outfit, further from the ones beneath, and then
  // pulled up and to the right, clear of the pile.
  const engine::Vector2 from = Centre(top) + engine::Vector2{0, 0.15f};
  Press(from);
  Glide(from, from + engine::Vector2{1.5f, 1.5f});
  EXPECT_NE(top->mannequin.get(), nullptr);
  // Being lifted takes it out of the stack, and that is what allows its preview.
  EXPECT_FALSE(top->IsStacked());
  LetGo(from + engine::Vector2{1.5f, 1.5f});
  Frames(60);
  EXPECT_EQ(top->mannequin.get(), nullptr);
}

TEST_F(Garments, AUserMadeOutfitWithAPictureDressesTheAdultAndComesBackAfterLeaving) {
  WritePicture(kPicture, 200, 220);
  // The path serves as file name and as GUID at once, so it can stand in a clothes record like a
  // catalogue GUID.
  const std::string path = "BodyWear/0b4c6a52-5d1e-4f7a-9c3b-2a6e8f1d7c90";
  // One key for each rule: a picture replaces the shirt, "none" empties the upper left arm, and an
  // empty "Folded" keeps the template's sprite. "Cape" and "Belt" have no check of their own and
  // must simply not stop the load.
  ASSERT_TRUE(Game::StorageManager::Write(
      path, json{{"PrefabGuid", kStriped}, {"PreferredGuid", path}, {"Shirt", kPicture}, {"LUHand", "none"},
                 {"Folded", ""}, {"Cape", "cape.png"}, {"Belt", "belt"}}
                .dump()));
  CharacterBehaviour* boy = PlaceBoy({{"guid", kBoy}, {"wearables", {{"bodyWear", {{"guid", path}}}}}});
  ASSERT_NE(boy, nullptr);
  auto* outfit = dynamic_cast<BodyWear*>(boy->wearablesData.bodyWearHandler.current.get());
  ASSERT_NE(outfit, nullptr);
  EXPECT_EQ(outfit->CustomizedGuid(), path);
  // The catalogue outfit named by "PrefabGuid". Parts the file does not mention have to be the
  // template's own sprites.
  auto* tpl = Game::AssetLoader::LoadAssetByGUID<BodyWear>(kStriped);
  EXPECT_EQ(outfit->folded, tpl->folded);
  EXPECT_EQ(outfit->parts.leftLowerHand, tpl->parts.leftLowerHand);
  // Captures boy by reference, so once boy is set to the character of the reopened room the same
  // lambda reads the new one.
  auto shirtLook = [&boy]() { return Part(boy, "Torso")->sprite(); };
  ASSERT_NE(shirtLook(), nullptr);
  // At 200 pixels a unit, the picture of 200 by 220 is 1 unit wide and 1.1 high.
  EXPECT_FLOAT_EQ(shirtLook()->pixelsPerUnit(), 200);
  EXPECT_EQ(shirtLook()->texture()->width(), 200);
  EXPECT_NEAR(shirtLook()->pivot().x, 0.5f, 1e-4f);
  EXPECT_EQ(Part(boy, "UpperArmL")->sprite(), nullptr);
  EXPECT_EQ(boy->ToJSON(json::object())["wearables"]["bodyWear"]["guid"], path);

  LeaveRoom();
  EXPECT_EQ(Game::StorageManager::ReadJsonNow("CharacterPalette.json", json())[kBoy]["wearables"]["bodyWear"]["guid"],
            path);
  OpenRoom();
  auto* back = dynamic_cast<CharacterBehaviour*>(Placed(kBoy));
  ASSERT_NE(back, nullptr);
  Frames(30);
  boy = back;
  ASSERT_NE(shirtLook(), nullptr);
  EXPECT_FLOAT_EQ(shirtLook()->pixelsPerUnit(), 200);
  EXPECT_EQ(shirtLook()->texture()->height(), 220);
}

TEST_F(Garments, SavingACustomAdultGivesItsCatalogueOutfitAPartFileThatBringsItBack) {
  CharacterBehaviour* boy = PlaceBoy();
  ASSERT_NE(boy, nullptr);
  // More than a getter: it also writes a part file for the outfit and gives the outfit that file's
  // path as its customised GUID, which the lines below read back.
  Game::CustomizableData data = boy->GetCustomizableData();
  auto* outfit = dynamic_cast<BodyWear*>(boy->wearablesData.bodyWearHandler.current.get());
  ASSERT_NE(outfit, nullptr);
  const std::string path = outfit->CustomizedGuid();
  ASSERT_EQ(path.rfind("BodyWear/", 0), 0u) << path;
  // The folder prefix is 9 characters and the name 36, the length of a UUID with hyphens, so 45 in
  // all.
  EXPECT_EQ(path.size(), std::string("BodyWear/").size() + 36);
  EXPECT_EQ(data.node["wearables"]["bodyWear"]["guid"], path);
  const json file = Game::StorageManager::ReadJsonNow(path, json());
  // Compared as a whole, so an extra key would fail too. The key is spelled "PrefferedGuid" in the
  // written file, and a corrected spelling here would not match.
  EXPECT_EQ(file, json({{"PrefferedGuid", path}, {"PrefabGuid", kBoyOutfit}}));

  // Loading by the path must lead back to the catalogue outfit: the new path as its customised
  // GUID, the old prefab and the same sprites.
  auto* again = Game::AssetLoader::LoadAssetByGUID<BodyWear>(path);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->CustomizedGuid(), path);
  EXPECT_EQ(again->PrefabGuid(), kBoyOutfit);
  EXPECT_EQ(again->parts.shirt, outfit->parts.shirt);
}

// One unusable picture: the value written under "Shirt" and a piece of the message that tells its
// cause from the others.
struct BadPicture {
  const char* label;
  const char* value;
  const char* logged;
};

class GarmentPictures : public Garments, public ::testing::WithParamInterface<BadPicture> {};

TEST_P(GarmentPictures, APictureThatCannotBeUsedKeepsTheTemplatesLookAndIsLogged) {
  // 2100 wide but just 8 high, so it is the width that is refused and not the number of pixels.
  WritePicture("BodyWear/pictures/huge.png", 2100, 8);
  // Begins like a PNG, so it passes for one until it is decoded. The length is given because the
  // literal holds zero bytes, at which a plain C string would end: 8 + 4 + 4 + 8 + 7 = 31.
  ASSERT_TRUE(Game::StorageManager::Write("BodyWear/pictures/broken.png",
                                          std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10garbage", 31)));
  ASSERT_TRUE(Game::StorageManager::Write("BodyWear/pictures/text.png", std::string("not a picture at all")));
  BodyWear* shirt = MakeOutfit(kStriped);
  ASSERT_NE(shirt, nullptr);
  // Held from before the change, so the check is that the very same sprite is still there.
  const auto look = shirt->parts.shirt;
  shirt->SetCustomizableData("BodyWear/bad", {{"Shirt", GetParam().value}});
  EXPECT_EQ(shirt->parts.shirt, look);
  EXPECT_TRUE(log.Contains(GetParam().logged)) << GetParam().label;
  EXPECT_TRUE(log.Contains("the part keeps its look")) << GetParam().label;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GarmentPictures,
    ::testing::Values(BadPicture{"missing", "BodyWear/pictures/gone.png", "is missing"},
                      BadPicture{"outside", "../../secrets.png", "lies outside the storage"},
                      BadPicture{"absolute", "/etc/shadow.png", "lies outside the storage"},
                      BadPicture{"too wide", "BodyWear/pictures/huge.png", "is too large"},
                      BadPicture{"undecodable", "BodyWear/pictures/broken.png", "does not decode"},
                      BadPicture{"not a png", "BodyWear/pictures/text.png", "is not a PNG picture"}),
    [](const auto& info) {
      // Spaces are not allowed in gtest names, so "not a png" becomes "not_a_png".
      std::string s = info.param.label;
      for (char& c : s)
        if (c == ' ') c = '_';
      return s;
    });

TEST_F(Garments, AnAdultWithNothingToWearIsLoggedAndLeftOutWhileTheRoomLoadsOn) {
  ASSERT_NE(PlaceBoy(), nullptr);
  ASSERT_NE(PlaceCharacter(kGirl, {3, -8, 0}), nullptr);
  Frames(20);
  LeaveRoom();

  // A broken install: the boy's saved outfit, his authored one and the
  // no-clothes outfit are all gone.
  json file = Game::StorageManager::ReadJsonNow("CharacterPalette.json", json());
  ASSERT_TRUE(file.contains(kBoy));
  // An adult has three sources for an outfit: the saved GUID, the authored default and the
  // no-clothes file. The boy is left out only when none of them loads, so the test breaks all
  // three.
  file[kBoy]["wearables"]["bodyWear"] = {{"guid", "BodyWear/gone"}};
  ASSERT_TRUE(Game::StorageManager::Write("CharacterPalette.json", file.dump()));
  // This is the loaded template, so clearing its default affects boys made from it afterwards. The
  // old value is kept to be put back.
  auto* tpl = Game::AssetLoader::LoadAssetByGUID<CharacterBehaviour>(kBoy);
  ASSERT_NE(tpl, nullptr);
  const std::string authored = tpl->wearablesData.bodyWearHandler.defaultGuid;
  tpl->wearablesData.bodyWearHandler.defaultGuid.clear();
  Game::BodyWearHandler::noClothesPath = "prefabs/characters/bodywear/Gone.json";
  palette = nullptr;
  OpenRoom();
  Frames(20);
  // Put back before the checks begin, so a failure among them cannot leave the template or the
  // static path broken for later tests.
  tpl->wearablesData.bodyWearHandler.defaultGuid = authored;
  Game::BodyWearHandler::noClothesPath = Game::BodyWearHandler::kNoClothesPath;

  EXPECT_TRUE(log.Contains("BodyWear is missing in Boy"));
  EXPECT_EQ(Placed(kBoy), nullptr);
  // The girl shows that one character's failure did not stop the loading of the rest.
  EXPECT_NE(Placed(kGirl), nullptr);
  // Only the palette's strip may still show him.
  for (const auto& [key, e] : room->iEntities)
    if (e->PrefabGuid() == kBoy) {
      auto* p = dynamic_cast<Game::PaletteObject*>(e);
      EXPECT_TRUE(p && p->InPalette());
    }
}

// By eye: PELK_CLOTHES_SHOT=<folder> writes the Clinic with a dressed adult.
TEST_F(Garments, ADressedAdultPicture) {
  const char* dir = std::getenv("PELK_CLOTHES_SHOT");
  // Skipped when the variable is unset or empty, so an ordinary run neither opens the larger
  // display nor writes a file.
  if (!dir || !*dir) GTEST_SKIP() << "set PELK_CLOTHES_SHOT to a folder to get the picture";
  CharacterBehaviour* boy = PlaceBoy();
  ASSERT_NE(boy, nullptr);
  ASSERT_TRUE(boy->wearablesData.Apply(MakeOutfit(kStriped)));
  ASSERT_TRUE(boy->wearablesData.Apply(MakeItem<Game::FootWear>(kSneakers, {4, -8.3f, 0})));
  BodyWear* held = MakeOutfit("39caf1b6b1658177b038bf741be6e6ab", {3.5f, -7, 0});
  // Shows the preview without a finger holding the outfit, so that it stands still for the
  // picture.
  held->SetMannequin();
  MakeOutfit("1b9528a01c343eccfb3b62972e0b7bda", {-3, -8.6f, 0});
  // Read before the display is opened at 1280 by 720, so that the last line can go back to the
  // size the other tests run with.
  const int w = engine::Screen::width(), h = engine::Screen::height();
  ASSERT_TRUE(engine::Display::Open(true, 1280, 720, "clothes"));
  // The room's camera is switched on just for the picture and off again once it is saved.
  room->Camera()->SetEnabled(true);
  Frames(40);
  EXPECT_TRUE(engine::Display::SaveScreenshot(std::string(dir) + "/dressed_adult.png"));
  room->Camera()->SetEnabled(false);
  engine::Display::Open(true, w, h, "tests");
}

}  // namespace
