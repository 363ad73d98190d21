// Audio headless: clips from files, sources tracked by time, the play
// history, the listener's master volume and pause.
#include <cstring>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "EngineTestFixture.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Asset.h"
#include "engine/scene/SceneLoader.h"

using namespace engine;
using testing_support::StepFrames;
namespace fs = std::filesystem;

namespace {

// Builds small WAV and Ogg files byte by byte, so that rate, channels and length are known
// exactly, and loads them through Assets from a content folder made for the test. Numbers are
// appended low byte first, as both formats store them. The playback tests mostly use clips created
// in memory: they step frames of 1/60 s and compare isPlaying, time and the play history. The
// history and the listener's volume are global, and resetting the world clears the one and
// restores the other.
void PutLE(std::string& s, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
}

// A PCM WAV file of `frames` silent sample frames.
std::string Wav(int rate, int channels, int bits, int frames) {
  // Bytes in one sample frame, all channels together: mono at 16 bits gives 2, so 4000 frames make
  // 8000 bytes.
  const uint32_t block = static_cast<uint32_t>(channels * bits / 8);
  const uint32_t dataSize = block * static_cast<uint32_t>(frames);
  std::string s = "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
  // for the data chunk's header make 36, plus the samples.
  PutLE(s, 36 + dataSize, 4);
  // The space at the end belongs to the four-character chunk name.
  s += "WAVEfmt ";
  PutLE(s, 16, 4);
  PutLE(s, 1, 2);
  PutLE(s, static_cast<uint64_t>(channels), 2);
  PutLE(s, static_cast<uint64_t>(rate), 4);
  PutLE(s, static_cast<uint64_t>(rate) * block, 4);
  PutLE(s, block, 2);
  PutLE(s, static_cast<uint64_t>(bits), 2);
  s += "data";
  PutLE(s, dataSize, 4);
  s.append(dataSize, '\0');
  return s;
}

// One Ogg page holding `packet` (checksums are not checked by the reader).
std::string OggPage(uint8_t type, uint64_t granule, uint32_t serial, uint32_t seq, const std::string& packet) {
  std::string s = "OggS";
  // Appended as a char, because a string literal would stop at the zero and add nothing.
  s += '\0';
  s += static_cast<char>(type);
  PutLE(s, granule, 8);
  PutLE(s, serial, 4);
  PutLE(s, seq, 4);
  PutLE(s, 0, 4);
  // One segment, whose length is the single byte that follows. A packet must stay under 255 bytes,
  // since 255 would mean that it continues in another segment.
  s += static_cast<char>(1);
  s += static_cast<char>(packet.size());
  return s + packet;
}

// The first and last pages of an Ogg Vorbis stream of `samples` at `rate`.
std::string OggVorbis(int rate, int channels, uint64_t samples) {
  std::string id = "\x01vorbis";
  PutLE(id, 0, 4);
  id += static_cast<char>(channels);
  PutLE(id, static_cast<uint64_t>(rate), 4);
  id.append(12, '\0');  // bitrates
  id += '\x01';
  // The flag 2 marks the first page and 4 the last. Only the last page's position gives the
  // length; the 1000 on the middle page would make the stream far too short if it were used.
  return OggPage(2, 0, 77, 0, id) + OggPage(0, 1000, 77, 1, std::string(40, 'x')) +
         OggPage(4, samples, 77, 2, std::string(40, 'y'));
}

class AudioTest : public EngineTest {
 protected:
  std::string content;
  // The base set-up comes first because it provides dataDir. Clearing the cache stops a clip
  // loaded earlier under the same key from being returned.
  void SetUp() override {
    EngineTest::SetUp();
    content = dataDir + "/content";
    fs::create_directories(content + "/sounds");
    Paths::SetContentDir(content);
    Assets::ClearCache();
  }
  // Undoes the set-up in reverse, with the base class last.
  void TearDown() override {
    Assets::ClearCache();
    Paths::SetContentDir("");
    EngineTest::TearDown();
  }
  void Write(const std::string& rel, const std::string& bytes) {
    // Binary mode keeps the bytes unchanged, and the temporary stream closes at the end of the
    // statement, so the file is complete before it is loaded.
    std::ofstream(content + "/" + rel, std::ios::binary) << bytes;
  }
  AudioSource* NewSource(const char* name = "Speaker") {
    return SceneObject::Create(name)->AddComponent<AudioSource>();
  }
};

}  // namespace

