// The room's configuration, read once: the room's file name, its town mode,
// its mode flags (read leniently) and where the player goes next.
#include <gtest/gtest.h>

#include <string>

#include "core/RoomConfig.h"

using Core::RoomConfig;
using Game::SceneType;
using nlohmann::json;

namespace {

struct Case {
  const char* name;
  json config;
  // sceneId is the usable name and sceneIdAsGiven the untouched text. "  Home01 \t" gives "Home01"
  // in the first and stays whole in the second, while "../outside" is kept only in the second. An
  // id that is not text, such as 12, leaves both empty.
  std::string sceneId, sceneIdAsGiven, townMode;
  bool onlyPlayScene, createMode, playMode;
  SceneType next;
};

class RoomConfigRead : public ::testing::TestWithParam<Case> {};

TEST_P(RoomConfigRead, GivesTheRoomsValues) {
  const Case& c = GetParam();
  const RoomConfig r = RoomConfig::Read(c.config);
  EXPECT_EQ(r.sceneId, c.sceneId);
  EXPECT_EQ(r.sceneIdAsGiven, c.sceneIdAsGiven);
  EXPECT_EQ(r.townMode, c.townMode);
  EXPECT_EQ(r.onlyPlayScene, c.onlyPlayScene);
  EXPECT_EQ(r.createMode, c.createMode);
  EXPECT_EQ(r.playMode, c.playMode);
  EXPECT_EQ(r.nextSceneType, c.next);
}

// The flags accept 1, true, "true" and "TRUE" as set; false, "false" and a missing key leave them
// clear. The town mode is "PR" for the slot "premade_rooms/" and "CR" for another slot, a slot
// that is not text, or none.
const Case kCases[] = {
    {"Empty", json::object(), "", "", "CR", false, false, false, SceneType::NONE},
    {"NotAnObject", json::array({1, 2}), "", "", "CR", false, false, false, SceneType::NONE},
    {"SpacesTrimmed", {{"sceneId", "  Home01 \t"}, {"playMode", 1}}, "Home01", "  Home01 \t", "CR", false, false, true,
     SceneType::NONE},
    {"PremadeSlot", {{"sceneId", "premade_rooms/Clinic"}, {"slotID", "premade_rooms/"}, {"createMode", "true"}},
     "premade_rooms/Clinic", "premade_rooms/Clinic", "PR", false, true, false, SceneType::NONE},
    {"OtherSlot", {{"slotID", "slot3/"}, {"onlyPlayScene", "TRUE"}, {"playMode", "false"}}, "", "", "CR", true, false,
     false, SceneType::NONE},
    {"SlotNotText", {{"slotID", 7}, {"createMode", false}}, "", "", "CR", false, false, false, SceneType::NONE},
    {"IdNotText", {{"sceneId", 12}, {"nextSceneType", "SCENE_SELECTION"}}, "", "", "CR", false, false, false,
     SceneType::SCENE_SELECTION},
    {"UnsafeId", {{"sceneId", "../outside"}, {"playMode", true}}, "", "../outside", "CR", false, false, true,
     SceneType::NONE},
};

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, RoomConfigRead, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace
