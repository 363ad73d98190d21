// The sickness model on the shipped Clinic's characters: cures that name only the authored sickness with one wait after
// them, the funny medicines' timed effects, contagion at arm's length, and
// the sickness beside each character in the headless dump.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "AppShellFixture.h"
#include "CharacterRoomFixture.h"
#include "characters/CharacterBehaviour.h"
#include "characters/ThoughtBehaviour.h"
#include "core/ID.h"
#include "core/IEntity.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "hospital/CharacterWeirdBehaviour.h"
#include "hospital/IOMedicine.h"

namespace {

using Game::CharacterBehaviour;
using Game::CharacterWeirdBehaviour;
using Game::Medicine;

// Each test boots to the town map, opens the Clinic and works on the boy's
// CharacterWeirdBehaviour, calling its methods directly and then letting game time run through
// Seconds or RunUntil. The girl is the second character wherever sickness has to pass from one to
// another. Contagion repeats one such test over a table of distances, while the dump test reads
// the same state back from a JSON file instead of from the objects.
class Sickness : public AppShellTest {
 protected:
  void SetUp() override {
    AppShellTest::SetUp();
    BootToTownMap();
    OpenHospitalRoom("Clinic");
    // A fatal assertion in the steps above only returns from the function it stands in, so a
    // failed boot is caught here before characters are looked up.
    if (HasFatalFailure()) return;
    boy = dynamic_cast<CharacterBehaviour*>(Placed(kBoy));
    girl = dynamic_cast<CharacterBehaviour*>(Placed(kGirl));
    ASSERT_NE(boy, nullptr);
    ASSERT_NE(girl, nullptr);
    model = boy->GetComponent<CharacterWeirdBehaviour>();
    ASSERT_NE(model, nullptr);
  }
  // A medicine of that kind, as the child would drop on the mouth.
  Game::IOMedicine* MakeMedicine(Medicine type) {
    engine::SceneObject* o = engine::SceneObject::Create("TestMedicine");
    auto* m = o->AddComponent<Game::IOMedicine>();
    m->medicineType = type;
    m->isWeirdMedicine = true;
    m->eatableColor = engine::Color::red();
    return m;
  }
  static CharacterWeirdBehaviour* Model(CharacterBehaviour* c) { return c->GetComponent<CharacterWeirdBehaviour>(); }
  CharacterBehaviour* boy = nullptr;
  CharacterBehaviour* girl = nullptr;
  CharacterWeirdBehaviour* model = nullptr;
};

TEST_F(Sickness, OnlyTheAuthoredSicknessCuresAndCuringTwiceLeavesOneWait) {
  model->ApplySickness(Medicine::SickCold);
  ASSERT_TRUE(model->IsSick());
  // Compares with the field to be sure of a mismatch: if the current sickness is SickCold the cure
  // is SickCough, otherwise it is SickCold.
  model->CureSickness(Medicine::SickCold == model->_currentSickness ? Medicine::SickCough : Medicine::SickCold);
  EXPECT_TRUE(model->IsSick()) << "a cure for another sickness changes nothing";
  EXPECT_FALSE(model->IsWaitingForSickness());

  // Set before the cure, which starts its wait from this field; otherwise the test would have to
  // run for at least a minute.
  model->_nextSicknessInterval = 5;
  model->CureSickness(model->_currentSickness);
  EXPECT_FALSE(model->IsSick());
  Seconds(3);
  model->_nextSicknessInterval = 5;
  model->CureSickness(model->_currentSickness);
  // The first wait would have ended at 5 s; only the second one runs.
  Seconds(3);
  EXPECT_FALSE(model->IsSick()) << "the dropped wait made it sick too early";
  // Now 8.5 s after the first cure and 5.5 s after the second, whose 5 s wait ended at 8 s.
  Seconds(2.5);
  EXPECT_TRUE(model->IsSick());
  EXPECT_FALSE(model->IsWaitingForSickness());
  // Falling sick again has replaced the 5 written above with a newly drawn interval.
  EXPECT_GE(model->_nextSicknessInterval, 60);
  EXPECT_LT(model->_nextSicknessInterval, 300);
}

TEST_F(Sickness, SmallThenLargeWithinTenSecondsComesBackTenSecondsAfterTheSecond) {
  model->ApplyWeirdBehaviour(MakeMedicine(Medicine::SmallHeight));
  Seconds(1.1);
  EXPECT_NEAR(boy->transform()->localScale().x, 0.5f, 1e-3f);
  Seconds(4);
  model->ApplyWeirdBehaviour(MakeMedicine(Medicine::LargeHeight));
  Seconds(1.1);
  EXPECT_NEAR(boy->transform()->localScale().y, 1.5f, 1e-3f);
  Seconds(7);  // 13 s after the first: its return would have run by now
  EXPECT_NEAR(boy->transform()->localScale().y, 1.5f, 1e-3f);
  // The second medicine came at 5.1 s and this ends at 17.4 s, so its ten seconds are over and 2.3
  // s were left for growing back.
  Seconds(4.2);
  EXPECT_NEAR(boy->transform()->localScale().x, 1.0f, 1e-3f);
  EXPECT_NEAR(boy->transform()->localScale().y, 1.0f, 1e-3f);
}

TEST_F(Sickness, SeeThroughKeepsTheEyesAndComesBack) {
  model->ApplyWeirdBehaviour(MakeMedicine(Medicine::TransparentEntire));
  Seconds(1.1);
  auto& eyes = boy->skinData.eyeHandler.renderers;
  // Without any eye renderers the loop below would pass without checking a thing.
  ASSERT_FALSE(eyes.empty());
  for (auto& e : eyes) EXPECT_FLOAT_EQ(e->color().a, 1.0f);
  int faded = 0;
  for (auto* r : boy->GetComponentsInChildren<engine::SpriteRenderer>(true)) faded += r->color().a < 0.01f;
  EXPECT_GT(faded, 5);
  Seconds(6.2);
  for (auto* r : boy->GetComponentsInChildren<engine::SpriteRenderer>(true)) EXPECT_NEAR(r->color().a, 1.0f, 1e-3f);
}

TEST_F(Sickness, EveryMedicineRaisesItsEventAndWellAgainStartsNoWait) {
  int told = 0;
  model->OnMedicineConsumed.AddListener([&](Game::IOMedicine*) { ++told; });
  const Medicine all[] = {Medicine::None, Medicine::AllNormal, Medicine::IncreaseHealth, Medicine::Headache,
                          Medicine::RandomBodyColor, Medicine::FloatInAir};
  for (Medicine m : all) model->ApplyWeirdBehaviour(MakeMedicine(m));
  model->ApplyWeirdBehaviour(static_cast<Game::IOMedicine*>(nullptr));
  // Six kinds from the array and the null medicine make seven; neither None nor null skips the
  // event.
  EXPECT_EQ(told, 7);
  model->ApplySickness(Medicine::SickCough);
  model->ApplyWeirdBehaviour(MakeMedicine(Medicine::AllNormal));
  EXPECT_FALSE(model->IsSick());
  EXPECT_FALSE(model->IsWaitingForSickness()) << "only a cure starts the wait";
}

// The girl's offset from the boy, and whether his sickness should reach her.
struct Gap {
  float dx, dy;
  bool catches;
};
class Contagion : public Sickness, public ::testing::WithParamInterface<Gap> {};

TEST_P(Contagion, ASickCharacterPassesItOnOnlyWithinReach) {
  const Gap g = GetParam();
  // Whole numbers, so the bounds compare exactly.
  boy->SetPosition({0, -8, boy->Position().z});
  const engine::Vector3 p = boy->Position();
  girl->SetPosition({p.x + g.dx, p.y + g.dy, girl->Position().z});
  // Handing a thought its own kind finishes it, so the girl starts with no earlier thought left
  // over.
  if (girl->thought->IsThoughtPresent()) girl->thought->CheckThought(girl->thought->CurrentThought());
  Model(girl)->SetSickness(false);
  model->ApplySickness(Medicine::SickCold);
  // Called directly, without waiting for an animation event; the result can be read at once.
  model->DetectNearbyCharacters();
  EXPECT_EQ(Model(girl)->IsSick(), g.catches);
}

// The reach is a box with its edges included, 2.5 sideways and 3 up or down: the corner (-2.5, 3)
// catches at a distance of about 3.9, while 3.1 straight up does not.
INSTANTIATE_TEST_SUITE_P(Gaps, Contagion,
                         ::testing::Values(Gap{2.5f, 0, true}, Gap{-2.5f, 3.0f, true}, Gap{2.6f, 0, false},
                                           Gap{0, 3.1f, false}, Gap{1, -1, true}));

TEST_F(Sickness, TheDumpShowsEachCharactersSicknessAndBaseLayer) {
  model->ApplySickness(Medicine::SickWeakness);
  Seconds(0.5);
  const std::string file = ::testing::TempDir() + "sickness_dump.json";
  Run({{{"dump", file}}});
  std::ifstream in(file);
  const nlohmann::json d = nlohmann::json::parse(in);
  bool found = false;
  // A std::function, because the lambda has to call itself for the children. A failed ASSERT
  // inside leaves only the current object's visit.
  std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& o) {
    if (o.contains("sickness") && o["sickness"]["isSick"].get<bool>()) {
      found = true;
      EXPECT_EQ(o["sickness"]["animation"], "SickWeakness");
      ASSERT_TRUE(o.contains("record"));
      EXPECT_EQ(o["record"].value("guid", ""), kBoy);
      ASSERT_TRUE(o.contains("animatorBase"));
      // Half a second in, the animator may still be blending, so the state it is heading for
      // counts as well.
      const bool there = o["animatorBase"]["state"] == "SickWeakness" || o["animatorBase"].value("next", "") == "SickWeakness";
      EXPECT_TRUE(there) << o["animatorBase"].dump();
    }
    if (o.contains("children"))
      for (const auto& c : o["children"]) walk(c);
  };
  for (const auto& o : d["objects"]) walk(o);
  EXPECT_TRUE(found);
}

