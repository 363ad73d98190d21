// Platform services: log, files and folders, preferences, application facts,
// HTTP through the worker thread, and the gallery.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "EngineTestFixture.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtil.h"
#include "engine/platform/Gallery.h"
#include "engine/platform/Http.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Resources.h"

using namespace engine;
using testing_support::StepFrames;
namespace fs = std::filesystem;

namespace {

// A missing file gives a visible marker instead of an error, so a failed comparison prints
// "<missing>", and a file that exists but is empty can still be told apart from one that is not
// there.
std::string Slurp(const std::string& path) { return FileUtil::ReadFile(path).value_or("<missing>"); }

// Parent folders come first because an ofstream does not create them: it would fail without a word
// and the test would run on no input. The stream is a temporary, so the file is flushed and closed
// before Spit returns.
void Spit(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Steps frames until `done` or a few seconds pass (the worker runs alongside).
bool StepUntil(const std::function<bool()>& done) {
  // The condition is tested before each step, so a predicate that already holds costs no frame.
  // The limit is 500 rounds of at least 10 ms, so about 5 seconds plus the time of the frames.
  for (int i = 0; i < 500 && !done(); ++i) {
    StepFrames(1);
    // Without this pause the 500 frames could run out before the worker had finished anything.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // When the loop stops at 500, the predicate has not been asked since the last frame, so it is
  // asked once more. It may therefore be called again after it was true and must have no side
  // effects.
  return done();
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  // Only the pointer to the name is kept, so the name must outlive this object; the tests pass
  // literals. The old value is copied into a string before setenv, which may invalidate what
  // getenv returned. A null value unsets the variable.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  // An empty optional means the variable did not exist, so it is removed again rather than left
  // behind as an empty string.
  ~ScopedEnv() {
    if (old_) ::setenv(name_, old_->c_str(), 1);
    else ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class PlatformTest : public EngineTest {
 protected:
  std::string prefsPath() const { return dataDir + "/prefs.json"; }
};

}  // namespace

// ---- Log ----

TEST_F(PlatformTest, LogSinksGetBareMessagesAndTheFileGetsPrefixedLines) {
  const std::string file = dataDir + "/run.log";
  // Text already in the file shows that the log appends and does not truncate.
  Spit(file, "earlier\n");
  Log::SetFile(file);
  std::vector<std::pair<LogLevel, std::string>> seen;
  int id = Log::AddSink([&](LogLevel l, const std::string& m) { seen.emplace_back(l, m); });
  Log::Info("hello");
  Log::Warning("careful");
  Log::Error("broken");
  // The sink holds a reference to `seen`, so it has to go before that vector does. The Info call
  // after this reaches the file but not the sink: three messages seen, four lines written.
  Log::RemoveSink(id);
  Log::Info("after removal");
  Log::SetFile("");

  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], std::make_pair(LogLevel::Info, std::string("hello")));
  EXPECT_EQ(seen[1], std::make_pair(LogLevel::Warning, std::string("careful")));
  EXPECT_EQ(seen[2], std::make_pair(LogLevel::Error, std::string("broken")));
  EXPECT_EQ(Slurp(file), "earlier\n[I] hello\n[W] careful\n[E] broken\n[I] after removal\n");
}

TEST_F(PlatformTest, LogCaptureCountsLinesFromManyThreads) {
  LogCapture cap;
  std::vector<std::thread> threads;
  // Four threads with 200 lines each must give exactly 800; a line lost in a race would lower the
  // count.
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([] {
      for (int i = 0; i < 200; ++i) Log::Info("worker line");
    });
  // Joining before counting makes the total final, and destroying a thread that is still joinable
  // would end the process.
  for (auto& th : threads) th.join();
  EXPECT_EQ(cap.Count("worker line"), 800);
  EXPECT_TRUE(cap.Contains("worker"));
  EXPECT_FALSE(cap.Contains("nobody said this"));
}

// ---- Files ----

TEST_F(PlatformTest, AtomicWriteReplacesContentAndLeavesNoTemporaryFile) {
  const std::string path = dataDir + "/deep/er/save.json";
  // Neither "deep" nor "deep/er" has been created by this test, so the write has to make the
  // parent folders itself.
  ASSERT_TRUE(FileUtil::WriteFileAtomic(path, std::string("first")));
  ASSERT_TRUE(FileUtil::WriteFileAtomic(path, std::string("second, longer")));
  EXPECT_EQ(Slurp(path), "second, longer");
  EXPECT_FALSE(FileUtil::Exists(path + ".tmp"));
  // Listing the whole folder also catches a leftover under a name other than ".tmp".
  EXPECT_EQ(FileUtil::ListFiles(dataDir + "/deep/er"), std::vector<std::string>{path});

  std::vector<uint8_t> bytes = {0, 1, 2, 255};
  ASSERT_TRUE(FileUtil::WriteFileAtomic(path, bytes));
  // The length is given because the first byte is zero: built from a plain C string, the expected
  // value would be empty.
  EXPECT_EQ(Slurp(path), std::string("\x00\x01\x02\xff", 4));
}

TEST_F(PlatformTest, AtomicWriteFailureKeepsTheTargetAndSaysWhy) {
  // A folder where the file should go: the rename must fail.
  const std::string path = dataDir + "/taken";
  fs::create_directories(path + "/inside");
  LogCapture cap;
  EXPECT_FALSE(FileUtil::WriteFileAtomic(path, std::string("data")));
  // The log line must name the target, or the user could not tell which save failed.
  EXPECT_TRUE(cap.Contains(path));
  EXPECT_TRUE(FileUtil::IsDirectory(path + "/inside"));
  EXPECT_FALSE(FileUtil::Exists(path + ".tmp"));
}

// The test creates none of these paths, so the answer has to come from the text after resolving
// the dots. "/data/app/./x/../../app/y" goes down to x, up to /data and back to /data/app/y, so it
// is inside; "a/../../.." starts at the root folder and ends at "/", so it is outside.
TEST_F(PlatformTest, IsInsideIsLexical) {
  struct Case {
    const char* root;
    const char* path;
    bool inside;
  } cases[] = {
      {"/data/app", "/data/app/saves/a.json", true},
      {"/data/app", "/data/app", true},
      {"/data/app/", "/data/app/x", true},
      {"/data/app", "saves/a.json", true},              // relative to the root
      {"/data/app", "saves/../a.json", true},
      {"/data/app", "../app2/a.json", false},
      {"/data/app", "/data/app/../other", false},
      {"/data/app", "/data/application", false},        // a prefix is not a parent
      {"/data/app", "/etc/passwd", false},
      {"/data/app", "/data/app/./x/../../app/y", true},
      {"/data/app", "a/../../..", false},
      {"/data/app", "", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FileUtil::IsInside(c.root, c.path), c.inside) << c.root << " vs " << c.path;
}

TEST_F(PlatformTest, FolderHelpersListMoveAndRemove) {
  const std::string dir = dataDir + "/box";
  ASSERT_TRUE(FileUtil::CreateDirectories(dir + "/sub"));
  Spit(dir + "/b.txt", "b");
  Spit(dir + "/a.txt", "a");
  // b.txt was written first, so this order shows that the list is sorted and carries full paths,
  // not bare names.
  EXPECT_EQ(FileUtil::ListFiles(dir), (std::vector<std::string>{dir + "/a.txt", dir + "/b.txt"}));
  EXPECT_TRUE(FileUtil::ListFiles(dataDir + "/nowhere").empty());

  // The folder "moved" does not exist yet; Move has to create it.
  ASSERT_TRUE(FileUtil::Move(dir + "/a.txt", dir + "/moved/a2.txt"));
  EXPECT_EQ(Slurp(dir + "/moved/a2.txt"), "a");
  EXPECT_FALSE(FileUtil::Exists(dir + "/a.txt"));

  EXPECT_TRUE(FileUtil::Remove(dir + "/b.txt"));
  EXPECT_TRUE(FileUtil::Remove(dir + "/b.txt"));  // already gone is fine
  {
    LogCapture cap;
    // Remove takes a file or reports failure, but does not empty a folder; that is left to
    // RemoveAll below. Both failures here log one line each, which gives the count of two.
    EXPECT_FALSE(FileUtil::Remove(dir));  // not empty
    EXPECT_FALSE(FileUtil::Move(dir + "/ghost", dir + "/x"));
    EXPECT_EQ(cap.lines().size(), 2u);
  }
  EXPECT_TRUE(FileUtil::RemoveAll(dir));
  EXPECT_FALSE(FileUtil::Exists(dir));
  EXPECT_FALSE(FileUtil::ReadFile(dir + "/moved/a2.txt").has_value());
}

// ---- Paths and resources ----

TEST_F(PlatformTest, DataFolderIsCreatedOnDemandAndDefaultsToXdg) {
  const std::string custom = dataDir + "/custom";
  Paths::SetDataDir(custom);
  EXPECT_EQ(Paths::persistentDataPath(), custom);
  EXPECT_TRUE(FileUtil::IsDirectory(custom));
  // The cache has to lie under the data folder, so that redirecting one redirects the other.
  EXPECT_TRUE(FileUtil::IsInside(custom, Paths::temporaryCachePath()));

  ScopedEnv xdg("XDG_DATA_HOME", (dataDir + "/xdg").c_str());
  Paths::SetDataDir("");
  EXPECT_EQ(Paths::persistentDataPath(), dataDir + "/xdg/pelk-hospital");
  // Puts the fixture's folder back, so whatever runs after this does not work in the XDG folder.
  Paths::SetDataDir(dataDir);
}

TEST_F(PlatformTest, ResourcesTryTheNameThenTxtThenJson) {
  const std::string content = dataDir + "/content";
  Spit(content + "/resources/exact.cfg", "exact");
  Spit(content + "/resources/notes.txt", "from txt");
  Spit(content + "/resources/table.json", "{\"a\":1}");
  // This file exists so that the refusal below means something: "../secret" with the ".txt"
  // fallback would reach it, so an empty result there cannot be put down to a missing file.
  Spit(content + "/secret.txt", "outside");
  Paths::SetContentDir(content);
  EXPECT_EQ(Paths::packagedDir(), content + "/packaged");
  EXPECT_EQ(Resources::LoadText("exact.cfg"), "exact");
  EXPECT_EQ(Resources::LoadText("notes"), "from txt");
  EXPECT_EQ(Resources::LoadText("table"), "{\"a\":1}");
  EXPECT_FALSE(Resources::LoadText("missing").has_value());
  {
    LogCapture cap;
    EXPECT_FALSE(Resources::LoadText("../secret").has_value());
    EXPECT_TRUE(cap.Contains("../secret"));
  }
  Paths::SetContentDir("");
}

// ---- Preferences ----

TEST_F(PlatformTest, PrefsRoundTripAcrossAReload) {
  PlayerPrefs::SetInt("stars", 7);
  // 0.25 is exact in binary, so the float survives as a JSON double and can be compared with plain
  // equality below. A value such as 0.1f would not equal 0.1.
  PlayerPrefs::SetFloat("volume", 0.25f);
  PlayerPrefs::SetString("name", "Pip \"the\" nurse");
  PlayerPrefs::Save();
  EXPECT_FALSE(PlayerPrefs::IsDirty());

  auto j = nlohmann::json::parse(Slurp(prefsPath()));
  EXPECT_EQ(j["ints"]["stars"], 7);
  EXPECT_EQ(j["floats"]["volume"], 0.25);
  EXPECT_EQ(j["strings"]["name"], "Pip \"the\" nurse");

  // Set after the save and never written, so Reload must drop it: the file wins over what is in
  // memory.
  PlayerPrefs::SetInt("unsaved", 1);
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("stars"), 7);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Pip \"the\" nurse");
  EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
}

TEST_F(PlatformTest, PrefsKeyHasOneTypeAndWrongTypeReadsGiveTheDefault) {
  PlayerPrefs::SetFloat("k", 1.5f);
  EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("k", "none"), "none");
  PlayerPrefs::SetInt("k", 3);  // replaces the float
  // The 1.5 set earlier must be gone, not just hidden behind the int; otherwise this would read
  // 1.5 and the key would have two types at once.
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("k", -1.0f), -1.0f);
  EXPECT_EQ(PlayerPrefs::GetInt("k"), 3);
  EXPECT_TRUE(PlayerPrefs::HasKey("k"));
  PlayerPrefs::DeleteKey("k");
  EXPECT_FALSE(PlayerPrefs::HasKey("k"));
  PlayerPrefs::SetString("a", "x");
  PlayerPrefs::SetInt("b", 1);
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("a") || PlayerPrefs::HasKey("b"));
}

