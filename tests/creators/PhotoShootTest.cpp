// The photo shoot: the camera button in the editor saves the character,
// then four poses each with a click and a photo; until a photo is chosen the
// slot's picture is the fourth pose; back picks one of the four (the seeded
// draw) and returns to the slot lists, and a tapped photo becomes the slot's.
#include <gtest/gtest.h>

#include "CreatorFixture.h"
#include <algorithm>
#include <set>

#include "creators/character/IMannequin.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "foundation/sound/SoundManager.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"

namespace {

constexpr const char* kSlot = "CustomCharacters/SLOT_0";
constexpr const char* kPicture = "CustomCharacters/Screenshots/SLOT_0.png";

class PhotoShootTest : public CreatorTest {
 protected:
  void SetUp() override {
    CreatorTest::SetUp();
    VersionResetDone();
    BootToTownMap();
    OpenCreator();
    TapSlot(0);
    Tap("RandomButton");
  }
  bool AllFourTaken() {
    System* c = Creator();
    if (!c || !c->isPolaroidOpen || c->photos.size() != 4) return false;
    for (int i = 0; i < 4; ++i)
      if (!c->photos[i] || !engine::ScriptRunner::FindActive("PhotoFrame_" + std::to_string(i))) return false;
    return true;
  }
  std::string Png(int i) {
    const auto bytes = Creator()->photos[i]->EncodeToPNG();
    return std::string(bytes.begin(), bytes.end());
  }
  std::string OnDisk() { return Game::StorageManager::ReadNow(kPicture, ""); }
};

TEST_F(PhotoShootTest, FourPosesThenBackPicksOneOfThemAndReturnsToTheLists) {
  TapUI("PhotoButton");
  Frames(2);
  System* c = Creator();
  ASSERT_TRUE(c->isPolaroidOpen);
  // The character is saved before the first pose.
  EXPECT_TRUE(Exists(kSlot));
  // Nothing is taken during the selfie's wait; the figure takes its selfie.
  Seconds(System::kSelfieWait - 0.5);
  EXPECT_EQ(c->photos.size(), 4u);
  EXPECT_EQ(c->photos[0], nullptr);
  engine::Animator* poser = c->mannequin ? c->mannequin->gameObject()->GetComponentInChildren<engine::Animator>() : nullptr;
  ASSERT_NE(poser, nullptr);
  EXPECT_TRUE(poser->GetCurrentAnimatorStateInfo(0).IsName("Selfie"));
  const size_t clicksBefore = Game::SoundManager::Instance() ? Game::SoundManager::Instance()->played().size() : 0;
  ASSERT_TRUE(RunUntil([this] { return AllFourTaken(); }));
  // A click for every photo, and four different stances.
  ASSERT_NE(Game::SoundManager::Instance(), nullptr);
  const auto& played = Game::SoundManager::Instance()->played();
  EXPECT_EQ(std::count(played.begin() + static_cast<long>(std::min(clicksBefore, played.size())), played.end(),
                       std::string(System::kCameraClickSound)),
            4);
  EXPECT_EQ((std::set<std::string>{Png(0), Png(1), Png(2), Png(3)}.size()), 4u);
  EXPECT_FALSE(c->isCreatorOpen);
  // Until a choice the slot's picture is the fourth pose.
  EXPECT_EQ(OnDisk(), Png(3));
  std::vector<std::string> shots;
  for (int i = 0; i < 4; ++i) shots.push_back(Png(i));

  // Back: one of the four, drawn from the seeded generator.
  engine::Random::InitState(7);
  const int expected = engine::Random::Range(0, 4);
  engine::Random::InitState(7);
  Back();
  ASSERT_TRUE(RunUntil([this] { return !Creator()->isPolaroidOpen; }));
  Seconds(0.7);
  EXPECT_EQ(OnDisk(), shots[expected]);
  EXPECT_EQ(engine::ScriptRunner::FindActive("PhotoView"), nullptr);
  EXPECT_NE(engine::ScriptRunner::FindActive("SlotCell_0"), nullptr);
  EXPECT_FALSE(c->isCreatorOpen);
}

TEST_F(PhotoShootTest, ATappedPhotoBecomesTheSlotsPicture) {
  TapUI("PhotoButton");
  ASSERT_TRUE(RunUntil([this] { return AllFourTaken(); }));
  const std::string second = Png(1);
  TapUI("PhotoFrame_1");
  ASSERT_TRUE(RunUntil([this] { return !Creator()->isPolaroidOpen; }));
  Seconds(0.7);
  EXPECT_EQ(OnDisk(), second);
  EXPECT_NE(engine::ScriptRunner::FindActive("SlotCell_0"), nullptr);
  // The slot opens again into the editor.
  TapSlot(0);
  EXPECT_TRUE(Creator()->isCreatorOpen);
}

}  // namespace
