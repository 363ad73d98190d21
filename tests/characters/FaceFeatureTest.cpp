// The face and body features of an adult in a real room: each shows the
// catalogued sprite (and colour) its record names, keeps it through leaving
// and reopening the room with the keys nobody reads, falls back to its own
// sprite after an expression, and the horn and the face tattoo follow their
// own rules.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CharacterRoomFixture.h"
#include "foundation/assets/AssetLoader.h"
#include "foundation/storage/StorageManager.h"
#include "characters/CharacterBehaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "characters/wearables/skin/SkinColorText.h"

using Game::CharacterBehaviour;
using Game::SpriteFeatureHandler;
using nlohmann::json;

namespace {

constexpr const char* kEyeRound = "6152976037239b3dd81b19e47520213b";
constexpr const char* kEyeHappy = "eeb9758df4a60e820240fe99c10bf4c7";
constexpr const char* kBrowThick = "ae6788f930293a0e262c11c08328f96d";
constexpr const char* kBrowThin = "3a38ad05920b4a996cadc2b66035235a";
constexpr const char* kMouthSmile = "191e55965f1b044400e5dbfedcfbb7a9";
constexpr const char* kMouthOpen = "799130890d74bed53fc2e940bd891faf";
constexpr const char* kNoseRound = "2acb75cdca45cd996bf6a5a02cb693c8";
constexpr const char* kNoseButton = "53568f72d2752020b3f7f2e424808898";
constexpr const char* kHairCurly = "432688438404a505e71a9f8d0ef86511";
constexpr const char* kHairLong = "5856b0a8d39e5c61ccfe7b5ada1dd9c8";

// Callers compare the result by pointer, which relies on the loader handing out the same sprite
// object each time it is asked for a GUID.
std::shared_ptr<engine::Sprite> Catalogued(const std::string& guid) {
  return Game::AssetLoader::LoadCataloguedAsset<engine::Sprite>(guid);
}

// One feature: its record key, sprite key and GUID, its colour (empty: none)
// and where its handler lives on the adult.
struct Feature {
  const char* handler;
  const char* spriteKey;
  const char* guid;
  const char* color;
  // A function and not a stored pointer, because the same list is applied to the boy before the
  // room is left and to the new one after it is reopened.
  std::function<SpriteFeatureHandler*(CharacterBehaviour*)> of;
};

// Some handlers in SkinData are optional and some are plain members. The two helpers turn either
// kind of member pointer into one function type, with null meaning that the character lacks that
// handler.
std::vector<Feature> Features() {
  auto opt = [](std::optional<SpriteFeatureHandler> Game::SkinData::*h) {
    // Captures h by value: it is a parameter of the outer lambda and is gone by the time the inner
    // one is called.
    return [h](CharacterBehaviour* c) { return (c->skinData.*h) ? &*(c->skinData.*h) : nullptr; };
  };
  auto own = [](SpriteFeatureHandler Game::SkinData::*h) {
    return [h](CharacterBehaviour* c) { return &(c->skinData.*h); };
  };
  return {
      {"eyeHandler", "eyeBall", kEyeRound, "", own(&Game::SkinData::eyeHandler)},
      {"eyebrowHandler", "eyebrow", kBrowThick, "FF0000FF", own(&Game::SkinData::eyebrowHandler)},
      {"mouthHandler", "mouth", kMouthSmile, "", own(&Game::SkinData::mouthHandler)},
      {"noseHandler", "nose", kNoseRound, "00FF00FF", own(&Game::SkinData::noseHandler)},
      {"earHandler", "ear", kNoseButton, "0000FFFF", opt(&Game::SkinData::earHandler)},
      {"faceHandler", "face", kHairLong, "FFFF00FF", own(&Game::SkinData::faceHandler)},
      {"beardHandler", "beard", kMouthOpen, "FF00FFFF", own(&Game::SkinData::beardHandler)},
      {"hornHandler", "horn", kBrowThin, "", opt(&Game::SkinData::hornHandler)},
      {"tailHandler", "tail", kHairCurly, "", opt(&Game::SkinData::tailHandler)},
      {"wingHandler", "wing", kEyeHappy, "", opt(&Game::SkinData::wingHandler)},
  };
}

class FaceFeatures : public CharacterRoomTest {
 protected:
  // Writes the record into the palette's database first, so that placing the boy applies it, then
  // gives the looks 30 frames to arrive. Gives null if the placement fails or the character is not
  // a CharacterBehaviour.
  CharacterBehaviour* PlaceBoy(const json& skin) {
    palette->database.characterStatesData[kBoy] = json{{"guid", kBoy}, {"skin", skin}};
    auto* boy = dynamic_cast<CharacterBehaviour*>(PlaceCharacter(kBoy, {0, -8, 0}));
    Frames(30);
    return boy;
  }
  // Requires every renderer of the feature to show the sprite, on an object that is active
  // together with its parents. A failed ASSERT leaves this helper and not the test, so the loops
  // calling it go on to the next feature.
  static void ExpectShows(CharacterBehaviour* boy, const Feature& f) {
    SpriteFeatureHandler* h = f.of(boy);
    ASSERT_NE(h, nullptr) << f.handler;
    ASSERT_FALSE(h->renderers.empty()) << f.handler;
    const auto want = Catalogued(f.guid);
    // Guards the comparison below: if the catalogue lacked the sprite, a renderer with none would
    // match null and pass.
    ASSERT_NE(want, nullptr) << f.guid;
    for (auto& r : h->renderers) {
      ASSERT_NE(r.get(), nullptr) << f.handler;
      EXPECT_EQ(r->sprite(), want) << f.handler;
      EXPECT_TRUE(r->gameObject()->activeInHierarchy()) << f.handler;
      // An empty string starts with its terminator, so a row with "" skips the colour check.
      if (*f.color) {
        EXPECT_EQ(Game::SkinColorText::Format(r->color()), f.color) << f.handler;
      }
    }
  }
};

TEST_F(FaceFeatures, EveryFeatureComesBackAfterTheRoomIsReopenedWithUnreadKeysKept) {
  json skin = json::object();
  // Numbers the "unread" keys 0 to 9 in list order, from the eyes to the wings. Counting again
  // from 0 over the same list later shows that each handler kept its own value and not a
  // neighbour's.
  int n = 0;
  for (const Feature& f : Features()) {
    skin[f.handler] = {{f.spriteKey, f.guid}, {"unread", n++}};
    if (*f.color) skin[f.handler]["color"] = f.color;
  }
  skin["hairHandler"] = {{"foreHair", kHairCurly}, {"backHair", kHairLong}, {"extensionHair", {{"Offset", 1}}}};
  CharacterBehaviour* boy = PlaceBoy(skin);
  ASSERT_NE(boy, nullptr);
  for (const Feature& f : Features()) ExpectShows(boy, f);
  // A tattoo from the machine shows, but is not part of the saved looks.
  boy->skinData.faceTattoHandler.Apply(kBrowThin);
  // Shown to be visible first; otherwise its absence after reopening would prove nothing.
  engine::SpriteRenderer* tattoo = boy->skinData.faceTattoHandler.renderers.front().get();
  ASSERT_NE(tattoo, nullptr);
  EXPECT_TRUE(tattoo->gameObject()->activeSelf());
  EXPECT_EQ(tattoo->sprite(), Catalogued(kBrowThin));

  LeaveRoom();
  const json stored = Game::StorageManager::ReadJsonNow("CharacterPalette.json", json())[kBoy]["skin"];
  EXPECT_FALSE(stored.contains("faceTattoHandler"));
  // A nested object under the hair record has to survive the file as well, not just simple values.
  EXPECT_EQ(stored["hairHandler"]["extensionHair"]["Offset"], 1);
  OpenRoom();

  auto* again = dynamic_cast<CharacterBehaviour*>(Placed(kBoy));
  ASSERT_NE(again, nullptr);
  Frames(30);
  n = 0;
  // Saved from an empty object, so whatever it holds comes from the character itself and not from
  // the record passed in.
  const json saved = again->ToJSON(json::object())["skin"];
  for (const Feature& f : Features()) {
    ExpectShows(again, f);
    EXPECT_EQ(saved[f.handler][f.spriteKey], f.guid) << f.handler;
    EXPECT_EQ(saved[f.handler]["unread"], n++) << f.handler;
    if (*f.color) {
      EXPECT_EQ(saved[f.handler]["color"], f.color) << f.handler;
    }
  }
  EXPECT_EQ(again->skinData.hairHandler.foreHair->sprite(), Catalogued(kHairCurly));
  EXPECT_EQ(again->skinData.hairHandler.backHair->sprite(), Catalogued(kHairLong));
  // Fetched anew, since the earlier pointer belonged to the boy of the room that was left.
  tattoo = again->skinData.faceTattoHandler.renderers.front().get();
  ASSERT_NE(tattoo, nullptr);
  EXPECT_FALSE(tattoo->gameObject()->activeSelf());
  EXPECT_EQ(tattoo->sprite(), nullptr);

  // An expression, then one with empty GUIDs: the restored sprites, not the
  // asset's own.
  again->skinData.ChangeExpressionSprites(kEyeHappy, kBrowThin, kMouthOpen);
  // Makes sure the expression really took. Without it the way back to kBrowThick checked below
  // could pass with nothing ever changed.
  EXPECT_EQ(again->skinData.eyebrowHandler.renderers.front()->sprite(), Catalogued(kBrowThin));
  again->skinData.ChangeExpressionSprites("", "", "");
  for (const Feature& f : Features()) ExpectShows(again, f);
}

TEST_F(FaceFeatures, TheHornShowsOnlyWhatItsRecordNamesWhileOtherFeaturesKeepTheirOwn) {
  CharacterBehaviour* boy = PlaceBoy({{"hornHandler", {{"horn", kBrowThin}}}});
  ASSERT_NE(boy, nullptr);
  ASSERT_TRUE(boy->skinData.hornHandler);
  engine::SpriteRenderer* horn = boy->skinData.hornHandler->renderers.front().get();
  engine::SpriteRenderer* nose = boy->skinData.noseHandler.renderers.front().get();
  ASSERT_NE(horn, nullptr);
  ASSERT_NE(nose, nullptr);
  // The boy's record names no nose, so this is the sprite he came with and the one each bad record
  // must leave in place.
  const auto ownNose = nose->sprite();
  ASSERT_NE(ownNose, nullptr);
  EXPECT_EQ(horn->sprite(), Catalogued(kBrowThin));

  // Empty, "none", unknown or missing: the nose keeps its sprite, the horn goes.
  for (const json& record : {json{{"nose", ""}, {"horn", ""}}, json{{"nose", "none"}, {"horn", "none"}},
                             json{{"nose", "0123456789abcdef0123456789abcdef"}, {"horn", "0123456789abcdef0123456789abcdef"}},
                             json::object()}) {
    // The horn is put back on every round, or the sprite cleared by one record would let the next
    // one pass untested. One record holds both keys, and each handler reads its own.
    boy->skinData.hornHandler->FromJSON({{"horn", kBrowThin}});
    ASSERT_EQ(horn->sprite(), Catalogued(kBrowThin));
    boy->skinData.noseHandler.FromJSON(record);
    boy->skinData.hornHandler->FromJSON(record);
    EXPECT_EQ(nose->sprite(), ownNose) << record.dump();
    EXPECT_EQ(horn->sprite(), nullptr) << record.dump();
  }
  // A record that never held a horn (a room saved before anyone changed it)
  // keeps the horn the character shows.
  boy->skinData.hornHandler->FromJSON({{"horn", kBrowThin}});
  // Null and an empty object mean different things here: the empty object in the loop takes the
  // horn away, while null leaves it as it is.
  boy->skinData.hornHandler->FromJSON(nullptr);
  EXPECT_EQ(horn->sprite(), Catalogued(kBrowThin));
}

TEST_F(FaceFeatures, ABeardShowsItsNodeWithASpriteAndAnUnreadableColourGoesGrey) {
  // The colour is a number where text is expected. The sprite must still be applied, with grey
  // standing in for the colour and a line in the log.
  CharacterBehaviour* boy = PlaceBoy({{"beardHandler", {{"beard", kMouthOpen}, {"color", 12}}}});
  ASSERT_NE(boy, nullptr);
  engine::SpriteRenderer* beard = boy->skinData.beardHandler.renderers.front().get();
  ASSERT_NE(beard, nullptr);
  EXPECT_TRUE(beard->gameObject()->activeSelf());
  EXPECT_NEAR(beard->color().r, 0.5f, 0.01f);
  EXPECT_TRUE(log.Contains("unreadable colour"));
  // The creator's setter: no sprite hides it again, a colour is written.
  boy->skinData.beardHandler.Apply("none", engine::Color{1, 0, 0, 1});
  EXPECT_FALSE(beard->gameObject()->activeSelf());
  // Four channels from 0 to 1 are written as two hex digits each, alpha last: 1, 0, 0, 1 gives
  // "FF0000FF".
  EXPECT_EQ(boy->skinData.beardHandler.ToJSON()["color"], "FF0000FF");
  EXPECT_EQ(boy->skinData.beardHandler.ToJSON()["beard"], "none");
}

}  // namespace