TEST_F(PlatformTest, PrefsAreWrittenAtTheEndOfAFrameThatChangedThem) {
  PlayerPrefs::SetInt("level", 4);
  // Setting a value only changes memory and marks the store dirty; the write waits for the end of
  // the frame, so many changes in one frame cost one file write.
  EXPECT_FALSE(FileUtil::Exists(prefsPath()));
  StepFrames(1);
  EXPECT_FALSE(PlayerPrefs::IsDirty());
  EXPECT_EQ(nlohmann::json::parse(Slurp(prefsPath()))["ints"]["level"], 4);

  // A frame without changes leaves the file alone.
  fs::remove(prefsPath());
  // With the file deleted, a needless write would show up as the file coming back.
  StepFrames(1);
  EXPECT_FALSE(FileUtil::Exists(prefsPath()));
}

TEST_F(PlatformTest, WorldResetWritesThenForgetsSoTheNextUseReadsTheFile) {
  PlayerPrefs::SetInt("coins", 10);
  // The order inside Reset matters: forgetting before writing would lose the 10 coins.
  World::Get().Reset();
  EXPECT_EQ(nlohmann::json::parse(Slurp(prefsPath()))["ints"]["coins"], 10);
  // Changed behind our back: a reset store reads it again.
  Spit(prefsPath(), R"({"ints": {"coins": 11}})");
  // The first reset left nothing unsaved, so this one must not write; if it did, it would
  // overwrite the 11 with the old 10.
  World::Get().Reset();
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 11);
}

