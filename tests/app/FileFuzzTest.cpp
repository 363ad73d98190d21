// A seeded mutation driver over the files the game reads: the corpus in
// tests/corpus/ (the packaged saves and hand-made hostile ones), then
// mutations of it for a few seconds, each fed through the game's own entry
// points in process. Sanitizer builds turn any overflow or UB into a failure.
// The data folder also holds planted files the inputs name: links to a file
// outside it (which must never change), the largest picture a photo may
// show and a sparse file of 2 GiB.
//
//   PELK_FUZZ_SECONDS=600 PELK_FUZZ_SEED=7 build-asan/tests/app_tests --gtest_filter='FileFuzz*'
//
// The input being run is written to "<build>/fuzz-last-input.json" first, so a
// crash leaves what caused it behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "HomeRoomFixture.h"
#include "foundation/storage/StorageManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Texture2D.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kHome = kHomeRoom;

double EnvNumber(const char* name, double fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atof(v) : fallback;
}

std::vector<std::string> Corpus(const std::string& folder) {
  std::vector<std::string> seeds;
  const fs::path dir = fs::path(PELK_CONTENT_DIR) / ".." / "tests" / "corpus" / folder;
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(dir)) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (const auto& f : files) {
    std::ifstream in(f, std::ios::binary);
    seeds.emplace_back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  return seeds;
}

// Byte-level and JSON-aware edits, one to four per input.
class Mutator {
 public:
  explicit Mutator(unsigned seed) : rng_(seed) {}

  std::string Mutate(const std::vector<std::string>& corpus) {
    std::string s = corpus[Pick(corpus.size())];
    for (int n = 1 + static_cast<int>(Pick(4)); n > 0; --n) Edit(s, corpus);
    return s;
  }

 private:
  size_t Pick(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }

  void Edit(std::string& s, const std::vector<std::string>& corpus) {
    static const char* kTokens[] = {"[", "]", "{", "}", ",", ":", "\"", "null", "true", "-0", "1e400", "-1e400",
                                    "2147483647", "2147483648", "-2147483649", "99999999999999999999999",
                                    "4.0e38", "\"guid\"", "\"items\"", "\"children\"", "\"pos\"", "\"\\u0000\"",
                                    "{\"guid\":\"5a0c1e2f3b4d4e6f8a9b0c1d2e3f4a03\"}", "\"characters\""};
    const size_t at = Pick(s.size() + 1);
    switch (Pick(8)) {
      case 0:
        if (!s.empty()) s[Pick(s.size())] ^= static_cast<char>(1u << Pick(8));
        break;
      case 1:
        s.insert(at, kTokens[Pick(std::size(kTokens))]);
        break;
      case 2:
        s.erase(at, Pick(64));
        break;
      case 3:
        if (at < s.size()) s.insert(Pick(s.size() + 1), s.substr(at, Pick(256)));
        break;
      case 4:
        s.resize(at);
        break;
      case 5: {
        const std::string& other = corpus[Pick(corpus.size())];
        const size_t from = Pick(other.size() + 1);
        s.insert(at, other.substr(from, Pick(512)));
        break;
      }
      case 6: {
        // Nesting, now and then far past any limit.
        const size_t levels = Pick(10) == 0 ? 1 + Pick(100000) : 1 + Pick(80);
        s.insert(at, std::string(levels, Pick(2) ? '[' : '{'));
        break;
      }
      default: {
        // An array or object sign turned into the other, a number into a text.
        const size_t p = s.find_first_of("[]{}0123456789", at);
        if (p == std::string::npos) break;
        const char c = s[p];
        s[p] = c == '[' ? '{' : c == '{' ? '[' : c == ']' ? '}' : c == '}' ? ']' : '"';
        break;
      }
    }
  }

  std::mt19937 rng_;
};

constexpr const char* kVictim = "not the game's";

class FileFuzz : public HomeRoomTest {
 protected:
  void TearDown() override {
    if (!outside_.empty()) {
      std::ifstream in(outside_ + "/victim.txt", std::ios::binary);
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      EXPECT_EQ(text, kVictim) << "a file outside the data folder was written through a planted link";
      std::error_code ec;
      fs::remove_all(outside_, ec);
    }
    HomeRoomTest::TearDown();
  }

