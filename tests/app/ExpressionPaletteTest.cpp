// The expression strip in the real game: pulled up out of the row at an
// angle a thumbnail becomes a copy that changes an adult's face only while
// it lies strictly inside the head, sideways the row scrolls, and the copy
// always goes on release.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "AppShellFixture.h"
#include "PaletteDrag.h"
#include "foundation/GameManager.h"
#include "foundation/SceneBuilder.h"
#include "foundation/assets/AssetLoader.h"
#include "characters/AnimationContent.h"
#include "characters/AnimationDisplayThumbnail.h"
#include "characters/AnimationPalette.h"
#include "characters/AnimationThumbnail.h"
#include "characters/CharacterBehaviour.h"
#include "core/IOScrollingObject.h"
#include "core/InteractiveSystem.h"
#include "creators/play/GameSystemHandler.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "ShippedGuids.h"

namespace {

// Plays finger gestures on the strip in world units and reads the outcome from live game state.
// SetUp opens the room and toggles the palette, so a test begins with thumbnails it can press.
// Gestures run in a fixed order: a press, a frame for it to register, a glide of moves and a
// release, with Screen turning each world point into pixels. Copy then tells whether the gesture
// pulled a thumbnail out, the row's position tells whether it scrolled, and the sprites on the
// adult's face tell whether an expression was applied.
class ExpressionPaletteTest : public AppShellTest {
 protected:
  void SetUp() override {
    AppShellTest::SetUp();
    BootToTownMap();
    OpenHospitalRoom("GroundFloor");
    // A failed ASSERT inside a helper returns from that helper alone, so without this check the
    // lines below would use a room that never opened.
    if (HasFatalFailure()) return;
    Room()->scrollingListner->SetMultilevelIndex(1, true);
    Frames(2);
    palette = dynamic_cast<Game::AnimationPalette*>(builder()->animationPalette.get());
    ASSERT_NE(palette, nullptr);
    palette->TogglePalette();
    // Game time for the toggle to take effect before a test reads thumbnail positions, since those
    // positions are where the finger goes down.
    Seconds(0.6);
  }
  Game::AnimationContent* Row() const { return palette->content.get(); }
  // Looks the adult up by guid among the palette objects, not by name. Gives null when the guid is
  // absent or its object is not a CharacterBehaviour, so callers check before use.
  Game::CharacterBehaviour* Boy() const {
    for (auto& ref : Room()->Handler<Game::GameSystemHandler>()->paletteObjects)
      if (ref && ref->PreferredGuid() == kSurgeon) return dynamic_cast<Game::CharacterBehaviour*>(ref.get());
    return nullptr;
  }
  engine::Vector2 Screen(engine::Vector3 w) const { return testing_support::ScreenOf(Room(), {w.x, w.y}); }
  // Sends one move per frame and neither presses nor releases, so the caller does both. Counting
  // from 1 skips the starting point and makes the last move land exactly on the target: 1 unit in
  // 12 steps is about 0.083 units a frame.
  void Glide(engine::Vector3 from, engine::Vector3 to, int steps = 12) {
    for (int i = 1; i <= steps; ++i) {
      engine::Input::PointerMove(0, Screen(from + (to - from) * (static_cast<float>(i) / steps)));
      Frames(1);
    }
  }
  // The first expression after the reset one.
  Game::AnimationDisplayThumbnail* FirstExpression() const {
    return Row()->animations.size() > 1 ? Row()->animations[1] : nullptr;
  }
  // The copy is recognised as the room's selected object. Null means that nothing is selected or
  // that the selection is another kind of object, such as after a drag that scrolled.
  Game::AnimationThumbnail* Copy() const {
    return dynamic_cast<Game::AnimationThumbnail*>(Room()->selectedIObject.get());
  }
  std::shared_ptr<engine::Sprite> Brow(Game::CharacterBehaviour* c) const {
    return c->skinData.eyebrowHandler.renderers.front()->sprite();
  }
  // Pulls `thumb` up out of the strip, carries the copy into the middle of
  // the adult's head, lets it rest there and lets go.
  void PullAndHover(Game::AnimationDisplayThumbnail* thumb, Game::CharacterBehaviour* c) {
    const engine::Vector3 at = thumb->transform()->position();
    const engine::Vector3 up = at + engine::Vector3{0, 1.0f, 0};
    engine::Input::PointerDown(0, Screen(at));
    Frames(1);
    Glide(at, up);
    engine::Ref<Game::AnimationThumbnail> copy(Copy());
    ASSERT_TRUE(copy);
    Frames(30);
    // The lifted copy hangs off the finger by this much. Taking it from the target below puts the
    // copy itself, not the finger, at the head's centre.
    const engine::Vector3 lift = copy->Position() - up;
    const engine::Bounds head = c->headCollider->bounds();
    const engine::Vector3 inside = engine::Vector3{head.center.x - lift.x, head.center.y - lift.y, 0};
    Glide(up, inside, 20);
    Frames(30);
    // Released without moving again, so the face is left as the hover set it. A failed ASSERT
    // above ends just this helper, which is why callers check the face afterwards.
    engine::Input::PointerUp(0, Screen(inside));
    Seconds(0.6);
  }
  Game::AnimationPalette* palette = nullptr;
};

class PullAngle : public ExpressionPaletteTest, public ::testing::WithParamInterface<float> {};

TEST_P(PullAngle, MakesACopyOnlyBetweenThirtyAndOneHundredFiftyDegreesElseScrolls) {
  const float degrees = GetParam();
  // Both bounds are exclusive. Of the angles run, 45, 90 and 135 make a copy, while 20 and 160
  // scroll.
  const bool copies = degrees > 30 && degrees < 150;
  ASSERT_GE(Row()->animations.size(), 11u);
  Game::AnimationDisplayThumbnail* thumb = FirstExpression();
  ASSERT_TRUE(thumb && thumb->gameObject()->activeInHierarchy());
  const engine::Vector3 at = thumb->transform()->position();
  const float rad = degrees * 3.14159265f / 180.0f;
  // A pull of 0.8 units whatever the angle, so direction alone differs between cases: 20 degrees
  // goes about 0.75 sideways and 0.27 up, 45 degrees 0.57 each way.
  const engine::Vector3 to = at + engine::Vector3{std::cos(rad), std::sin(rad), 0} * 0.8f;
  // Clears any earlier selection, so that Copy reports what this gesture selected.
  Room()->selectedIObject = nullptr;
  engine::Input::PointerDown(0, Screen(at));
  Frames(1);
  Glide(at, to);
  EXPECT_EQ(Copy() != nullptr, copies);
  if (!copies) EXPECT_NE(Row()->targetPosition, 0.0f);
  engine::Input::PointerUp(0, Screen(to));
  Seconds(0.5);
}

INSTANTIATE_TEST_SUITE_P(Degrees, PullAngle, ::testing::Values(20.0f, 45.0f, 90.0f, 135.0f, 160.0f));

TEST_F(ExpressionPaletteTest, TheCopyChangesTheFaceOnlyStrictlyInsideTheHeadAndAlwaysGoesOnRelease) {
  Game::CharacterBehaviour* boy = Boy();
  ASSERT_NE(boy, nullptr);
  ASSERT_NE(boy->headCollider.get(), nullptr);
  // Sprites are compared by pointer, so this keeps the very sprite worn before the drag.
  const std::shared_ptr<engine::Sprite> own = Brow(boy);
  Game::AnimationDisplayThumbnail* thumb = FirstExpression();
  ASSERT_NE(thumb, nullptr);
  const auto expected = Game::AssetLoader::LoadCataloguedAsset<engine::Sprite>(thumb->info.eyebrowSpriteGuid);
  ASSERT_NE(expected, nullptr);
  const engine::Vector3 at = thumb->transform()->position();
  const engine::Vector3 up = at + engine::Vector3{0, 1.0f, 0};
  engine::Input::PointerDown(0, Screen(at));
  Frames(1);
  Glide(at, up);
  // A Ref rather than a plain pointer, because the copy is destroyed during the test and the last
  // check asks whether it still exists.
  engine::Ref<Game::AnimationThumbnail> copy(Copy());
  ASSERT_TRUE(copy);
  // The copy rides a little above the finger once lifted.
  Frames(30);
  const engine::Vector3 lift = copy->Position() - up;
  const engine::Vector3 rise{lift.x, lift.y, 0};
  // Over the body, below the head: nothing changes.
  const engine::Bounds head = boy->headCollider->bounds();
  // One unit under the head's lower edge, corrected by the lift so that the copy hangs there and
  // not the finger.
  const engine::Vector3 body = engine::Vector3{head.center.x, head.min().y - 1.0f, 0} - rise;
  Glide(up, body, 20);
  Frames(30);
  EXPECT_EQ(Brow(boy), own);
  const engine::Vector3 inside = engine::Vector3{head.center.x, head.center.y, 0} - rise;
  Glide(body, inside, 20);
  Frames(30);
  EXPECT_EQ(Brow(boy), expected);
  engine::Input::PointerUp(0, Screen(inside));
  Seconds(0.6);
  EXPECT_FALSE(copy);
}


// No shown face lies under the end cap's close button.
::testing::AssertionResult NoFaceUnderTheCloseButton(Game::AnimationPalette* palette) {
  engine::SpriteRenderer* close = palette->toggleRenderer.get();
  if (!close) return ::testing::AssertionFailure() << "no close button";
  const engine::Bounds button = close->bounds();
  int shown = 0;
  for (Game::AnimationDisplayThumbnail* a : palette->content->animations) {
    if (!a || a == palette->resetThumbnail.get() || !a->gameObject()->activeInHierarchy()) continue;
    ++shown;
    const engine::Bounds face = a->MainCollider()->bounds();
    if (face.max().x > button.min().x && face.min().x < button.max().x && face.max().y > button.min().y &&
        face.min().y < button.max().y)
      return ::testing::AssertionFailure() << a->info.animationName << " lies under the close button";
  }
  // Without this, a row with no visible faces would pass with nothing compared.
  if (shown == 0) return ::testing::AssertionFailure() << "no face shown";
  return ::testing::AssertionSuccess();
}

TEST_F(ExpressionPaletteTest, AUsedFaceGoesBackIntoTheRowAndTheCloseButtonCoversNoFaceWhereverTheRowIs) {
  EXPECT_TRUE(NoFaceUnderTheCloseButton(palette)) << "opened";
  // Pulled out and let go: the face goes back to its place in the row.
  Game::AnimationDisplayThumbnail* thumb = FirstExpression();
  ASSERT_NE(thumb, nullptr);
  const engine::Vector3 at = thumb->transform()->position();
  const engine::Vector3 up = at + engine::Vector3{0, 1.0f, 0};
  engine::Input::PointerDown(0, Screen(at));
  Frames(1);
  Glide(at, up);
  ASSERT_NE(Copy(), nullptr);
  engine::Input::PointerUp(0, Screen(up));
  engine::Transform* picture = thumb->displayRenderer->transform();
  EXPECT_TRUE(RunUntil([&] {
    const engine::Vector3 p = thumb->transform()->localPosition(), q = picture->localPosition();
    const engine::Vector3 home = thumb->LocalStartPos;
    const bool back = std::fabs(p.x - home.x) < 1e-4f && std::fabs(p.y - home.y) < 1e-4f;
    // The picture may sit on the thumbnail's own transform, where its local position is the home
    // place and need not be zero. Only a separate picture must be back at its parent's origin.
    return back && (picture == thumb->transform() || (std::fabs(q.x) < 1e-4f && std::fabs(q.y) < 1e-4f));
  }, 3)) << "the face sticks out of the row";
  // Scrolled sideways to its far end: the last face shows, clear of the button.
  Game::AnimationDisplayThumbnail* last = Row()->animations.back();
  const engine::Vector3 from = at + engine::Vector3{6, 0, 0};
  // Each pass drags 6 units to the left, at 180 degrees and so outside the range that makes a
  // copy. Repeating it brings the row up against its left limit, which is checked below.
  for (int pass = 0; pass < 3; ++pass) {
    engine::Input::PointerDown(0, Screen(from));
    Frames(1);
    Glide(from, from - engine::Vector3{6, 0, 0});
    engine::Input::PointerUp(0, Screen(from - engine::Vector3{6, 0, 0}));
    Seconds(0.5);
  }
  EXPECT_EQ(Copy(), nullptr) << "a sideways drag scrolls";
  EXPECT_NEAR(Row()->transform()->localPosition().x, Row()->leftLimit, 1e-3f);
  EXPECT_TRUE(last->gameObject()->activeInHierarchy()) << "the last face can be reached";
  EXPECT_TRUE(NoFaceUnderTheCloseButton(palette)) << "scrolled";
}


TEST_F(ExpressionPaletteTest, AnExpressionPlaysItsEffectAtTheHeadAndTheResetRestoresOnlyTheEyes) {
  Game::CharacterBehaviour* boy = Boy();
  ASSERT_NE(boy, nullptr);
  Game::AnimationDisplayThumbnail* love = nullptr;
  for (Game::AnimationDisplayThumbnail* a : Row()->animations)
    if (a && !a->info.particleEffectsPath.empty() && a->gameObject()->activeInHierarchy()) {
      love = a;
      break;
    }
  ASSERT_NE(love, nullptr) << "a shown expression with an effect";
  const auto eyes = [&] { return boy->skinData.eyeHandler.renderers.front()->sprite(); };
  const auto mouth = [&] { return boy->skinData.mouthHandler.renderers.front()->sprite(); };
  const std::shared_ptr<engine::Sprite> ownEyes = eyes();
  PullAndHover(love, boy);
  ASSERT_NE(eyes(), ownEyes) << "the expression shows";
  // Taken after the expression is applied, so the reset can be shown to leave these two alone
  // while the eyes go back to ownEyes.
  const std::shared_ptr<engine::Sprite> brow = Brow(boy), smile = mouth();
  engine::ParticleSystem* fx = boy->expressionVfx.get();
  ASSERT_NE(fx, nullptr);
  EXPECT_TRUE(fx->isPlaying());
  EXPECT_TRUE(fx->transform()->IsChildOf(boy->transform()));
  EXPECT_NEAR(fx->transform()->position().x, boy->headCollider->bounds().center.x, 1e-3f);

  Game::AnimationDisplayThumbnail* reset = palette->resetThumbnail.get();
  ASSERT_NE(reset, nullptr);
  PullAndHover(reset, boy);
  EXPECT_EQ(eyes(), ownEyes) << "the eyes are the adult's own again";
  EXPECT_EQ(Brow(boy), brow) << "the eyebrows keep the expression";
  EXPECT_EQ(mouth(), smile) << "the mouth keeps the expression";
  EXPECT_EQ(boy->expressionVfx.get(), nullptr) << "the effect is gone";
}

}  // namespace