TEST_F(PlatformTest, CorruptPrefsAreLoggedKeptAsideAndReplacedByDefaults) {
  // Not just broken syntax counts as corrupt. The first text stops in the middle of an object, but
  // the second and third are valid JSON of the wrong shape: an array at the root, and "ints" that
  // is not an object.
  const char* bad[] = {"{\"ints\": {\"a\": 1", "[1, 2, 3]", R"({"ints": 5})", ""};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    // Removes the copy from the round before, so the check below proves that this round made its
    // own.
    fs::remove(prefsPath() + ".corrupt");
    Spit(prefsPath(), text);
    LogCapture cap;
    EXPECT_NO_THROW(PlayerPrefs::Reload());
    EXPECT_TRUE(cap.Contains(prefsPath()));
    // The first text does hold "a": 1 before it breaks off, yet the default comes back: nothing is
    // taken from a file that fails to parse.
    EXPECT_EQ(PlayerPrefs::GetInt("a", 42), 42);
    // The bad file is moved and not copied: its exact text is under ".corrupt" and the original
    // name is free for the next save.
    EXPECT_EQ(Slurp(prefsPath() + ".corrupt"), text);
    EXPECT_FALSE(FileUtil::Exists(prefsPath()));
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();
    EXPECT_EQ(nlohmann::json::parse(Slurp(prefsPath()))["ints"]["a"], 1);
  }
}