TEST_F(Sickness, ASickCharacterShowsTheSickFaceAndPassesItOnThroughItsAnimation) {
  boy->SetPosition({-2, -8, boy->Position().z});
  girl->SetPosition({-0.5f, -8, girl->Position().z});
  if (girl->thought->IsThoughtPresent()) girl->thought->CheckThought(girl->thought->CurrentThought());
  ASSERT_FALSE(Model(girl)->IsSick());
  model->ApplySickness(Medicine::SickCough);
  Seconds(1.2);
  EXPECT_FLOAT_EQ(model->faceExpressionsLayerWeight, 1.0f);
  EXPECT_GE(boy->CharacterAnimator()->GetLayerWeight(CharacterWeirdBehaviour::kFaceLayer), 1.0f);
  // The coughing clip's event looks for characters within reach.
  ASSERT_TRUE(RunUntil([&] { return Model(girl)->IsSick(); }, 5));
}

TEST_F(Sickness, AfterACureTheNextSicknessComesOneToFiveMinutesLater) {
  model->ApplySickness(Medicine::SickCough);
  // Read before the cure, since this is the wait the cure will start.
  const int wait = model->_nextSicknessInterval;
  EXPECT_GE(wait, 60);
  EXPECT_LT(wait, 300);
  model->CureSickness(model->_currentSickness);
  // Minutes of play, run ten times as fast so that a slow (sanitized) build
  // gets through them: each frame then takes a sixth of a second.
  struct FastTime {
    FastTime() { engine::Time::SetTimeScale(10); }
    // The time scale is global, so the destructor restores it even when an assertion leaves the
    // test early.
    ~FastTime() { engine::Time::SetTimeScale(1); }
  } fast;
  const double start = engine::Time::time();
  ASSERT_TRUE(RunUntil([&] { return model->IsSick(); }, 310));
  // The wait can end up to one frame late, about 0.17 s at this speed, which the tolerance just
  // covers.
  EXPECT_NEAR(engine::Time::time() - start, wait, 0.2);
}

}  // namespace
