// Containers and baskets in the shipped rooms: what fits is taken into the
// slot at the size that fits, what is too large is left to the floor, and
// what was taken comes back with its scale after leaving the room and after
// a restart.
#include <gtest/gtest.h>

#include <string>

#include "ShippedRoomFixture.h"
#include "objects/IOContainer.h"

namespace {

struct FitCase {
  const char* scene;
  const char* holder;
  const char* object;
  float scale;  // 0: refused
};

std::ostream& operator<<(std::ostream& os, const FitCase& c) {
  return os << c.scene << " " << c.holder << " " << c.object << " " << c.scale;
}

class ContainerRoomTest : public ShippedRoomTest, public ::testing::WithParamInterface<FitCase> {
 protected:
  Game::IOContainer* Holder(const char* name) const {
    for (auto& [key, o] : Room()->iObjects)
      if (o->GetName() == name)
        if (auto* c = dynamic_cast<Game::IOContainer*>(o)) return c;
    return nullptr;
  }
  // Where `object` is now: held by `holder` at `scale`, or (scale 0) not held.
  void ExpectHeld(const FitCase& c, const char* when) {
    Game::IOContainer* holder = Holder(c.holder);
    Core::IObject* o = Named(c.object);
    ASSERT_NE(holder, nullptr) << when;
    ASSERT_NE(o, nullptr) << when;
    const bool held = o->transform()->parent() == holder->Slot();
    EXPECT_EQ(held, c.scale > 0) << when;
    EXPECT_NEAR(o->LocalScale().x, c.scale > 0 ? c.scale : 1.0f, 1e-3) << when;
    EXPECT_EQ(holder->child.size(), held ? 1u : 0u) << when;
  }
  // The holder's saved "children": the object's record with its scale.
  void ExpectSaved(const FitCase& c) {
    const nlohmann::json saved = SavedRoom(c.scene);
    const nlohmann::json* record = nullptr;
    for (auto& r : saved["items"])
      if (r["name"] == c.holder) record = &r;
    for (auto& [name, r] : saved["SceneItems"].items())
      if (name == c.holder) record = &r;
    ASSERT_NE(record, nullptr);
    ASSERT_TRUE(record->contains("children"));
    const nlohmann::json& children = (*record)["children"];
    if (c.scale <= 0) {
      EXPECT_TRUE(children.empty());
      return;
    }
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0]["name"], c.object);
    EXPECT_NEAR(children[0]["scale"][0].get<float>(), c.scale, 1e-3);
  }
};

TEST_P(ContainerRoomTest, TakesWhatFitsAtItsFittingSizeAndKeepsItAfterLeavingAndARestart) {
  const FitCase c = GetParam();
  BootToTownMap();
  Open(c.scene);
  ASSERT_NE(Holder(c.holder), nullptr);
  DragOnto(c.object, c.holder);
  ExpectHeld(c, "dropped");

  LeaveToTown();
  ExpectSaved(c);
  Open(c.scene);
  Frames(10);
  ExpectHeld(c, "reopened");

  LeaveToTown();
  Restart();
  Open(c.scene);
  Frames(10);
  ExpectHeld(c, "restarted");
  int copies = 0;
  for (auto& [key, o] : Room()->iObjects) copies += o->GetName() == c.object;
  EXPECT_EQ(copies, 1);
}

// Scales: 1 / (the larger of width and height over the holder's) - 0.125
// when the object is larger than the holder but within its 1.5 share.
INSTANTIATE_TEST_SUITE_P(
    HospitalRooms, ContainerRoomTest,
    ::testing::Values(FitCase{"Clinic", "SupplyBox", "Medicine", 0.85f / 1.2f - 0.125f},
                      FitCase{"Clinic", "SupplyBox", "Teddy", 0},
                      FitCase{"Clinic", "ToyBasket", "Teddy", 1.0f / 1.4f - 0.125f},
                      FitCase{"Clinic", "Cupboard", "Thermometer", 1.0f},
                      FitCase{"PetClinic", "SupplyBox", "RubberDuck", 0.85f / 1.0f - 0.125f},
                      FitCase{"PetClinic", "SupplyBox", "ToyTeddy", 0},
                      FitCase{"PetClinic", "ToyBasket", "ToyTeddy", 1.0f / 1.3f - 0.125f}));

TEST_F(ShippedRoomTest, AnObjectTakenOutOfABoxIsFullSizeAgainAndCarryingTheBoxCarriesWhatIsIn) {
  BootToTownMap();
  NoCharactersStanding();
  Open("Clinic");
  DragOnto("Medicine", "SupplyBox");
  Core::IObject* medicine = Named("Medicine");
  auto* box = dynamic_cast<Game::IOContainer*>(Named("SupplyBox"));
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(medicine->transform()->parent(), box->Slot());

  // The box goes with what is in it, taken by its edge beside the medicine.
  float x = 0, y = 0;
  ASSERT_TRUE(engine::ScriptRunner::ScreenPointOf("SupplyBox", x, y));
  const float pixelsPerUnit = engine::Screen::height() / (2 * Room()->Camera()->orthographicSize());
  x += 0.45f * pixelsPerUnit;
  const engine::Vector3 before = medicine->Position() - box->Position();
  const engine::Vector3 boxBefore = box->Position();
  nlohmann::json steps = nlohmann::json::array({{{"down", {x, y}}, {"id", 0}}});
  for (int i = 1; i <= 10; ++i) steps.push_back({{"move", {x - 20 * i, y}}, {"id", 0}});
  steps.push_back({{"frames", 60}});
  steps.push_back({{"up", {x - 200, y}}, {"id", 0}});
  steps.push_back({{"frames", 90}});
  Run(steps);
  EXPECT_LT(box->Position().x, boxBefore.x - 1.0f);
  EXPECT_EQ(medicine->transform()->parent(), box->Slot());
  ExpectNear(medicine->Position() - box->Position(), before);

  // A touch on the medicine takes the medicine, not the box.
  DragOnto("Medicine", "Teddy");
  EXPECT_NE(medicine->transform()->parent(), box->Slot());
  EXPECT_TRUE(box->child.empty());
  EXPECT_NEAR(medicine->LocalScale().x, 1.0f, 1e-3);
}

}  // namespace