TEST_F(PlatformTest, PrefsEntriesOfTheWrongTypeAreSkippedNotFatal) {
  // Here the file and its sections have the right shape and only single entries are bad, so the
  // good ones are kept and the file is not set aside. The whole number 2 under "floats" is
  // accepted and reads as 2.0; "text" and "s" are the two wrong types.
  Spit(prefsPath(), R"({"ints": {"ok": 2, "text": "x", "huge": 9999999999, "low": -9999999999}, "floats": {"f": 2},
                        "strings": {"s": 1}})");
  LogCapture cap;
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("ok"), 2);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("f"), 2.0f);
  EXPECT_FALSE(PlayerPrefs::HasKey("text") || PlayerPrefs::HasKey("s"));
  EXPECT_EQ(cap.Count("wrong type"), 2);
  // Numbers past an int are clamped, not dropped.
  EXPECT_EQ(PlayerPrefs::GetInt("huge"), INT32_MAX);
  // Clamping keeps the sign: -9999999999 is below -2147483648 and stops there. Each clamped number
  // logs its own line.
  EXPECT_EQ(PlayerPrefs::GetInt("low"), INT32_MIN);
  EXPECT_EQ(cap.Count("out of range"), 2);
  EXPECT_FALSE(FileUtil::Exists(prefsPath() + ".corrupt"));
}

