// The pet salon beside the pet clinic, played with a finger: the bath gives
// a pet its one foam, the water bottle washes the foam off first, the dryer
// works only with a pet inside and its door shut and leaves each pet in its
// own idle, the scale reads by what stands on it, and the running path sends
// a pet along and makes it jump.
#include <gtest/gtest.h>

#include <string>

#include "FingerRoomFixture.h"
#include "ShippedGuids.h"
#include "characters/PetBehaviour.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "hospital/IEBathTub.h"
#include "hospital/IEPetDryerArea.h"
#include "hospital/IEPetPath.h"
#include "hospital/IEWeightMachine.h"
#include "hospital/IOLiquidEffectHandler.h"
#include "hospital/IOShampooBottle.h"
#include "objects/IOAnimatedDoor.h"

namespace {

using Game::IOLiquidEffectHandler;
using Game::LiquidEffectType;
using Game::PetBehaviour;

class PetSalonTest : public FingerRoomTest {
 protected:
  void SetUp() override {
    FingerRoomTest::SetUp();
    BootToTownMap();
    Open("PetClinic");
    Seconds(0.5);
  }
  // The view as far into the salon as the room goes (the cat is still in it).
  void ToSalon() { ScrollTowards(kSalonView); }
  // From where it stands into the bath (half way along the room first, so
  // the pet and the bath are both in view), then on to the salon.
  void BathPet(PetBehaviour* pet) {
    auto* tub = Fixed<Game::IEBathTub>("BathTub");
    ScrollTowards(4.0f);
    PutOn(pet, tub);
    ToSalon();
  }
  static constexpr float kSalonView = 12.0f;
  PetBehaviour* Pet(const char* guid) const { return dynamic_cast<PetBehaviour*>(Placed(guid)); }
  template <class T>
  T* Fixed(const char* name) const {
    engine::Transform* t = Part(name);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
  }
  static std::vector<IOLiquidEffectHandler*> Effects(PetBehaviour* pet) {
    return pet->GetComponentsInChildren<IOLiquidEffectHandler>(true);
  }
  // Its systems giving off foam or drops now.
  void TapDoor(Game::IOAnimatedDoor* door) {
    TapScreen(Screen(door->TouchCollider()->bounds().center));
  }
  static int Playing(IOLiquidEffectHandler* e) {
    int n = 0;
    for (auto& ps : e->liquidParticleSystems) n += ps && ps->isEmitting() ? 1 : 0;
    return n;
  }
  // The pet carried onto the middle of a surface's top.
  void PutOn(Core::IObject* pet, Core::IEntity* surface, double settle = 0.8) {
    // Its feet a little below the top, so that it is over the surface when let go.
    PutOnSurface(pet, surface, -0.12f, settle);
  }
};

TEST_F(PetSalonTest, TheBathGivesOneFoamPerPetAndWaterWashesTheFoamOffFirst) {
  PetBehaviour* dog = Pet(kDog);
  auto* tub = Fixed<Game::IEBathTub>("BathTub");
  ASSERT_TRUE(dog && tub);
  ScrollTowards(4.0f);
  PutOn(dog, tub);
  ASSERT_EQ(dog->Parent(), tub);
  ASSERT_EQ(Effects(dog).size(), 1u);
  IOLiquidEffectHandler* foam = Effects(dog).front();
  EXPECT_EQ(foam->liquidEffectType, LiquidEffectType::Foam);
  EXPECT_EQ(dog->lastAnimation, "Shivering");
  EXPECT_EQ(dog->GetCurrentAnimState(), Game::AnimState::Shivering);
  // The systems start one after another, 3 s apart.
  EXPECT_EQ(Playing(foam), 1);
  Seconds(3.1);
  EXPECT_EQ(Playing(foam), 2);
  ToSalon();

  // Lifted out and bathed again: still the one foam.
  PressAndGlide(dog, dog->Position() + engine::Vector3{0, 2.0f, 0}, 0.2);
  NudgeHeld({0, -2.0f, 0});
  Release(dog);
  ASSERT_EQ(dog->Parent(), tub);
  EXPECT_EQ(Effects(dog).size(), 1u);

  // The water bottle over the foamy dog: a water effect, and the foam stops first.
  auto* water = Fixed<Game::IOShampooBottle>("WaterBottle");
  ASSERT_NE(water, nullptr);
  const engine::Vector3 rack = water->Position();
  PressAndGlide(water, dog->Position() + engine::Vector3{0, 0.6f, 0}, 0.6);
  ASSERT_NE(water->Feeding(), nullptr);
  EXPECT_EQ(water->Feeding()->liquidEffectType, LiquidEffectType::Water);
  EXPECT_EQ(Effects(dog).size(), 2u);
  EXPECT_FALSE(foam->liquidParticleSystems.front()->isEmitting()) << "the foam is washed off first";
  Release(water, 1.0);
  EXPECT_EQ(water->Feeding(), nullptr);
  EXPECT_NEAR(water->Position().x, rack.x, 0.05f) << "back by its rack";
  EXPECT_NEAR(water->Position().y, rack.y, 0.05f);
}

TEST_F(PetSalonTest, ShampooTakenAwayEarlyStartsNoMoreOfTheFoam) {
  PetBehaviour* cat = Pet(kCat);
  auto* shampoo = Fixed<Game::IOShampooBottle>("ShampooBottle");
  auto* scale = Fixed<Game::IEWeightMachine>("PetScale");
  ASSERT_TRUE(cat && shampoo && scale);
  ToSalon();
  PutOn(cat, scale);
  ASSERT_EQ(cat->Parent(), scale);
  PressAndGlide(shampoo, cat->Position() + engine::Vector3{0, 0.6f, 0}, 0.5);
  ASSERT_EQ(Effects(cat).size(), 1u);
  IOLiquidEffectHandler* foam = Effects(cat).front();
  EXPECT_EQ(foam->liquidEffectType, LiquidEffectType::Foam);
  EXPECT_EQ(cat->lastAnimation, "Shivering");
  GlideHeld(shampoo, cat->Position() + engine::Vector3{0, 4.0f, 0}, 0.2);
  EXPECT_EQ(shampoo->Feeding(), nullptr);
  Seconds(6.5);
  EXPECT_EQ(Playing(foam), 1) << "the rest never start";
  Release(shampoo);
}

// Each pet kind goes through the dryer and comes out in its own idle.
struct DryerCase {
  const char* pet;
  const char* idle;
  // The cat, standing in view, tries to get in beside the dog.
  bool catIntrudes;
};

class PetDryerTest : public PetSalonTest, public ::testing::WithParamInterface<DryerCase> {};

TEST_P(PetDryerTest, TheDryerRunsFourSecondsOnlyWithAPetInsideAndItsDoorShut) {
  auto* dryer = Fixed<Game::IEPetDryerArea>("Dryer");
  auto* tub = Fixed<Game::IEBathTub>("BathTub");
  PetBehaviour* pet = Pet(GetParam().pet);
  PetBehaviour* cat = Pet(kCat);
  ASSERT_TRUE(dryer && tub && pet && cat);
  BathPet(pet);
  ASSERT_EQ(Effects(pet).size(), 1u);
  Game::IOAnimatedDoor* door = dryer->animatedDoor.get();
  ASSERT_NE(door, nullptr);
  ASSERT_EQ(door->CurrentState(), Game::IEPetDryerArea::kDoorClosed);

  // Shut with nobody inside: open and shut again, nothing runs.
  TapDoor(door);
  Seconds(0.3);
  ASSERT_NE(door->CurrentState(), Game::IEPetDryerArea::kDoorClosed);
  TapDoor(door);
  Seconds(0.3);
  EXPECT_FALSE(dryer->IsDrying());
  TapDoor(door);
  Seconds(0.3);

  // The bathed pet goes in; the door still open, nothing runs.
  PutOn(pet, dryer);
  ASSERT_EQ(dryer->Pet(), pet);
  EXPECT_FALSE(dryer->IsDrying());
  if (GetParam().catIntrudes) {
    // A second pet is refused while one is inside.
    PutOn(cat, dryer);
    EXPECT_NE(cat->Parent(), static_cast<Core::IEntity*>(dryer));
    EXPECT_EQ(dryer->Pet(), pet);
  }

  TapDoor(door);
  Frames(2);
  ASSERT_TRUE(dryer->IsDrying());
  EXPECT_FALSE(door->TouchCollider()->enabled()) << "the door stays shut while it dries";
  Seconds(3.8);
  EXPECT_TRUE(dryer->IsDrying());
  Seconds(0.4);
  EXPECT_FALSE(dryer->IsDrying());
  EXPECT_TRUE(door->TouchCollider()->enabled());
  EXPECT_EQ(pet->lastAnimation, GetParam().idle);
  Seconds(0.7);
  EXPECT_TRUE(Effects(pet).empty()) << "foam and water are gone";
}

INSTANTIATE_TEST_SUITE_P(EachPet, PetDryerTest,
                         ::testing::Values(DryerCase{kDog, "Idle_Dog", true}, DryerCase{kCat, "Idle_Cat", false}),
                         [](const auto& info) { return std::string(info.param.idle); });

TEST_F(PetSalonTest, TheScaleReadsByWhatStandsOnItAndShowsZeroesWhenEmptied) {
  auto* scale = Fixed<Game::IEWeightMachine>("PetScale");
  PetBehaviour* cat = Pet(kCat);
  ASSERT_TRUE(scale && cat);
  ToSalon();
  EXPECT_EQ(scale->Reading(), "00");
  engine::Random::InitState(41);
  PutOn(cat, scale);
  ASSERT_EQ(cat->Parent(), scale);
  const int petWeight = std::stoi(scale->Reading());
  EXPECT_GE(petWeight, 30);
  EXPECT_LE(petWeight, 49);
  Carry(cat, {9.0f, -8.3f, cat->Position().z});
  EXPECT_EQ(scale->Reading(), "00");

  // A grown-up from the palette.
  Game::PaletteObject* girl = testing_support::DragOutOfPalette(Room(), Palette(), kGirl, {9.0f, -8.4f, 8.0f});
  ASSERT_NE(girl, nullptr);
  Seconds(1.5);
  PutOn(girl, scale);
  ASSERT_EQ(girl->Parent(), scale);
  const int adultWeight = std::stoi(scale->Reading());
  EXPECT_GE(adultWeight, 45);
  EXPECT_LE(adultWeight, 69);
  Carry(girl, {9.0f, -8.4f, girl->Position().z});
  EXPECT_EQ(scale->Reading(), "00");

  // No prop of the rooms can be let go on the scale (their drops do not
  // name it), so a small thing is handed to it directly.
  Core::IObject* ball = Named("Ball");
  ASSERT_NE(ball, nullptr);
  ball->SetPosition({scale->transform()->position().x, scale->Top() + ball->Height() / 2, ball->Position().z});
  ASSERT_TRUE(scale->OnHandleInteractee(ball));
  const int ballWeight = std::stoi(scale->Reading());
  EXPECT_GE(ballWeight, 10);
  EXPECT_LE(ballWeight, 29);
}

TEST_F(PetSalonTest, ThePathRunsACatAlongForTwoSecondsThenItJumps) {
  auto* path = Fixed<Game::IEPetPath>("PetPath");
  PetBehaviour* cat = Pet(kCat);
  ASSERT_TRUE(path && cat);
  ToSalon();
  PutOn(cat, path, 0);
  ASSERT_EQ(cat->Parent(), path);
  EXPECT_EQ(cat->lastAnimation, "Running");
  EXPECT_LT(cat->LocalScale().x, 0) << "it faces the way the path runs";
  EXPECT_FALSE(cat->TouchCollider()->enabled());
  Seconds(1.5);
  EXPECT_EQ(cat->lastAnimation, "Running");
  Seconds(0.7);
  EXPECT_EQ(cat->lastAnimation, "Jumping");
  EXPECT_NEAR(cat->LocalPosition().x, path->targetPosition.x, 1e-3f);
  EXPECT_TRUE(cat->TouchCollider()->enabled());
}

}  // namespace