TEST_F(AudioTest, HeadlessBackendIsSilent) { EXPECT_TRUE(Audio::IsSilent()); }

TEST_F(AudioTest, WavLengthComesFromItsHeader) {
  Write("sounds/beep.wav", Wav(8000, 1, 16, 4000));
  // The upper-case extension must be recognised too.
  Write("sounds/stereo.WAV", Wav(22050, 2, 8, 22050 * 3));
  auto beep = Assets::Load<AudioClip>("sounds/beep.wav");
  ASSERT_TRUE(beep);
  EXPECT_EQ(beep->name(), "beep");
  EXPECT_EQ(beep->key(), "sounds/beep.wav");
  // 4000 frames at 8000 a second.
  EXPECT_FLOAT_EQ(beep->length(), 0.5f);
  EXPECT_EQ(beep->channels(), 1);
  EXPECT_EQ(beep->frequency(), 8000);
  EXPECT_EQ(beep->samples(), 4000);
  auto stereo = Assets::Load<AudioClip>("sounds/stereo.WAV");
  ASSERT_TRUE(stereo);
  EXPECT_FLOAT_EQ(stereo->length(), 3.0f);
  EXPECT_EQ(stereo->channels(), 2);
}

TEST_F(AudioTest, OggLengthComesFromTheLastPageAndUnknownOnesGuessOneSecond) {
  Write("sounds/song.ogg", OggVorbis(44100, 2, 44100 * 5 / 2));
  // Begins with the right four letters but has no usable page, so it loads with a guessed length.
  Write("sounds/odd.ogg", "OggS but not really a stream");
  auto song = Assets::Load<AudioClip>("sounds/song.ogg");
  ASSERT_TRUE(song);
  EXPECT_FLOAT_EQ(song->length(), 2.5f);
  EXPECT_EQ(song->channels(), 2);
  EXPECT_EQ(song->frequency(), 44100);
  LogCapture cap;
  auto odd = Assets::Load<AudioClip>("sounds/odd.ogg");
  ASSERT_TRUE(odd);
  EXPECT_FLOAT_EQ(odd->length(), 1.0f);
  // The guess is made quietly, unlike the failures in the next test.
  EXPECT_TRUE(cap.lines().empty());
}

TEST_F(AudioTest, BadClipsAreLoggedAndGiveNull) {
  Write("sounds/broken.wav", "RIFF....WAVEjunk");
  Write("sounds/notes.txt", "la la");
  // A well-formed file outside the content folder, so only the "../" in its key can be the reason
  // it is refused.
  std::ofstream(dataDir + "/outside.wav", std::ios::binary) << Wav(8000, 1, 16, 10);
  for (const char* key : {"sounds/broken.wav", "sounds/notes.txt", "sounds/missing.wav", "../outside.wav"}) {
    // A new capture for each key, so each failure has to log its own message.
    LogCapture cap;
    EXPECT_FALSE(Assets::Load<AudioClip>(key)) << key;
    EXPECT_TRUE(cap.Contains("AudioClip")) << key;
  }
}