// ---- Application ----

TEST_F(PlatformTest, OpenUrlOpensOnlyWebAndMailLinks) {
  // The list is static and shared by the whole process, so links opened by an earlier test would
  // otherwise spoil the exact comparison below.
  Application::ClearOpenedUrls();
  LogCapture cap;
  struct Case {
    const char* url;
    bool opened;
  } cases[] = {
      {"https://example.org/help", true}, {"http://example.org", true},  {"mailto:hi@example.org", true},
      {"HTTPS://EXAMPLE.ORG", true},      {"javascript:alert(1)", false}, {"file:///etc/passwd", false},
      {"ftp://example.org", false},       {"", false},                    {"example.org", false},
      {"https://a.org/\nrm -rf", false},
  };
  std::vector<std::string> expected;
  for (const auto& c : cases)
    if (c.opened) expected.push_back(c.url);
  for (const auto& c : cases) Application::OpenURL(c.url);
  // The comparison covers order and spelling: the scheme is matched without regard to case, but
  // the upper-case link is recorded as it was given. The last case has a valid scheme and is still
  // refused for its line break, which brings the refusals to six of ten.
  EXPECT_EQ(Application::openedUrls(), expected);
  EXPECT_TRUE(cap.Contains("OpenURL https://example.org/help"));
  EXPECT_EQ(cap.Count("OpenURL refused"), 6);
}

TEST_F(PlatformTest, LanguageComesFromTheLocale) {
  // The part before "_" decides, except for Chinese, where TW and CN give different answers.
  // Encoding and "@" suffixes are ignored, and an unknown code falls back to English.
  struct Case {
    const char* locale;
    const char* language;
  } cases[] = {
      {"en_GB.UTF-8", "English"}, {"de_DE.UTF-8", "German"},  {"fr_FR", "French"},
      {"nb_NO.UTF-8", "Norwegian"}, {"zh_TW.UTF-8", "ChineseTraditional"}, {"zh_CN.UTF-8", "ChineseSimplified"},
      {"pt_BR.UTF-8@x", "Portuguese"}, {"C", "English"}, {"", "English"}, {"xx_YY", "English"},
  };
  for (const auto& c : cases) EXPECT_EQ(Application::LanguageFromLocale(c.locale), c.language) << c.locale;
  ScopedEnv lang("LANG", "es_ES.UTF-8");
  EXPECT_EQ(Application::systemLanguage(), "Spanish");
}

TEST_F(PlatformTest, ApplicationFacts) {
  EXPECT_EQ(Application::productName(), "Pelk Hospital");
  EXPECT_FALSE(Application::version().empty());
  EXPECT_EQ(Application::platform(), "Linux");
  EXPECT_FALSE(Application::isEditor());
  EXPECT_GT(Application::systemMemorySizeMB(), 16);
  Application::SetTargetFrameRate(30);
  EXPECT_EQ(Application::targetFrameRate(), 30);
  Application::SetTargetFrameRate(0);
  // Zero does not read back as zero but as -1, so callers that check for "no target" must compare
  // with -1.
  EXPECT_EQ(Application::targetFrameRate(), -1);
  Application::SetSleepTimeout(SleepTimeout::NeverSleep);
  EXPECT_EQ(Application::sleepTimeout(), SleepTimeout::NeverSleep);
  {
    ScopedEnv offline("PELK_OFFLINE", "1");
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
  }
  // Null removes the variable even if the shell that runs the tests had set it, so this check does
  // not depend on the caller's environment.
  ScopedEnv online("PELK_OFFLINE", nullptr);
  EXPECT_NE(Application::internetReachability(), NetworkReachability::NotReachable);
}

