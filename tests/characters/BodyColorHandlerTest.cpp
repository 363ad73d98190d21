// A character's skin colour in a real room: a medicine's colour blends in and
// fades back, one 0.1 s step at a time, to the colour its record stored; a
// colour change made while a fade is still running wins over it; and passing
// colours are never saved.
#include <gtest/gtest.h>

#include "CharacterRoomFixture.h"
#include "foundation/storage/StorageManager.h"
#include "characters/CharacterBehaviour.h"
#include "engine/render/SpriteRenderer.h"
#include "hospital/CharacterWeirdBehaviour.h"

using Game::CharacterBehaviour;
using nlohmann::json;

namespace {

constexpr const char* kStored = "3366CCFF";
const engine::Color kStoredColor{0.2f, 0.4f, 0.8f, 1};
const engine::Color kRed{1, 0, 0, 1};
const engine::Color kGreen{0, 1, 0, 1};

class BodyColor : public CharacterRoomTest {
 protected:
  CharacterBehaviour* PlaceBoy() {
    palette->database.characterStatesData[kBoy] =
        json{{"guid", kBoy}, {"skin", {{"bodyColorHandler", {{"color", kStored}, {"kept", 7}}}}}};
    auto* boy = dynamic_cast<CharacterBehaviour*>(PlaceCharacter(kBoy, {0, -8, 0}));
    Frames(30);
    return boy;
  }
  static Game::CharacterWeirdBehaviour* Sickness(CharacterBehaviour* boy) {
    return boy->GetComponent<Game::CharacterWeirdBehaviour>();
  }
  // Every skin renderer shows `want`.
  static void ExpectSkin(CharacterBehaviour* boy, engine::Color want, float tolerance = 0.01f) {
    for (auto& r : boy->skinData.bodyColorHandler.allSkin) {
      ASSERT_NE(r.get(), nullptr);
      EXPECT_NEAR(r->color().r, want.r, tolerance) << r->gameObject()->GetName();
      EXPECT_NEAR(r->color().g, want.g, tolerance) << r->gameObject()->GetName();
      EXPECT_NEAR(r->color().b, want.b, tolerance) << r->gameObject()->GetName();
      EXPECT_NEAR(r->color().a, want.a, tolerance) << r->gameObject()->GetName();
    }
  }
  static engine::Color Head(CharacterBehaviour* boy) {
    return boy->skinData.bodyColorHandler.allSkin.front()->color();
  }
  static json SavedColor(CharacterBehaviour* boy) {
    return boy->ToJSON(json::object())["skin"]["bodyColorHandler"]["color"];
  }
};

TEST_F(BodyColor, AMedicineColourFadesBackInTenthOfASecondStepsTowardsTheStoredColour) {
  CharacterBehaviour* boy = PlaceBoy();
  ASSERT_NE(boy, nullptr);
  ASSERT_NE(Sickness(boy), nullptr);
  ExpectSkin(boy, kStoredColor);
  EXPECT_NEAR(boy->skinData.bodyColorHandler.trueSkinColor.b, 0.8f, 0.01f);

  Sickness(boy)->ColorChange(kRed);
  Seconds(1.1f);
  ExpectSkin(boy, kRed);
  // A passing colour is not what the record keeps.
  EXPECT_EQ(SavedColor(boy), kStored);

  Sickness(boy)->DefaultBodyColor();
  // The first step is a tenth of the way.
  const engine::Color first = engine::Color::Lerp(kRed, kStoredColor, 0.1f);
  ExpectSkin(boy, first, 0.005f);
  // It holds until the next step, 0.1 s later, which moves by one frame's time.
  int frames = 0;
  while (Head(boy).r == first.r && frames < 20) {
    Frames(1);
    ++frames;
  }
  EXPECT_GE(frames, 6);
  EXPECT_LE(frames, 7);
  ExpectSkin(boy, engine::Color::Lerp(kRed, kStoredColor, 0.1f + 1.0f / 60), 0.005f);

  // Slow on purpose: the counter grows by a frame's time per step.
  Seconds(2);
  EXPECT_GT(Head(boy).r, 0.5f);
  Seconds(5);
  ExpectSkin(boy, kStoredColor);
  EXPECT_EQ(SavedColor(boy), kStored);
  EXPECT_EQ(boy->ToJSON(json::object())["skin"]["bodyColorHandler"]["kept"], 7);
}

TEST_F(BodyColor, AColourChangeDuringAFadeWinsAndOnlyItsOwnReturnBringsTheSkinBack) {
  CharacterBehaviour* boy = PlaceBoy();
  ASSERT_NE(boy, nullptr);
  Game::CharacterWeirdBehaviour* sick = Sickness(boy);
  ASSERT_NE(sick, nullptr);
  sick->ColorChange(kRed);
  Seconds(1.1f);
  sick->DefaultBodyColor();
  Seconds(1);
  ASSERT_TRUE(boy->skinData.bodyColorHandler.IsChangingColor());

  // The fade back would go on writing for half a minute; the new colour stops it.
  sick->ColorChange(kGreen);
  Seconds(1.1f);
  ExpectSkin(boy, kGreen);
  Seconds(5);
  ExpectSkin(boy, kGreen);

  // A second medicine cancels the pending return of the one before: red at
  // 0 s and again at 2 s, so at 11 s the skin is still red, and once the
  // second one's return (at 12 s) has blended in, it is back.
  sick->ColorChange(kRed);
  Seconds(2);
  sick->ColorChange(kRed);
  Seconds(9);
  ExpectSkin(boy, kRed);
  Seconds(2.5f);
  ExpectSkin(boy, kStoredColor);
}

TEST_F(BodyColor, SeeThroughSkinFromAMedicineIsNotSavedAndTheStoredColourComesBack) {
  CharacterBehaviour* boy = PlaceBoy();
  ASSERT_NE(boy, nullptr);
  Sickness(boy)->TransparentSkin();
  Seconds(1.1f);
  ExpectSkin(boy, engine::Color::clear());

  LeaveRoom();
  const json stored = Game::StorageManager::ReadJsonNow("CharacterPalette.json", json())[kBoy];
  EXPECT_EQ(stored["skin"]["bodyColorHandler"]["color"], kStored);
  OpenRoom();

  auto* again = dynamic_cast<CharacterBehaviour*>(Placed(kBoy));
  ASSERT_NE(again, nullptr);
  Frames(30);
  ExpectSkin(again, kStoredColor);
  EXPECT_EQ(SavedColor(again), kStored);
  EXPECT_EQ(again->ToJSON(json::object())["skin"]["bodyColorHandler"]["kept"], 7);
}

TEST_F(BodyColor, HidingACharacterMidChangeLeavesNoPassingColourBehind) {
  CharacterBehaviour* boy = PlaceBoy();
  ASSERT_NE(boy, nullptr);
  // Its routines stop while it is hidden, so nothing may be left half done.
  Sickness(boy)->ColorChange(kRed);
  Seconds(0.5f);
  boy->gameObject()->SetActive(false);
  ExpectSkin(boy, kStoredColor);
  Sickness(boy)->ColorChange(kGreen);
  ExpectSkin(boy, kStoredColor);
  boy->gameObject()->SetActive(true);
  Sickness(boy)->ColorChange(kRed);
  Seconds(1.1f);
  Sickness(boy)->DefaultBodyColor();
  Seconds(0.5f);
  boy->gameObject()->SetActive(false);
  ExpectSkin(boy, kStoredColor);
  boy->gameObject()->SetActive(true);
  Seconds(12);
  ExpectSkin(boy, kStoredColor);
}

}  // namespace