TEST_F(AudioTest, OneShotsAreRecordedAndEndAfterTheirLength) {
  auto* src = NewSource();
  src->SetVolume(0.8f);
  auto pop = AudioClip::Create("pop", 0.5f);
  StepFrames(1);
  src->PlayOneShot(pop, 0.5f);
  src->PlayOneShot(AudioClip::Create("ding", 1.0f));
  ASSERT_EQ(Audio::History().size(), 2u);
  const AudioPlayRecord& r = Audio::History()[0];
  EXPECT_EQ(r.clipName, "pop");
  // The source's volume times the one-shot's scale: 0.8 * 0.5.
  EXPECT_FLOAT_EQ(r.volume, 0.4f);
  EXPECT_TRUE(r.oneShot);
  EXPECT_FALSE(r.loop);
  EXPECT_EQ(r.frame, Time::frameCount());
  EXPECT_TRUE(src->isPlaying());
  EXPECT_FALSE(src->clip());  // one-shots leave the main clip alone

  StepFrames(29);
  EXPECT_TRUE(src->isPlaying());
  StepFrames(31);  // pop ended at frame 30, ding at 60
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, ANonLoopingClipStopsAfterLengthOverPitch) {
  struct Case {
    float length, pitch;
    // Expected frames are length / |pitch| * 60, so 1 s at pitch 2 takes 30. A negative pitch
    // lasts as long as its positive counterpart.
    int frames;
  } cases[] = {{1.0f, 1.0f, 60}, {1.0f, 2.0f, 30}, {0.5f, 0.5f, 60}, {1.0f, -1.0f, 60}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << " s at pitch " << c.pitch);
    auto* src = NewSource();
    src->SetClip(AudioClip::Create("tone", c.length));
    src->SetPitch(c.pitch);
    src->Play();
    // Stops one frame short, so the single step that follows must be the one that ends the clip.
    StepFrames(c.frames - 1);
    EXPECT_TRUE(src->isPlaying());
    StepFrames(1);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_FLOAT_EQ(src->time(), 0.0f);
  }
}

TEST_F(AudioTest, LoopsKeepPlayingAndTheirTimeWraps) {
  auto* src = NewSource();
  src->SetClip(AudioClip::Create("music", 1.0f));
  src->SetLoop(true);
  src->Play();
  // 90 frames are 1.5 s, which wraps to 0.5 in a 1 s clip. Wrapping adds no second entry to the
  // history.
  StepFrames(90);
  EXPECT_TRUE(src->isPlaying());
  EXPECT_NEAR(src->time(), 0.5f, 1e-3f);
  ASSERT_EQ(Audio::History().size(), 1u);
  EXPECT_TRUE(Audio::History()[0].loop);
  EXPECT_FALSE(Audio::History()[0].oneShot);

  // Turning the loop off lets it run out.
  src->SetLoop(false);
  // Half a second is left, which is 30 frames; one more allows for rounding.
  StepFrames(31);
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, PauseHoldsTheTimeAndStopEndsEverything) {
  auto* src = NewSource();
  src->SetClip(AudioClip::Create("story", 2.0f));
  src->Play();
  src->PlayOneShot(AudioClip::Create("pop", 2.0f));
  StepFrames(30);
  src->Pause();
  EXPECT_FALSE(src->isPlaying());
  // Long enough for both 2 s sounds to run out if the pause did not hold them.
  StepFrames(120);
  EXPECT_NEAR(src->time(), 0.5f, 1e-3f);
  src->UnPause();
  EXPECT_TRUE(src->isPlaying());
  StepFrames(30);
  EXPECT_NEAR(src->time(), 1.0f, 1e-3f);
  // The one-shot has a second left as well, so isPlaying turns false only if Stop ends it too.
  src->Stop();
  EXPECT_FALSE(src->isPlaying());
  EXPECT_FLOAT_EQ(src->time(), 0.0f);
}

TEST_F(AudioTest, PlayRestartsAndChangingTheClipStopsIt) {
  auto* src = NewSource();
  src->SetClip(AudioClip::Create("a", 1.0f));
  src->Play();
  StepFrames(30);
  src->Play();
  EXPECT_FLOAT_EQ(src->time(), 0.0f);
  // 89 frames after the first Play but 59 after the second: still playing only because the clip
  // was restarted.
  StepFrames(59);
  EXPECT_TRUE(src->isPlaying());
  src->SetClip(AudioClip::Create("b", 1.0f));
  EXPECT_FALSE(src->isPlaying());
  // One entry for each Play; changing the clip adds none.
  EXPECT_EQ(Audio::History().size(), 2u);
}