// ---- HTTP ----

TEST_F(PlatformTest, FileGetIsDeliveredOnTheMainThreadOnlyAfterAFrameStep) {
  const std::string path = dataDir + "/news.json";
  Spit(path, "{\"news\": 1}");
  const auto mainThread = std::this_thread::get_id();
  std::optional<HttpResponse> got;
  std::thread::id deliveredOn;
  HttpOp op = Http::Get("file://" + path, [&](const HttpResponse& r) {
    got = r;
    deliveredOn = std::this_thread::get_id();
  });
  // However long the worker takes, nothing arrives between frames.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(got.has_value());
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(Http::PendingCount(), 1);

  // Only the frames stepped in here can run the callback, which is why it arrives on this thread
  // and not on the worker.
  ASSERT_TRUE(StepUntil([&] { return got.has_value(); }));
  EXPECT_EQ(deliveredOn, mainThread);
  EXPECT_TRUE(got->ok()) << got->error;
  // A file read reports 200 like a web request, so callers need no special case for local
  // addresses.
  EXPECT_EQ(got->status, 200);
  EXPECT_EQ(got->body, "{\"news\": 1}");
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(op->response.body, got->body);
  EXPECT_EQ(Http::PendingCount(), 0);
}

TEST_F(PlatformTest, UnsupportedUrlsFailWithoutARequest) {
  LogCapture cap;
  std::vector<HttpResponse> got;
  auto keep = [&](const HttpResponse& r) { got.push_back(r); };
  Http::Get("ftp://example.org/file", keep);
  Http::Get("javascript:alert(1)", keep);
  // "file" works for Get and Download but not for a form post, so this scheme is refused by
  // method.
  Http::PostForm("file:///tmp/x", {{"a", "b"}}, keep);
  Http::Download("gopher://example.org", dataDir + "/x", keep);
  EXPECT_TRUE(got.empty());  // even failures wait for a frame
  // One frame is enough because refused requests never go to the worker; their failures only wait
  // to be delivered.
  StepFrames(1);
  ASSERT_EQ(got.size(), 4u);
  for (auto& r : got) {
    EXPECT_FALSE(r.ok());
    // Status 0 means that no server answered, which sets these failures apart from an HTTP error
    // code.
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.error.empty());
  }
  EXPECT_EQ(cap.Count("Http: "), 4);
  EXPECT_FALSE(FileUtil::Exists(dataDir + "/x"));
}

TEST_F(PlatformTest, DownloadWritesTheTargetOnlyOnSuccess) {
  Spit(dataDir + "/src.bin", std::string("\x01\x02\x00\x03", 4));
  std::vector<HttpResponse> got;
  Http::Download("file://" + dataDir + "/src.bin", dataDir + "/out/copy.bin", [&](const HttpResponse& r) { got.push_back(r); });
  Http::Download("file://" + dataDir + "/absent.bin", dataDir + "/out/none.bin", [&](const HttpResponse& r) { got.push_back(r); });
  ASSERT_TRUE(StepUntil([&] { return got.size() == 2; }));
  // Index 0 is the good download because responses are expected in the order of the requests. Its
  // body is empty since the content went to the file.
  EXPECT_TRUE(got[0].ok()) << got[0].error;
  EXPECT_TRUE(got[0].body.empty());
  EXPECT_EQ(Slurp(dataDir + "/out/copy.bin"), std::string("\x01\x02\x00\x03", 4));
  EXPECT_FALSE(got[1].ok());
  EXPECT_FALSE(got[1].error.empty());
  EXPECT_FALSE(FileUtil::Exists(dataDir + "/out/none.bin"));
  // Listing the folder would also reveal a partial or temporary file left by the failed download.
  EXPECT_EQ(FileUtil::ListFiles(dataDir + "/out"), std::vector<std::string>{dataDir + "/out/copy.bin"});
}

