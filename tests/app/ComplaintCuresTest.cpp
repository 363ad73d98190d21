// Every complaint the thought catalogue can show has its cure within reach
// in the hospital: in one of its floors or in a room their doors and lift
// lead to. Each room is opened as the child opens it and its live things are
// asked what they cure.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ShippedRoomFixture.h"
#include "characters/IMedicine.h"
#include "characters/Thought.h"
#include "characters/ThoughtBubbleScriptable.h"
#include "characters/wearables/wear/BandAid.h"
#include "characters/wearables/wear/IOPacifier.h"
#include "characters/wearables/wear/IOSalineBand.h"
#include "characters/wearables/wear/MaskWear.h"
#include "characters/wearables/wear/IOPlaster.h"
#include "characters/palette/Portal.h"
#include "hospital/CareHoverActions.h"
#include "hospital/CureHoverAction.h"
#include "hospital/IEEyeVisualTesting.h"
#include "hospital/IODentalMachineTool.h"
#include "hospital/IOHandle.h"
#include "hospital/IOMRIMachine.h"
#include "hospital/IORobotArm.h"
#include "hospital/IOShockPad.h"
#include "hospital/IOMachine.h"
#include "hospital/SyringeHoverAction.h"
#include "objects/IOBabyMilkBottle.h"
#include "objects/IOBottle.h"
#include "objects/IOGlass.h"
#include "objects/IOEatable.h"

using Game::Thought;

namespace {

// The hospital's rooms; the doors and the lift join them into one building.
const std::vector<std::string> kHospital = {"GroundFloor", "FirstFloor",  "SecondFloor", "ExamRoom",
                                            "LabRoom",     "CheckupRoom", "AmbulanceBay", "DeliveryRoom"};

class ComplaintCuresTest : public ShippedRoomTest {
 protected:
  template <class T>
  std::vector<T*> All() const {
    return Room()->GetComponentsInChildren<T>(true);
  }
  template <class T>
  bool Has() const {
    return !All<T>().empty();
  }
  // What the open room's things cure.
  std::set<Thought> CuresHere() const {
    std::set<Thought> cures;
    for (auto* m : All<Game::IMedicine>())
      if (!m->IsWeirdMedicine()) cures.insert(m->CuredThought());
    for (auto* m : All<Game::IOMachine>()) cures.insert(m->machineThought);
    for (auto* a : All<Game::CureHoverAction>()) cures.insert(a->thought);
    for (auto* mask : All<Game::MaskWear>())
      if (mask->IsOxygenMask()) cures.insert(Thought::OxygenMask);
    bool food = false;
    for (auto* e : All<Game::IOEatable>()) food = food || dynamic_cast<Game::IMedicine*>(e) == nullptr;
    const std::vector<std::pair<bool, std::vector<Thought>>> byKind = {
        {food, {Thought::Hungry}},
        {Has<Game::IOGlass>() || Has<Game::IOBottle>(), {Thought::Thirsty}},
        {Has<Game::IOMRIMachine>() || Has<Game::IORobotArm>(), {Thought::MriScan}},
        {Has<Game::IEEyeVisualTesting>(), {Thought::EyeTesting}},
        {Has<Game::DentalToolHoverAction>() || Has<Game::IODentalMachineTool>(), {Thought::DentalCheckup}},
        {Has<Game::EyeDropHoverAction>(), {Thought::EyeDrop}},
        {Has<Game::TeethRemoveHoverAction>(), {Thought::TeethRemoval}},
        {Has<Game::IOHandle>(), {Thought::Sonography}},
        {Has<Game::IOShockPad>(), {Thought::ShockPad}},
        {Has<Game::SyringeHoverAction>(), {Thought::IntestineSyringe, Thought::StomachSyringe}},
        {Has<Game::IOSalineBand>(), {Thought::Saline}},
        {Has<Game::IOPacifier>(), {Thought::Pacifier}},
        {Has<Game::IOBabyMilkBottle>(), {Thought::MilkBottle}},
        {Has<Game::BandAid>(), {Thought::BandAid1, Thought::BandAid2, Thought::BandAid3}},
        {Has<Game::IOPlaster>(),
         {Thought::LeftHandPlaster, Thought::RightHandPlaster, Thought::LeftLegPlaster, Thought::RightLegPlaster,
          Thought::FacePlaster}},
    };
    for (const auto& [present, thoughts] : byKind)
      if (present) cures.insert(thoughts.begin(), thoughts.end());
    return cures;
  }
  // The rooms the open room's doors lead to.
  std::set<std::string> DoorsHere() const {
    std::set<std::string> to;
    for (auto* p : All<Game::Portal>()) {
      if (!p->sceneName.empty()) to.insert(p->sceneName);
      // A lift's floors.
      to.insert(p->sceneList.begin(), p->sceneList.end());
    }
    return to;
  }
};

TEST_F(ComplaintCuresTest, EveryComplaintOfTheCatalogueIsCuredSomewhereInTheHospital) {
  const auto catalogue = Game::ThoughtBubbleScriptable::InUse();
  ASSERT_NE(catalogue, nullptr);
  ASSERT_FALSE(catalogue->thoughtBubbleData.empty());

  BootToTownMap();
  std::map<std::string, std::set<Thought>> cures;
  std::map<std::string, std::set<std::string>> doors;
  for (const std::string& room : kHospital) {
    OpenHospitalRoom(room);
    ASSERT_EQ(ActiveScene(), room);
    cures[room] = CuresHere();
    doors[room] = DoorsHere();
  }
  // The building: its floors are on the town map; from each the doors and
  // the lift lead on, one after another.
  std::set<std::string> reach;
  std::vector<std::string> todo{"GroundFloor", "FirstFloor", "SecondFloor"};
  while (!todo.empty()) {
    const std::string at = todo.back();
    todo.pop_back();
    if (!reach.insert(at).second) continue;
    for (const std::string& next : doors[at])
      if (cures.count(next)) todo.push_back(next);
  }
  EXPECT_EQ(reach.size(), kHospital.size()) << "every hospital room is reached through a door";
  std::set<Thought> within;
  for (const std::string& r : reach) within.insert(cures[r].begin(), cures[r].end());
  for (const Game::ThoughtBubble& entry : catalogue->thoughtBubbleData)
    EXPECT_TRUE(within.count(entry.thoughtType)) << Game::ToString(entry.thoughtType) << " has no cure in the hospital";
}

}  // namespace