TEST_F(AudioTest, MasterVolumeIsClampedAndResetWithTheWorld) {
  struct Case {
    float in, out;
  } cases[] = {{0.5f, 0.5f}, {2.0f, 1.0f}, {-1.0f, 0.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}};
  for (const auto& c : cases) {
    AudioListener::SetVolume(c.in);
    EXPECT_FLOAT_EQ(AudioListener::volume(), c.out) << c.in;
  }
  AudioListener::SetVolume(0.3f);
  // The history keeps what the game asked for, not what the speaker got.
  auto* src = NewSource();
  src->SetVolume(0.5f);
  src->PlayOneShot(AudioClip::Create("x", 1.0f));
  EXPECT_FLOAT_EQ(Audio::History().back().volume, 0.5f);
  // Both the master volume and the history outlive single objects, so the reset has to put them
  // back.
  World::Get().Reset();
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
  EXPECT_TRUE(Audio::History().empty());
}

TEST_F(AudioTest, ListenerPauseFreezesEverySource) {
  auto* src = NewSource();
  src->SetClip(AudioClip::Create("long", 1.0f));
  src->Play();
  StepFrames(30);
  AudioListener::SetPause(true);
  StepFrames(100);
  // Unlike Pause on the source itself, a listener pause leaves isPlaying true while the time
  // stands still.
  EXPECT_TRUE(src->isPlaying());
  EXPECT_NEAR(src->time(), 0.5f, 1e-3f);
  AudioListener::SetPause(false);
  StepFrames(30);
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, SoundsIgnoreTheTimeScale) {
  auto* src = NewSource();
  src->SetClip(AudioClip::Create("tick", 1.0f));
  // With game time stopped, 60 frames must still finish a 1 s clip.
  Time::SetTimeScale(0.0f);
  src->Play();
  StepFrames(60);
  Time::SetTimeScale(1.0f);
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, InactiveSourcesDoNotPlayAndDeactivationStops) {
  auto* src = NewSource("Quiet");
  src->SetClip(AudioClip::Create("a", 5.0f));
  src->Play();
  src->gameObject()->SetActive(false);
  EXPECT_FALSE(src->isPlaying());
  LogCapture cap;
  src->Play();
  src->PlayOneShot(AudioClip::Create("b", 1.0f));
  EXPECT_FALSE(src->isPlaying());
  // Play and PlayOneShot are each refused with a message, and the history keeps only the Play made
  // while the object was active.
  EXPECT_EQ(cap.Count("disabled audio source"), 2);
  EXPECT_EQ(Audio::History().size(), 1u);

  src->gameObject()->SetActive(true);
  // Neither a null one-shot nor Play without a clip may crash; each logs a line.
  src->PlayOneShot(nullptr);
  src->SetClip(nullptr);
  src->Play();
  EXPECT_EQ(cap.Count("without a clip"), 2);
}

TEST_F(AudioTest, SceneFieldsConfigureTheSourceAndPlayOnAwake) {
  Write("sounds/bell.wav", Wav(8000, 1, 16, 8000));
  auto node = nlohmann::json::parse(R"({
    "name": "Bell",
    "components": [{"type": "AudioSource", "clip": "sounds/bell.wav", "volume": 0.25,
                    "pitch": 9, "loop": true, "mute": true, "playOnAwake": true}]
  })");
  // Building the object is enough to start it: no frame is stepped and Play is not called.
  SceneObject* o = SceneLoader::BuildOne(node, nullptr, nullptr);
  ASSERT_TRUE(o);
  auto* src = o->GetComponent<AudioSource>();
  ASSERT_TRUE(src);
  ASSERT_TRUE(src->clip());
  EXPECT_EQ(src->clip()->name(), "bell");
  EXPECT_FLOAT_EQ(src->volume(), 0.25f);
  EXPECT_FLOAT_EQ(src->pitch(), 3.0f);  // clamped
  EXPECT_TRUE(src->loop() && src->mute());
  EXPECT_TRUE(src->isPlaying());  // muted still plays
  ASSERT_EQ(Audio::History().size(), 1u);
  EXPECT_EQ(Audio::History()[0].clipName, "bell");
  EXPECT_FLOAT_EQ(Audio::History()[0].volume, 0.25f);

  // Writing the object back gives the clip as its content key, so the saved scene can load it
  // again.
  auto written = SceneLoader::Write(o);
  EXPECT_EQ(written["components"][0]["clip"], "sounds/bell.wav");
  EXPECT_EQ(written["components"][0]["playOnAwake"], true);
}