  // Files a hostile data folder holds, planted once the town map is up.
  void PlantHostileFiles() {
    outside_ = testing_support::MakeTempDir("fuzz-outside");
    std::ofstream(outside_ + "/victim.txt", std::ios::binary) << kVictim;
    const std::string storage = Game::StorageManager::ExternalLocation();
    for (const std::string& link : {storage + kHome + ".json.tmp", storage + "SystemTabs.json.tmp",
                                    storage + "CharacterPalette.json.tmp", storage + "FavouritesTab.json.tmp",
                                    storage + "CharacterBehaviour/fuzz.tmp", storage + "linked_SavedScreen.png",
                                    engine::PlayerPrefs::FilePath() + ".tmp"}) {
      fs::create_directories(fs::path(link).parent_path());
      fs::create_symlink(outside_ + "/victim.txt", link);
    }
    engine::Texture2D largest(engine::PictureCache::kMaxSide, engine::PictureCache::kMaxSide);
    largest.Fill({30, 60, 200, 255});
    ASSERT_TRUE(Game::StorageManager::Write("largest_SavedScreen.png", largest.EncodeToPNG()));
    const std::vector<uint8_t> header = engine::Texture2D(8, 8).EncodeToPNG();
    ASSERT_TRUE(Game::StorageManager::Write("sparse_SavedScreen.png", header));
    fs::resize_file(storage + "sparse_SavedScreen.png", uint64_t{2} << 30);
  }

  // Every seed, then mutations until the time is up.
  void Drive(const std::vector<std::string>& corpus, const std::function<void(const std::string&)>& feed) {
    ASSERT_FALSE(corpus.empty());
    const double seconds = EnvNumber("PELK_FUZZ_SECONDS", 2);
    const unsigned seed = static_cast<unsigned>(EnvNumber("PELK_FUZZ_SEED", 1));
    const std::string last = std::string(PELK_BINARY_DIR) + "/fuzz-last-input.json";
    auto run = [&](const std::string& input) {
      std::ofstream(last, std::ios::binary | std::ios::trunc) << input;
      feed(input);
    };
    for (const std::string& s : corpus) run(s);
    Mutator mutator(seed);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int inputs = 0;
    while (std::chrono::steady_clock::now() < end && !HasFatalFailure()) {
      run(mutator.Mutate(corpus));
      ++inputs;
    }
    std::cout << "fuzz: seed " << seed << ", " << corpus.size() << " seeds and " << inputs << " mutations\n";
  }

  // Opens the home room, leaves it; the room always opens and leaves a
  // readable file behind.
  void VisitHome() {
    OpenHome();
    LeaveToTown();
    const auto saved = Game::StorageManager::ReadJsonNow(std::string(kHome) + ".json", nullptr);
    ASSERT_TRUE(saved.is_object() && saved["items"].is_array());
  }

  std::string outside_;
};

TEST_F(FileFuzz, RoomFiles) {
  BootToTownMap();
  PlantHostileFiles();
  const std::string file = std::string(kHome) + ".json";
  Drive(Corpus("rooms"), [&](const std::string& input) {
    ASSERT_TRUE(Game::StorageManager::Write(file, input));
    // Text that does not parse takes the same path every time: the whole
    // room visit is run for it only now and then.
    static int unparsed = 0;
    if (!nlohmann::json::accept(input, false) && ++unparsed % 16 != 0) {
      (void)Game::StorageManager::ReadJsonNow(file, nullptr);
      return;
    }
    VisitHome();
  });
}

TEST_F(FileFuzz, PreferenceAndCharacterFiles) {
  BootToTownMap();
  PlantHostileFiles();
  int visits = 0;
  Drive(Corpus("settings"), [&](const std::string& input) {
    // The preferences, read as at start-up and written back.
    const std::string prefs = engine::PlayerPrefs::FilePath();
    std::ofstream(prefs, std::ios::binary | std::ios::trunc) << input;
    engine::PlayerPrefs::Reload();
    engine::PlayerPrefs::IncrementInt("GameOpenCount");
    engine::PlayerPrefs::IncrementInt("lastGeneratedIndex");
    (void)engine::PlayerPrefs::GetFloat("Global_volume", 1);
    (void)engine::PlayerPrefs::GetString("reset_key");
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::Reload();
    ASSERT_FALSE(engine::PlayerPrefs::WasFileSetAside()) << "the store wrote a file it cannot read";
    // The character files, read and written by a room visit.
    ASSERT_TRUE(Game::StorageManager::Write("CharacterPalette.json", input));
    ASSERT_TRUE(Game::StorageManager::Write("SystemTabs.json", input));
    if (++visits % 4 == 0 || nlohmann::json::accept(input, false)) VisitHome();
  });
}

// A custom character's record, named by the home room's tab so that each
// visit loads it: heights, wear and templates a creator never makes.
TEST_F(FileFuzz, CustomCharacterRecords) {
  BootToTownMap();
  PlantHostileFiles();
  const std::string guid = "CharacterBehaviour/fuzz";
  const nlohmann::json tabs = {
      {kHome, {{"characters", {{guid, {{"pos", {0, -8, 8.5}}, {"CharacterState", {{"name", "Stand"}}}}}}}}}};
  int visits = 0;
  Drive(Corpus("custom"), [&](const std::string& input) {
    ASSERT_TRUE(Game::StorageManager::Write("SystemTabs.json", tabs.dump()));
    ASSERT_TRUE(Game::StorageManager::Write(guid, input));
    if (++visits % 4 == 0 || nlohmann::json::accept(input, false)) VisitHome();
  });
}

}  // namespace
