// Things that lie loose in the homes and the pet clinic go on whoever they
// are carried onto: a scarf at an adult's neck, a swim ring round an adult's
// waist, a towel wrapped round the toddler, a tee shirt over the dog's
// clothes. What is worn is in the room's saved file, no longer lies loose,
// and is still worn after the app is closed and opened again.
#include <gtest/gtest.h>

#include <string>

#include "PaletteDrag.h"
#include "ShippedRoomFixture.h"
#include "foundation/assets/AssetLoader.h"
#include "characters/BabyCharacter.h"
#include "characters/CharacterBehaviour.h"
#include "characters/PetBehaviour.h"
#include "characters/palette/CharacterPalette.h"
#include "creators/play/GameSystemHandler.h"
#include "engine/render/SpriteRenderer.h"
#include "characters/wearables/wear/IOFloatingTube.h"
#include "characters/wearables/wear/PetShirtWear.h"
#include "ShippedGuids.h"

namespace {

enum class Slot { Neck, Waist, ToddlerBody, PetShirt };

struct WornCase {
  const char* room;
  const char* item;
  const char* itemGuid;
  const char* wearer;      // its name in the room
  const char* wearerGuid;  // taken from the palette unless the room has it
  Slot slot;
};

constexpr const char* kScarf = "4aa09abedea8fa963ce1263680ddd6ab";
constexpr const char* kSwimRing = "63cdd5acbeeb5f3300de3a20a8d9fad6";
constexpr const char* kToddlerTowel = "9385aa2ec2839187f2d9d5e6a32ed585";
constexpr const char* kDogTee = "b0f13aa55009694cf15b207bfeb954f2";

class WornOnDropTest : public ShippedRoomTest, public ::testing::WithParamInterface<WornCase> {
 protected:
  void OpenRoom() {
    Open(GetParam().room);
    Seconds(0.5);
  }
  // The wearer in the room: already there, else pulled out of the palette
  // onto the floor left of the room's middle.
  Game::PaletteObject* Wearer() {
    const WornCase& c = GetParam();
    if (Game::PaletteObject* there = Placed(c.wearerGuid)) return there;
    auto* play = Room()->Handler<Game::GameSystemHandler>();
    return testing_support::DragOutOfPalette(Room(), play->palette.get(), c.wearerGuid, {-4.5f, -7.6f, 0});
  }
  // The asset GUID of what the wearer has in the case's slot ("" for none).
  static std::string WornGuid(Game::PaletteObject* who, Slot slot) {
    auto* adult = dynamic_cast<Game::CharacterBehaviour*>(who);
    auto guidOf = [](const Game::IOSimple* item) { return item ? item->PrefabGuid() : std::string(); };
    switch (slot) {
      case Slot::Neck: return adult ? guidOf(adult->wearablesData.neckWearHandler.current.get()) : "";
      case Slot::Waist: return adult ? guidOf(adult->wearablesData.waistWearHandler.current.get()) : "";
      case Slot::ToddlerBody: {
        auto* toddler = dynamic_cast<Game::BabyCharacter*>(who);
        return toddler ? guidOf(toddler->babyWearablesData.bodyWearHandler.current.get()) : "";
      }
      case Slot::PetShirt: {
        auto* pet = dynamic_cast<Game::PetBehaviour*>(who);
        return pet ? pet->wearablesData.bodyWearHandler.ShirtGuid() : "";
      }
    }
    return "";
  }
  // How the worn thing shows on the wearer.
  void ExpectShownOn(Game::PaletteObject* who) {
    const WornCase& c = GetParam();
    if (c.slot == Slot::Neck || c.slot == Slot::Waist) {
      auto* adult = dynamic_cast<Game::CharacterBehaviour*>(who);
      Game::IOSimple* item = c.slot == Slot::Neck ? adult->wearablesData.neckWearHandler.current.get()
                                                  : adult->wearablesData.waistWearHandler.current.get();
      ASSERT_NE(item, nullptr);
      EXPECT_EQ(item->Parent(), adult);
      EXPECT_TRUE(item->gameObject()->activeInHierarchy());
    }
    if (c.slot == Slot::Waist) {
      auto* ring = dynamic_cast<Game::CharacterBehaviour*>(who)->wearablesData.waistWearHandler.current->GetComponent<Game::IOFloatingTube>();
      ASSERT_NE(ring, nullptr);
      // Its front over the body (torso 5, left arm up to 8), its back behind.
      EXPECT_EQ(ring->frontRenderer->sortingOrder(), ring->frontSortingOrder);
      EXPECT_GT(ring->frontRenderer->sortingOrder(), 8);
      EXPECT_EQ(ring->backRenderer->sortingOrder(), -20);
    }
    if (c.slot == Slot::PetShirt) {
      auto* pet = dynamic_cast<Game::PetBehaviour*>(who);
      auto* tee = Game::AssetLoader::LoadAssetByGUID<Game::PetShirtWear>(c.itemGuid);
      ASSERT_NE(tee, nullptr);
      ASSERT_NE(pet->wearablesData.bodyWearHandler.renderers.shirt.get(), nullptr);
      EXPECT_EQ(pet->wearablesData.bodyWearHandler.renderers.shirt->sprite(), tee->parts.shirt);
    }
  }
  // Loose in the room under its own name (not worn by anyone).
  bool LiesLoose() const {
    for (auto& [key, o] : Room()->iObjects)
      if (o && o->PrefabGuid() == GetParam().itemGuid && !dynamic_cast<Game::PaletteObject*>(o->Parent()) &&
          o->gameObject()->activeInHierarchy())
        return true;
    return false;
  }
};

TEST_P(WornOnDropTest, CarriedOntoItsWearerItIsWornSavedAndStillWornAfterARestart) {
  const WornCase& c = GetParam();
  BootToTownMap();
  OpenRoom();
  ASSERT_NE(Named(c.item), nullptr) << c.item << " lies in " << c.room;
  Game::PaletteObject* who = Wearer();
  ASSERT_NE(who, nullptr) << c.wearer;
  Seconds(1.5);
  EXPECT_NE(WornGuid(who, c.slot), c.itemGuid);

  DragOnto(c.item, c.wearer);
  Seconds(1);
  EXPECT_EQ(WornGuid(who, c.slot), c.itemGuid);
  ExpectShownOn(who);
  EXPECT_FALSE(LiesLoose());

  LeaveToTown();
  const nlohmann::json saved = SavedRoom(c.room);
  ASSERT_FALSE(saved.is_null());
  // The room's people keep their records in the palette's file.
  const std::string records = Game::StorageManager::ReadNow("CharacterPalette.json", "");
  ASSERT_FALSE(records.empty());
  const nlohmann::json record = nlohmann::json::parse(records)[c.wearerGuid];
  EXPECT_NE(record.dump().find(c.itemGuid), std::string::npos) << "the wearer's record names it: " << record.dump();
  for (const auto& item : saved.value("items", nlohmann::json::array()))
    EXPECT_NE(item.value("guid", ""), c.itemGuid) << "not saved as lying loose as well";

  Restart();
  OpenRoom();
  who = Placed(c.wearerGuid);
  ASSERT_NE(who, nullptr);
  Seconds(1);
  EXPECT_EQ(WornGuid(who, c.slot), c.itemGuid);
  ExpectShownOn(who);
  EXPECT_FALSE(LiesLoose());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WornOnDropTest,
    ::testing::Values(WornCase{"ModernHome02", "Scarf", kScarf, "Boy", kBoy, Slot::Neck},
                      WornCase{"ModernHome02", "SwimRing", kSwimRing, "Boy", kBoy, Slot::Waist},
                      WornCase{"ModernHome02", "ToddlerTowel", kToddlerTowel, "Baby", kBaby, Slot::ToddlerBody},
                      WornCase{"PetClinic", "DogTee", kDogTee, "Dog", kDog, Slot::PetShirt}),
    [](const auto& info) { return std::string(info.param.item); });

}  // namespace