TEST_F(PlatformTest, WorldResetDropsUndeliveredResponses) {
  Spit(dataDir + "/a.txt", "a");
  bool called = false;
  Http::Get("file://" + dataDir + "/a.txt", [&](const HttpResponse&) { called = true; });
  // The two requests cover both routes: one goes through the worker, the other is refused at once
  // and waits for a frame. Reset has to drop both.
  Http::Get("ftp://refused", [&](const HttpResponse&) { called = true; });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  World::Get().Reset();
  EXPECT_EQ(Http::PendingCount(), 0);
  // Anything left in a queue would be delivered by these frames and set `called`.
  StepFrames(3);
  EXPECT_FALSE(called);
}

// ---- Gallery ----

TEST_F(PlatformTest, GallerySavesIntoAnAlbumFolder) {
  const std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 1, 2, 3};
  bool ok = false;
  std::string path;
  Gallery::SaveImageToGallery(png, "Pelk Hospital", "room 1.png", [&](bool o, const std::string& p) {
    ok = o;
    path = p;
  });
  // No frame is stepped before this check, so the gallery, unlike HTTP, must call back before the
  // save returns. RequestPermission below is held to the same.
  EXPECT_TRUE(ok);
  EXPECT_EQ(path, dataDir + "/Gallery/Pelk Hospital/room 1.png");
  // These seven bytes are no complete image, so the save must store them as given without
  // decoding.
  EXPECT_EQ(Slurp(path), std::string(png.begin(), png.end()));
  EXPECT_EQ(Gallery::CheckPermission(), GalleryPermission::Granted);
  bool granted = false;
  Gallery::RequestPermission([&](bool g) { granted = g; });
  EXPECT_TRUE(granted);
}

TEST_F(PlatformTest, GalleryKeepsBothPicturesSavedUnderOneName) {
  std::vector<std::string> paths;
  for (uint8_t i = 1; i <= 3; ++i)
    Gallery::SaveImageToGallery({i}, "Album", "ss_1.png", [&](bool ok, const std::string& p) {
      EXPECT_TRUE(ok);
      paths.push_back(p);
    });
  const std::string dir = dataDir + "/Gallery/Album/";
  // The number goes before the extension and counts from 2: ss_1.png, ss_1_2.png, ss_1_3.png. The
  // contents checked next show that the first picture was not overwritten.
  EXPECT_EQ(paths, (std::vector<std::string>{dir + "ss_1.png", dir + "ss_1_2.png", dir + "ss_1_3.png"}));
  EXPECT_EQ(Slurp(dir + "ss_1.png"), std::string(1, '\x01'));
  EXPECT_EQ(Slurp(dir + "ss_1_3.png"), std::string(1, '\x03'));
}

TEST_F(PlatformTest, GalleryRefusesNamesThatAreNotPlain) {
  const std::vector<uint8_t> png = {1, 2, 3};
  // The fields are std::string and not char pointers because one name holds a zero byte; with its
  // length of 7 given, the part after the zero is kept and reaches the check.
  struct Case {
    std::string album, file;
  } cases[] = {
      {"..", "a.png"},        {"album", ".."},          {"a/b", "c.png"},        {"album", "../../prefs.json"},
      {"album", "x\\y.png"},  {"", "a.png"},            {"album", ""},           {"album", std::string("a\0b.png", 7)},
      {".", "a.png"},         {"album", "line\nbreak"},
  };
  for (const auto& c : cases) {
    LogCapture cap;
    // Both flags start at the opposite of what is expected, so a callback that never comes or
    // reports success is noticed.
    bool called = false, ok = true;
    Gallery::SaveImageToGallery(png, c.album, c.file, [&](bool o, const std::string&) {
      called = true;
      ok = o;
    });
    EXPECT_TRUE(called);
    EXPECT_FALSE(ok) << c.album << " / " << c.file;
    EXPECT_EQ(cap.lines().size(), 1u);
  }
  // Names are checked before any folder is made, so ten refusals leave no trace. From
  // Gallery/album, "../../prefs.json" would have landed on the preferences file, hence the last
  // check.
  EXPECT_FALSE(FileUtil::Exists(dataDir + "/Gallery"));
  EXPECT_FALSE(FileUtil::Exists(dataDir + "/prefs.json"));
}
