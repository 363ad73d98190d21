// The hover data table: only the first record of a tool kind is read, its
// targets keep their order, "none" effects are skipped, kinds are read by
// name, and both names of 508 read the same value.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "EngineTestFixture.h"
#include "foundation/data/HoverDataScriptable.h"
#include "core/CoreRegistration.h"
#include "core/ID.h"

namespace {

class HoverData : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Core::RegisterCoreComponents();
  }
};

TEST_F(HoverData, OnlyTheFirstRecordOfAToolKindCountsAndNoneEffectsAreSkipped) {
  Game::HoverDataScriptable table;
  table.FromJSON(nlohmann::json::parse(R"({"hoverData": [
      {"interacteeID": "Thermometer", "interactorHoverData": [
          {"id": "CharacterHair", "particleEffectPath": "none"},
          {"id": 500, "particleEffectPath": "prefabs/kitchen/PlateFoam.json"},
          {"id": "CharacterHair", "particleEffectPath": "prefabs/kitchen/PlateFoam.json"}]},
      {"interacteeID": "Thermometer", "interactorHoverData": [{"id": "CharacterMouth", "particleEffectPath": "none"}]},
      {"interacteeID": "NoSuchTool", "interactorHoverData": []},
      "not a record"]})"),
                 "test");
  EXPECT_EQ(table.GetInteractorsID(7039), (std::vector<int>{503, 500, 503}));
  EXPECT_TRUE(table.GetInteractorsID(7043).empty()) << "a tool without a record has no targets";
  const auto fx = table.GetInteractorVfxData(7039);
  EXPECT_EQ(fx.size(), 2u);
  EXPECT_EQ(fx.count(502), 0u) << "the later record is never read";
  ASSERT_EQ(fx.count(503), 1u) << "the first entry that is not none wins";
  EXPECT_EQ(Game::HoverDataScriptable::GetParticleEffect(""), nullptr);
}

TEST_F(HoverData, BothNamesOfFiveOhEightReadTheSameValue) {
  Core::ID::HoverID eye{}, lens{};
  ASSERT_TRUE(Core::TryParse("EyeWear", eye));
  ASSERT_TRUE(Core::TryParse("LensEyeWear", lens));
  EXPECT_EQ(static_cast<int>(eye), 508);
  EXPECT_EQ(eye, lens);
  EXPECT_STREQ(Core::ToString(Core::ID::HoverID::LensEyeWear), "EyeWear");
}

}  // namespace
