// The adult's towel over a pet: it dries the pet's water and soap once each
// time it is brought over the pet, not on every move, and the effects go a
// few seconds later; a dry pet is left alone.
#include <gtest/gtest.h>

#include "CharacterRoomFixture.h"
#include "characters/PetBehaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "characters/wearables/wear/ILiquidEffect.h"
#include "characters/wearables/wear/IOTowel.h"

namespace {

constexpr const char* kTowel = "e8b2d1f3c4a54b6d8f9e0a1b2c3d4e32";

class SoapSuds : public engine::Component, public Game::ILiquidEffect {
  ENGINE_COMPONENT(SoapSuds)
 public:
  int cleaned = 0;
  void Clean() override { ++cleaned; }
};

class TowelTest : public CharacterRoomTest {};

TEST_F(TowelTest, ATowelDriesAPetOncePerWipeAndTheSudsGoThreeSecondsLater) {
  OpenRoom();
  auto* pet = dynamic_cast<Game::PetBehaviour*>(PlaceCharacter(kPuppy, {-2, -8, 0}));
  ASSERT_NE(pet, nullptr);
  auto* towel = MakeItem<Game::IOTowel>(kTowel, {3, -8, 0});
  ASSERT_NE(towel, nullptr);
  Frames(5);

  // A dry pet: nothing to clean.
  EXPECT_EQ(towel->DryPet(pet), 0);
  towel->OnReleased();

  engine::SceneObject* node = engine::SceneObject::Create("Suds");
  node->transform()->SetParent(pet->transform(), false);
  engine::Ref<SoapSuds> suds = node->AddComponent<SoapSuds>();
  // The towel is offered the pet again on every move while over it.
  towel->SetPosition(pet->Position());
  for (int move = 0; move < 6; ++move) {
    towel->OnMoved({0.01f, 0});
    towel->OnHoverEnter(pet);
  }
  EXPECT_EQ(suds->cleaned, 1);
  Seconds(Game::IOTowel::kDryDestroyDelay - 0.5f);
  EXPECT_TRUE(suds);
  Seconds(1.0f);
  EXPECT_FALSE(suds) << "destroyed after the delay";

  // Away from the pet and back is a new wipe.
  auto* more = engine::SceneObject::Create("More")->AddComponent<SoapSuds>();
  more->transform()->SetParent(pet->transform(), false);
  towel->SetPosition({8, -2, 0});
  towel->OnMoved({});
  towel->SetPosition(pet->Position());
  towel->OnHoverEnter(pet);
  towel->OnHoverEnter(pet);
  EXPECT_EQ(more->cleaned, 1);
}

}  // namespace
