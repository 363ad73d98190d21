// The music room played through screen pointers: the fader and its layer
// buttons make the adults dance by the volume, the dance platform's step
// game, the piano played by taps and by a seated adult, the radio's
// stations kept with the room, the light desk that brings the night, and
// the disco ball and the big speaker that tint the desk's lamps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ShippedRoomFixture.h"
#include "foundation/sound/SoundManager.h"
#include "characters/CharacterBehaviour.h"
#include "core/IOScrollingObject.h"
#include "creators/play/GameSystemHandler.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/IOChair.h"
#include "objects/IODayNight.h"
#include "objects/SimpleLight.h"
#include "props/music/IEDancePlatform.h"
#include "props/music/IELightController.h"
#include "hospital/IOTapAction.h"
#include "props/music/IOMusicButton.h"
#include "props/music/IOMusicDanceController.h"
#include "props/music/IOPiano.h"
#include "props/music/IORadio.h"
#include "props/music/IOStageInstrument.h"
#include "props/music/InstrumentDance.h"
#include "props/music/PianoKey.h"
#include "props/scene/OnActionCameraShake.h"
#include "characters/CharacterHand.h"
#include "ShippedGuids.h"

namespace {

using Game::CharacterBehaviour;
using Game::IOMusicDanceController;

// Each test starts from the same place: booted to the town map, the room opened, half a second
// played. Tests that time something from the room's loading must count that half second in.
class MusicRoomTest : public ShippedRoomTest {
 protected:
  void SetUp() override {
    ShippedRoomTest::SetUp();
    BootToTownMap();
    Open("Jukebar");
    Seconds(0.5);
  }
  // Returns the first component of that name in the order the room lists its children, hidden ones
  // included, or null when none matches. Callers therefore assert the result before using it.
  template <class T>
  T* Find(const std::string& name) const {
    for (auto* t : Room()->GetComponentsInChildren<T>(true))
      if (t->GetName() == name) return t;
    return nullptr;
  }
  // A child object by name, shown or hidden.
  engine::SceneObject* Child(const std::string& parent, const std::string& name) const {
    // A missing parent and a missing child both come back as null, so a renamed part shows up as a
    // null pointer in the test that asks for it.
    engine::Transform* t = Part(parent) ? Part(parent)->Find(name) : nullptr;
    return t ? t->gameObject() : nullptr;
  }
  // Gives null when the guid's object is not a character as well as when nothing is placed under
  // it, which is why the tests check the adults first.
  CharacterBehaviour* Adult(const std::string& guid) const { return dynamic_cast<CharacterBehaviour*>(Placed(guid)); }
  // Drops the depth, as pointer steps take only x and y. The answer holds for the camera's place
  // at the time of the call, so it must be worked out after any scrolling.
  engine::Vector2 Screen(engine::Vector3 world) const {
    const engine::Vector3 s = Room()->Camera()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  // A finger presses `what` where it is, carries it so that it ends
  // `by` world units away, waits for it to catch up and lets go.
  void Carry(Core::IObject* what, engine::Vector3 by, int settleFrames = 90) {
    // Both ends of the path are turned into screen points before the finger goes down, so the drag
    // follows a straight line fixed in advance, whatever the object does while held.
    const engine::Vector3 from = what->Position();
    const engine::Vector2 a = Screen(from), b = Screen(from + by);
    nlohmann::json steps = nlohmann::json::array({{{"down", {a.x, a.y}}, {"id", 0}}});
    // Ten even moves rather than one jump, so the object is dragged through the space between.
    // From x 100 to x 300 the finger passes 120, 140 and so on, ending exactly on 300.
    for (int i = 1; i <= 10; ++i)
      steps.push_back({{"move", {a.x + (b.x - a.x) * i / 10, a.y + (b.y - a.y) * i / 10}}, {"id", 0}});
    // The object trails the finger, so it gets sixty frames to arrive before the release. Letting
    // go sooner would drop it short of the target.
    steps.push_back({{"frames", 60}});
    steps.push_back({{"up", {b.x, b.y}}, {"id", 0}});
    // Time for whatever follows the drop. A caller that wants to watch from the moment of release
    // passes 0.
    steps.push_back({{"frames", settleFrames}});
    Run(steps);
  }
  // Carries a character so that its feet come down at `feet` (world).
  void CarryFeetTo(CharacterBehaviour* c, engine::Vector2 feet, int settleFrames = 90) {
    // A held character rides its lift above the finger.
    const engine::Vector3 p = c->Position();
    // The lift is taken off the vertical move. With the feet at -5, a target of -7 and a lift of
    // 0.5, the finger travels -2.5, and the lift brings the character's feet to the -7 asked for.
    Carry(c, {feet.x - p.x, feet.y - c->Bottom() - c->elevationOffset, 0}, settleFrames);
  }
  // Asks the animator's base layer what is really playing, not the behaviour's own record of it. A
  // change may need some frames to show here, hence the short waits before many of these checks.
  static bool Plays(CharacterBehaviour* c, const std::string& state) {
    return c->CharacterAnimator()->GetCurrentAnimatorStateInfo(0).IsName(state);
  }
  // A swipe across the wall brings the room's right end (piano, radio,
  // speaker) into view.
  void ScrollToTheRightEnd() {
    // Swipes 520 pixels to the left, then waits two seconds so the view has come to rest before
    // any screen position is read.
    Run({{{"drag", {{560, 300}, {40, 300}}}, {"seconds", 0.5}}, {{"seconds", 2}}});
  }
  IOMusicDanceController* Fader() const { return dynamic_cast<IOMusicDanceController*>(Named("Fader")); }
  // The fader carried to `volume`.
  void SetVolume(float volume) {
    IOMusicDanceController* fader = Fader();
    // Volume runs linearly from the bottom of the track to its top. With the ends at -2 and 2, a
    // volume of 0.3 puts the fader at -0.8.
    const float y = fader->worldBottomY + volume * (fader->worldTopY - fader->worldBottomY);
    // Carry takes a distance, not a place, so the fader's present height is subtracted. That lets
    // a test set one volume after another from wherever the last left it.
    Carry(fader, {0, y - fader->Position().y, 0}, 30);
  }
};

// Works through one room in sequence: a quiet volume, the threshold table, all layers muted, one
// layer back, then the master switch. Each stage relies on the mute states and the volume left by
// the one before.
TEST_F(MusicRoomTest, TheFaderPicksTheDanceByVolumeAndWithEveryLayerOffItLeavesTheAdultsAlone) {
  IOMusicDanceController* fader = Fader();
  CharacterBehaviour* boy = Adult(kDrummer);
  CharacterBehaviour* girl = Adult(kSinger);
  ASSERT_NE(fader, nullptr);
  ASSERT_NE(boy, nullptr);
  ASSERT_NE(girl, nullptr);

  // 0.07: the room dances "Dance_1", but one stepping in stays idle.
  SetVolume(0.07f);
  // The volume comes from a pointer drag through screen coordinates, so it is compared with a
  // small tolerance.
  EXPECT_NEAR(fader->currentVolume, 0.07f, 0.01f);
  EXPECT_NEAR(fader->Position().x, -3.0f, 1e-4f) << "the fader only moves up and down";
  EXPECT_TRUE(Plays(boy, "Dance_1"));
  EXPECT_TRUE(Plays(girl, "Dance_1"));
  EXPECT_TRUE(boy->isSpecialAnimation);
  engine::Transform* stage = Part("Stage");
  ASSERT_NE(stage, nullptr);
  // Picking the girl up and putting her down on the stage makes her one stepping in, judged by the
  // single table. At 0.07 that table still says idle while the group's says "Dance_1", so the two
  // adults must now differ.
  CarryFeetTo(girl, {stage->position().x + 1.0f, -7.0f});
  EXPECT_TRUE(Plays(girl, "Idle"));
  EXPECT_FALSE(girl->isSpecialAnimation);
  EXPECT_EQ(girl->specialAnimationName, "Idle");
  EXPECT_TRUE(Plays(boy, "Dance_1"));

  // The thresholds of the table, the room's and one stepping in.
  struct Row { float volume; const char* group; const char* single; };
  // The two tables part ways only in the 0.05 row, where the group already dances and a single
  // adult does not. The rows at 0.05 and 0.1 sit on the limits themselves, so they also fix that a
  // limit belongs to the louder side.
  for (const Row& r : {Row{0.0f, "Idle", "Idle"}, Row{0.05f, "Dance_1", "Idle"}, Row{0.1f, "Dance_1", "Dance_1"},
                       Row{0.3f, "Dance_2", "Dance_2"}, Row{0.7f, "Dance_3", "Dance_3"}, Row{1.0f, "Dance_3", "Dance_3"}}) {
    EXPECT_EQ(IOMusicDanceController::GroupMove(r.volume).first, r.group) << r.volume;
    EXPECT_EQ(IOMusicDanceController::SingleMove(r.volume).first, r.single) << r.volume;
  }

  // Every layer off: everybody idles and the fader changes nothing.
  for (const char* layer : {"LayerBeat", "LayerBass"}) TapObject(layer);
  // Only the beat and the bass were tapped, so this also depends on the melody layer being muted
  // from the start.
  ASSERT_TRUE(fader->IsAllMuted());
  for (const char* layer : {"LayerBeat", "LayerBass", "LayerMelody"})
    EXPECT_TRUE(Find<Game::IOMusicButton>(layer)->audioSource->mute()) << layer;
  Seconds(0.3);
  EXPECT_TRUE(Plays(boy, "Idle"));
  // Moving the fader now is the real test of muting: 0.9 would mean "Dance_3" if a single layer
  // were on. The volume is still kept, and the melody layer uses it below.
  SetVolume(0.9f);
  EXPECT_NEAR(fader->currentVolume, 0.9f, 0.01f);
  EXPECT_TRUE(Plays(boy, "Idle"));
  EXPECT_TRUE(Plays(girl, "Idle"));
  EXPECT_FLOAT_EQ(Find<Game::IOMusicButton>("LayerMelody")->audioSource->volume(), 0.9f)
      << "the layers still follow the volume";

  // One layer on again: the room dances by the volume.
  TapObject("LayerMelody");
  Seconds(0.3);
  EXPECT_FALSE(Find<Game::IOMusicButton>("LayerMelody")->audioSource->mute());
  EXPECT_TRUE(Plays(boy, "Dance_3"));
  EXPECT_TRUE(Plays(girl, "Dance_3"));

  // The master switch silences the layers and stops the dancing.
  TapObject("MusicSwitch");
  Seconds(0.3);
  // The melody was the only layer still sounding, so its mute is the one that shows the switch at
  // work.
  EXPECT_TRUE(Find<Game::IOMusicButton>("LayerMelody")->audioSource->mute());
  EXPECT_TRUE(Plays(boy, "Idle"));
}

// Adds the helpers of the step game. They look their objects up afresh on each call and do not
// check for null, so a test should assert the platform before relying on them.
class DancePlatformTest : public MusicRoomTest {
 protected:
  Game::IEDancePlatform* Platform() const { return Find<Game::IEDancePlatform>("DancePlatform"); }
  engine::Collider2D* Circle() const { return Find<engine::Collider2D>("HitCircle"); }
  bool MarkerInCircle() const {
    for (auto& m : Platform()->danceSteps) {
      const engine::Vector3 p = m->position();
      // A marker counts as inside by its centre point, not by its edge, so a tap made on this
      // answer comes when the marker is well within the circle.
      if (Circle()->OverlapPoint({p.x, p.y})) return true;
    }
    return false;
  }
  void Hit() {
    // A failed assertion here leaves only this helper, skipping the tap. The calling test goes on
    // and then fails on its hit count as well.
    ASSERT_TRUE(RunUntil([this] { return MarkerInCircle(); }, 10));
    TapObject("HitCircle");
  }
};

TEST_F(DancePlatformTest, OneDancerPlaysTheStepGameWithConfettiEveryFifthHitAndASecondIsRefused) {
  Game::IEDancePlatform* platform = Platform();
  CharacterBehaviour* boy = Adult(kDrummer);
  CharacterBehaviour* girl = Adult(kSinger);
  ASSERT_NE(platform, nullptr);
  ASSERT_NE(boy, nullptr);
  EXPECT_TRUE(platform->musicState) << "the music is on after set-up";
  // The track buttons wrap both ways.
  Game::SoundManager* sounds = Game::SoundManager::Instance();
  TapObject("PreviousTrack");
  // One step back from track 0 lands on 2, the last of three, and one step forward from there
  // returns to 0.
  EXPECT_EQ(platform->currentMusic, 2);
  EXPECT_EQ(platform->audioSource->clip(), sounds->GetAudioClip("DanceMusic_2"));
  EXPECT_TRUE(platform->audioSource->isPlaying());
  TapObject("NextTrack");
  EXPECT_EQ(platform->currentMusic, 0);
  EXPECT_EQ(platform->musicRenderer->sprite(), platform->musicSprites[0]);

  const engine::Vector3 at = platform->transform()->position();
  // The boy is let go 0.4 above the platform's origin, and the platform itself must then seat him
  // on its rest point, as the check of his feet shows.
  CarryFeetTo(boy, {at.x, at.y + 0.4f});
  ASSERT_EQ(platform->character.get(), boy);
  EXPECT_EQ(boy->Parent(), platform);
  EXPECT_NEAR(boy->Bottom(), at.y + platform->restPoint.y, 0.02f);
  EXPECT_TRUE(Plays(boy, "DanceIdle"));
  EXPECT_FALSE(platform->footPrintSceneNode->activeSelf());
  EXPECT_TRUE(platform->handSceneNode->activeSelf()) << "the hint shows until the circle is first tapped";

  // Dropped almost on top of the boy, well within reach of the platform, so it is the platform
  // being taken that turns her away and not the distance.
  CarryFeetTo(girl, {at.x + 0.3f, at.y + 0.4f});
  EXPECT_EQ(platform->character.get(), boy);
  EXPECT_NE(girl->Parent(), platform) << "a second dancer is refused";

  // Counts over everything the sound manager has played so far, so the totals below are running
  // ones: four after the first round, and still four after the miss.
  auto correct = [&] { return std::count(sounds->played().begin(), sounds->played().end(), "Correct Pop"); };
  engine::ParticleSystem* confetti = platform->confetti.get();
  // Four hits, one short of the reward. The miss goes in before the fifth, so the test can tell a
  // miss that leaves the count alone from one that resets it.
  for (int hit = 1; hit <= 4; ++hit) Hit();
  EXPECT_EQ(correct(), 4);
  EXPECT_EQ(confetti->playCount(), 0);
  EXPECT_FALSE(platform->handSceneNode->activeSelf());
  Seconds(0.3);
  // Which of the five steps comes up is left open, so any of them is accepted.
  EXPECT_TRUE(Plays(boy, "DanceStep_1") || Plays(boy, "DanceStep_2") || Plays(boy, "DanceStep_3") ||
              Plays(boy, "DanceStep_4") || Plays(boy, "DanceStep_5"));

  // A miss between does not count.
  ASSERT_TRUE(RunUntil([this] { return !MarkerInCircle(); }, 10));
  TapObject("HitCircle");
  EXPECT_EQ(correct(), 4);
  EXPECT_EQ(platform->currentRightCount, 4);
  // Red is the circle's answer to a miss.
  EXPECT_EQ(platform->circleRenderer->color(), (engine::Color{1, 0, 0, 1}));

  Hit();
  EXPECT_EQ(confetti->playCount(), 1);
  // The fifth hit sets off the confetti and starts the count again from 0, so the next burst takes
  // another five.
  EXPECT_EQ(platform->currentRightCount, 0);

  // The dancer taken off: the music stops and the footprints come back.
  CarryFeetTo(boy, {at.x - 3.5f, -7.5f});
  EXPECT_EQ(platform->character.get(), nullptr);
  EXPECT_FALSE(platform->musicState);
  EXPECT_TRUE(platform->footPrintSceneNode->activeSelf());
}

TEST_F(MusicRoomTest, PianoKeysTransposeTheirNoteAndAnAdultOnTheStoolPlaysThemAll) {
  ScrollToTheRightEnd();
  auto* piano = Find<Game::IOPiano>("Piano");
  ASSERT_NE(piano, nullptr);
  // An equal-tempered semitone multiplies the pitch by the twelfth root of two. Seven of them give
  // 2^(7/12), about 1.498, and twelve give exactly 2, an octave.
  for (auto [semitones, pitch] : {std::pair{0.0f, 1.0f}, std::pair{7.0f, 1.498f}, std::pair{12.0f, 2.0f}}) {
    auto key = std::find_if(piano->pianoKeys.begin(), piano->pianoKeys.end(),
                            [&](auto& k) { return k->semiToneOffset == semitones; });
    ASSERT_NE(key, piano->pianoKeys.end()) << semitones;
    EXPECT_NEAR((*key)->audioSource->pitch(), pitch, 1e-3f) << semitones;
  }
  // Counts the keys sounding at this instant. One tapped key must give 1, and the seated adult has
  // to bring it up to the whole keyboard.
  auto sounding = [piano] {
    return std::count_if(piano->pianoKeys.begin(), piano->pianoKeys.end(),
                         [](auto& k) { return k->audioSource->isPlaying(); });
  };

  // A tap plays the key under it.
  Game::PianoKey* third = piano->pianoKeys[2].get();
  // The key's place on the screen is read here, after the scroll to the right end. Read earlier,
  // it would point to where the key used to be.
  TapScreen(Screen(third->transform()->position()));
  EXPECT_TRUE(third->audioSource->isPlaying());
  EXPECT_EQ(sounding(), 1);
  EXPECT_EQ(third->spriteRenderer->color(), third->color);
  // The key wears its own colour after the tap and must be back to white within this wait.
  Seconds(2.5);
  EXPECT_EQ(third->spriteRenderer->color(), engine::Color::white());

  // Sat on the stool, the boy runs the notes out both ways.
  CharacterBehaviour* boy = Adult(kDrummer);
  auto* stool = Find<Game::IOChair>("PianoStool");
  ASSERT_NE(boy, nullptr);
  // No settling frames here, so the watch for the notes begins at the release. With the usual
  // ninety frames, early notes might have ended before the count was first taken.
  CarryFeetTo(boy, {stool->transform()->position().x, stool->Bottom() + 0.3f}, 0);
  // Every key has to be heard at the same moment, so the run must reach both ends of the keyboard
  // while the first notes still ring.
  EXPECT_TRUE(RunUntil([&] { return sounding() == static_cast<long>(piano->pianoKeys.size()); }, 3));
  EXPECT_EQ(boy->Parent(), stool);
  EXPECT_EQ(boy->CurrentStateName(), "Sit");
  EXPECT_TRUE(log.Contains("Playing keys in left ")) << "from the key nearest to him";
  EXPECT_TRUE(log.Contains("Playing keys in right "));
}

TEST_F(MusicRoomTest, TheRadioStepsThroughItsStationsAndOffAndTheRoomKeepsTheStation) {
  ScrollToTheRightEnd();
  auto* radio = Find<Game::IORadio>("Radio");
  ASSERT_NE(radio, nullptr);
  // Two stations and the added off step make three states: 0 is pop, 1 is jazz and 2 is off. The
  // taps and saved values in the radio tests lean on this numbering.
  ASSERT_EQ(radio->soundNames.size(), 3u) << "the off step is added";
  engine::AudioSource* player = radio->audioSource.get();
  // Radio and room share one audio source, so a station replaces the room's music instead of
  // playing over it, and the off step has to put the earlier clip back.
  ASSERT_EQ(player, Room()->GetComponent<engine::AudioSource>()) << "it plays on the room's music";
  Game::SoundManager* sounds = Game::SoundManager::Instance();
  const auto pop = sounds->GetAudioClip("radio pop station");
  const auto jazz = sounds->GetAudioClip("radio jazz station");
  ASSERT_TRUE(pop && jazz);

  // The room starts on a clip picked at random: its own music or a station.
  // Whichever it is, the off step puts it back silent.
  const std::shared_ptr<engine::AudioClip> roomMusic = radio->bgAudioClip;
  struct Step { std::shared_ptr<engine::AudioClip> clip; bool plays; };
  // Forces each clip the room could have started on, so the outcome does not hang on the random
  // pick. The three taps of the inner loop end on the off step, which leaves the next round to
  // begin again at pop.
  for (const auto& startClip : {jazz, pop, roomMusic}) {
    radio->bgAudioClip = startClip;
    for (const Step& s : {Step{pop, true}, Step{jazz, true}, Step{startClip, false}}) {
      TapObject("Radio");
      // Clip, playing and the shown look must all agree at one moment, as they need not change in
      // the same frame. The three checks after it repeat the parts singly, so a failure tells
      // which one was out.
      EXPECT_TRUE(RunUntil([&] {
        return player->clip() == s.clip && player->isPlaying() == s.plays &&
               Child("Radio", "Look1")->activeSelf() == s.plays;
      }, 2))
          << "state " << radio->currentState << " plays " << player->isPlaying();
      EXPECT_EQ(player->clip(), s.clip);
      EXPECT_EQ(player->isPlaying(), s.plays);
      EXPECT_EQ(Child("Radio", "Look1")->activeSelf(), s.plays);
    }
  }
  radio->bgAudioClip = roomMusic;
  // Two taps from off stop the radio on jazz, state 1. That is a value the saved room can be told
  // apart by, being neither the first station nor off.
  for (const Step& s : {Step{pop, true}, Step{jazz, true}}) {
    TapObject("Radio");
    ASSERT_TRUE(RunUntil([&] { return player->clip() == s.clip && player->isPlaying() == s.plays; }, 2));
  }
  LeaveToTown();
  EXPECT_EQ(SavedRoom("Jukebar")["SceneItems"]["Radio"]["state"], "1");
  Open("Jukebar");
  // The earlier pointer belonged to the room that was left, so the radio is looked up again on
  // each try until the restored one is playing.
  ASSERT_TRUE(RunUntil([&] {
    radio = Find<Game::IORadio>("Radio");
    return radio && radio->currentState == 1 && radio->audioSource && radio->audioSource->isPlaying();
  }, 5));
  EXPECT_EQ(radio->currentState, 1);
  EXPECT_EQ(radio->audioSource->clip(), jazz);
  EXPECT_TRUE(radio->audioSource->isPlaying());
}

TEST_F(MusicRoomTest, ARadioStationOutsideTheListReadsAsNeverTapped) {
  auto* radio = Find<Game::IORadio>("Radio");
  ASSERT_NE(radio, nullptr);
  ASSERT_TRUE(BringOnScreen("Radio"));
  // The values probe each way of being out of range: "3" is one past the last state, "-2" is one
  // below never tapped, "loud" is no number at all, and 99 arrives as a JSON number where the
  // others are strings.
  for (const nlohmann::json& state : {nlohmann::json("3"), nlohmann::json("-2"), nlohmann::json("loud"),
                                      nlohmann::json(99)}) {
    radio->FromJSON({{"state", state}});
    EXPECT_EQ(radio->currentState, Game::IORadio::kNeverTapped) << state;
    // The tap also moves the state to 0, so the next bad value has to bring it back to never
    // tapped; a value merely ignored would be noticed.
    TapObject("Radio");
    EXPECT_EQ(radio->currentState, 0) << "the next tap starts at the first station";
  }
  EXPECT_TRUE(log.Contains("saved station"));
}

// A room saved with the radio off, or never tapped and drawing the off step
// at random on its return, plays its own music: never a player without a clip.
TEST_F(MusicRoomTest, ARadioRestoredOnItsOffStepLeavesTheRoomItsOwnMusic) {
  auto* radio = Find<Game::IORadio>("Radio");
  ASSERT_NE(radio, nullptr);
  engine::AudioSource* player = Room()->GetComponent<engine::AudioSource>();
  ASSERT_NE(player, nullptr);
  Game::SoundManager* sounds = Game::SoundManager::Instance();
  const auto pop = sounds->GetAudioClip("radio pop station");
  const auto jazz = sounds->GetAudioClip("radio jazz station");
  // State 2 is the off step. Restoring it must leave the room's own clip playing, unlike a tap to
  // off, which puts the clip back silent.
  radio->FromJSON({{"state", "2"}});
  ASSERT_NE(player->clip(), nullptr) << "the off step";
  const auto roomMusic = player->clip();
  EXPECT_NE(roomMusic, pop);
  EXPECT_NE(roomMusic, jazz);
  EXPECT_TRUE(player->isPlaying());
  int offPicks = 0;
  // Never tapped picks a step at random, so one try proves little. If the three steps were equally
  // likely, forty picks would all miss the off step about once in ten million runs.
  for (int i = 0; i < 40; ++i) {
    radio->FromJSON({{"state", "-1"}});
    ASSERT_NE(player->clip(), nullptr) << "never tapped, pick " << i;
    // The comparison adds 1 when the pick left the room's own music on, the clip noted above for
    // the off step.
    offPicks += player->clip() == roomMusic;
  }
  EXPECT_GT(offPicks, 0) << "the random pick reached the off step";
  EXPECT_FALSE(log.Contains("without a clip"));
}

TEST_F(MusicRoomTest, NightFallsASecondAfterTheRoomLoadsAndTheLampsTakeOneColourAtATime) {
  // Half a second of the room has gone by.
  Game::IODayNight* dn = Game::IODayNight::Of(Room());
  ASSERT_NE(dn, nullptr);
  ASSERT_EQ(dn->state, Game::IODayNight::kDay);
  // Counted from the room's opening this is 0.9 seconds, just short of nightfall. The next 0.2
  // brings it to 1.1, just past it, so the start is pinned between the two.
  Seconds(0.4);
  EXPECT_FALSE(dn->IsTransitionRunning());
  Seconds(0.2);
  EXPECT_TRUE(dn->IsTransitionRunning());
  Seconds(1.2);
  EXPECT_EQ(dn->state, Game::IODayNight::kNight);
  EXPECT_TRUE(Child("DayNightPicture", "Look0")->activeSelf())
      << "the picture shows the night";

  auto* desk = Find<Game::IELightController>("LightDesk");
  ASSERT_NE(desk, nullptr);
  TapObject("Colour1");
  // The second colour comes while the lamps still hold the first, so it must be refused and the
  // lamps stay on colour 1. After 3.1 seconds the same tap is accepted.
  TapObject("Colour2");
  for (auto& lamp : desk->lights) EXPECT_EQ(lamp->mpb.GetColor("_LightColor"), desk->colors[1]);
  Seconds(3.1);
  TapObject("Colour2");
  for (auto& lamp : desk->lights) EXPECT_EQ(lamp->mpb.GetColor("_LightColor"), desk->colors[2]);
}

TEST_F(MusicRoomTest, EachTapOnTheDiscoBallTintsTheLampsWithTheDesksNextColour) {
  auto* desk = Find<Game::IELightController>("LightDesk");
  auto* ball = dynamic_cast<Game::IOTapAction*>(Named("DiscoBall"));
  ASSERT_TRUE(desk && ball);
  ASSERT_EQ(desk->colors.size(), 3u);
  // Night has fallen and the lamps hold no colour.
  Seconds(1.5);
  // Four taps for three colours, so the last shows the wrap: tap 4 gives (4 - 1) % 3 = 0, the
  // first colour again.
  for (int tap = 1; tap <= 4; ++tap) {
    SCOPED_TRACE(tap);
    TapObject("DiscoBall");
    EXPECT_EQ(ball->tapData.tapCount, tap);
    for (auto& lamp : desk->lights)
      EXPECT_EQ(lamp->mpb.GetColor("_LightColor"), desk->colors[static_cast<size_t>((tap - 1) % 3)]);
    // A lamp takes no new colour until its hold has run out, so tapping on at once would leave the
    // old tint. The lamps are tinted together, and the first is watched for them all.
    ASSERT_TRUE(RunUntil([&] { return desk->lights[0]->_colorChangeInterval <= 0; }, 5));
  }
}

TEST_F(MusicRoomTest, OpeningAndClosingTheBigSpeakerFlashTheLampsWithTheDesksFirstColour) {
  auto* desk = Find<Game::IELightController>("LightDesk");
  ASSERT_NE(desk, nullptr);
  Seconds(1.5);
  // Closed, it has said nothing.
  for (auto& lamp : desk->lights) EXPECT_LE(lamp->_colorChangeInterval, 0.0f);
  ScrollToTheRightEnd();
  TapObject("BigSpeaker");
  ASSERT_TRUE(Child("BigSpeaker", "Open")->activeSelf());
  for (auto& lamp : desk->lights) {
    EXPECT_EQ(lamp->mpb.GetColor("_LightColor"), desk->colors[0]);
    EXPECT_GT(lamp->_colorChangeInterval, 0.0f);
  }
  // The flash from opening must be over first. Otherwise the interval checked after closing could
  // still be the one left from opening.
  ASSERT_TRUE(RunUntil([&] { return desk->lights[0]->_colorChangeInterval <= 0; }, 5));
  TapObject("BigSpeaker");
  ASSERT_FALSE(Child("BigSpeaker", "Open")->activeSelf());
  for (auto& lamp : desk->lights) EXPECT_GT(lamp->_colorChangeInterval, 0.0f) << "closing flashes them too";
  EXPECT_FALSE(log.Contains("no receiver"));
}

TEST_F(MusicRoomTest, TheBigSpeakerShakesTheCameraAfterAMomentAndClosingItStopsAtOnce) {
  ScrollToTheRightEnd();
  auto* shake = Part("BigSpeaker")->GetComponent<Game::OnActionCameraShake>();
  ASSERT_NE(shake, nullptr);
  // Taken after the scroll, so it is the resting place the camera has to come back to once the
  // shake ends.
  const engine::Vector3 still = Room()->Camera()->transform()->position();
  TapObject("BigSpeaker");
  Seconds(0.2);
  EXPECT_EQ(shake->Offset(), engine::Vector3::zero()) << "it waits a moment";
  // Sideways scrolling is locked already during the wait, before the first movement of the shake.
  EXPECT_TRUE(Room()->scrollingListner->lockX);
  Seconds(0.3);
  EXPECT_GT(shake->Offset().magnitude(), 0.01f);
  // The closing tap lands mid-shake; the room does not scroll by the shake.
  TapObject("BigSpeaker");
  EXPECT_FALSE(Room()->scrollingListner->lockX);
  EXPECT_EQ(shake->Offset(), engine::Vector3::zero());
  Seconds(0.1);
  EXPECT_NEAR(engine::Vector3::Distance(Room()->Camera()->transform()->position(), still), 0.0f, 1e-3f);
  // The scroller keeps a camera position of its own. Had it taken in the shake, the view would end
  // up shifted even with the offset back at zero.
  EXPECT_NEAR(Room()->scrollingListner->camPosition.x, still.x, 1e-3f);
}

TEST_F(MusicRoomTest, AnAdultWithAnInstrumentPlaysItAndTheOthersOnTheStageDanceWhileItSounds) {
  CharacterBehaviour* boy = Adult(kDrummer);
  CharacterBehaviour* girl = Adult(kSinger);
  auto* guitar = dynamic_cast<Game::IOStageInstrument*>(Named("Guitar"));
  ASSERT_NE(boy, nullptr);
  ASSERT_NE(girl, nullptr);
  ASSERT_NE(guitar, nullptr);
  engine::AudioSource* sound = guitar->GetComponent<engine::AudioSource>();
  EXPECT_TRUE(sound->mute()) << "an instrument lying about is silent";
  // The room's own music off, so nobody is busy with the fader's dance.
  for (const char* layer : {"LayerBeat", "LayerBass"}) TapObject(layer);
  // With the layers muted the fader asks nobody to dance, so any dancing seen from here on comes
  // from the stage and its instruments.
  ASSERT_TRUE(Fader()->IsAllMuted());
  engine::Transform* stage = Part("Stage");
  CarryFeetTo(girl, {stage->position().x + 1.2f, -7.0f});
  CarryFeetTo(boy, {stage->position().x - 0.6f, -7.0f});
  Seconds(2.1);
  EXPECT_TRUE(Plays(girl, "Idle")) << "no instrument sounds yet";

  // The guitar carried into the boy's hand.
  Game::CharacterHand* hand = boy->GetComponentsInChildren<Game::CharacterHand>(true).front();
  // The hand moves with the boy's animation, so its place is read once he stands on the stage and
  // right before the guitar is carried there.
  const engine::Vector3 at = hand->transform()->position();
  Carry(guitar, at - guitar->Position());
  ASSERT_EQ(guitar->Player(), boy);
  EXPECT_FALSE(sound->mute());
  Seconds(2.1);
  EXPECT_TRUE(Plays(boy, "PlayGuitar")) << "the player keeps to the instrument's own animation";
  // The stage may choose any of the three dances, so only the fact that she dances is checked.
  EXPECT_TRUE(Plays(girl, "Dance_1") || Plays(girl, "Dance_2") || Plays(girl, "Dance_3"));
  EXPECT_FALSE(girl->isSpecialAnimation) << "the stage never marks its dancers";

  // Put down on the floor: silence, and the stage goes back to idling.
  Carry(guitar, {4.5f - guitar->Position().x, -7.6f - guitar->Bottom(), 0});
  EXPECT_EQ(guitar->Player(), nullptr);
  EXPECT_TRUE(sound->mute());
  Seconds(2.1);
  EXPECT_TRUE(Plays(girl, "Idle"));
}

TEST_F(MusicRoomTest, AnAdultPlaysOneInstrumentAtATime) {
  CharacterBehaviour* boy = Adult(kDrummer);
  ASSERT_NE(boy, nullptr);
  Core::IObject* guitar = Named("Guitar");
  Core::IObject* mic = Named("Microphone");
  ASSERT_NE(guitar, nullptr);
  ASSERT_NE(mic, nullptr);
  Game::CharacterHand* left = nullptr;
  Game::CharacterHand* right = nullptr;
  for (Game::CharacterHand* h : boy->GetComponentsInChildren<Game::CharacterHand>(true))
    if (h->Character() == boy) (h->IsLeftHand() ? left : right) = h;
  ASSERT_TRUE(left && right);
  Carry(guitar, left->transform()->position() - guitar->Position());
  ASSERT_EQ(left->Child(), guitar);
  // The microphone carried to the other hand: that hand is taken by the guitar.
  Carry(mic, right->transform()->position() - mic->Position());
  EXPECT_EQ(left->Child(), guitar);
  EXPECT_EQ(right->Child(), nullptr);
  EXPECT_FALSE(mic->transform()->IsChildOf(boy->transform())) << "the microphone is not held as well";
}

TEST_F(MusicRoomTest, TheStageInstrumentsStartTogetherOnceTheRoomIsIn) {
  engine::AudioSource* guitar = Named("Guitar")->GetComponent<engine::AudioSource>();
  engine::AudioSource* mic = Named("Microphone")->GetComponent<engine::AudioSource>();
  // The check rests on this: the microphone does not start by itself, so if it is playing,
  // something else started it along with the guitar.
  ASSERT_FALSE(mic->playOnAwake());
  EXPECT_TRUE(guitar->isPlaying());
  EXPECT_TRUE(mic->isPlaying());
  EXPECT_NEAR(guitar->time(), mic->time(), 1e-3f) << "in step, though only one started by itself";
  EXPECT_TRUE(guitar->mute() && mic->mute()) << "silent until somebody plays them";
}

TEST_F(MusicRoomTest, TheSignLightsUpOnceTheRoomIsInAndTheNotesGrowOnlyWhileTheSpeakerIsOpen) {
  EXPECT_TRUE(Child("NeonSign", "Look0")->activeSelf()) << "lit once loading was over";
  EXPECT_FALSE(Child("NeonSign", "Look1")->activeSelf());

  ScrollToTheRightEnd();
  engine::Transform* notes = Part("BigSpeaker")->Find("SpeakerNotes");
  ASSERT_NE(notes, nullptr);
  EXPECT_EQ(notes->localScale(), engine::Vector3::zero()) << "out of sight until the speaker opens";
  TapObject("BigSpeaker");
  Seconds(0.3);
  // Read partway through the growth, 0.3 seconds after opening. The bounds make sure the notes
  // have begun to grow but are not yet full size, or the stop could not be seen.
  const float midway = notes->localScale().x;
  EXPECT_GT(midway, 0.05f);
  EXPECT_LT(midway, 1.0f);
  // Closed: the growth stops where it is.
  TapObject("BigSpeaker");
  Seconds(0.5);
  // Half a second of further growth would carry the scale well away from this value. The tolerance
  // leaves room for the frames the closing tap itself takes.
  EXPECT_NEAR(notes->localScale().x, midway, 0.05f);
  TapObject("BigSpeaker");
  // Opened again, the notes have to reach full size, whatever size they were stopped at.
  Seconds(1.5);
  EXPECT_NEAR(notes->localScale().x, 1.0f, 1e-4f);
}

}  // namespace
