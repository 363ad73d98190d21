// What a hat's shape and record work out alone.
#include <gtest/gtest.h>

#include "creators/object/HatDesign.h"

namespace {

using Game::HatDesign;

TEST(HatDesignTest, AShapeGivesTheColliderAndGradientOfItsBounds) {
  // The second argument is half the shape's size, so the collider doubles it: 1.2 x 0.9 becomes
  // 2.4 x 1.8, and the centre is passed on as the offset.
  const auto c = HatDesign::ColliderFor({0, 0.4f}, {1.2f, 0.9f});
  EXPECT_FLOAT_EQ(c.offset.x, 0);
  EXPECT_FLOAT_EQ(c.offset.y, 0.4f);
  EXPECT_FLOAT_EQ(c.size.x, 2.4f);
  EXPECT_FLOAT_EQ(c.size.y, 1.8f);
  // Here the offset 0.2 is half the centre's height 0.4, and the spacing 0.3 a third of the
  // half-height 0.9.
  const auto g = HatDesign::GradientFor({0, 0.4f}, {1.2f, 0.9f});
  EXPECT_FLOAT_EQ(g.offset, 0.2f);
  EXPECT_FLOAT_EQ(g.spacing, 0.3f);
  EXPECT_FLOAT_EQ(g.spread, 0.36f);
  EXPECT_EQ(HatDesign::SpritePath("ObjectCreator/Hat/Hat_3"), "ObjectCreator/Hat/Sprites/Hat_3.png");
}

TEST(HatDesignTest, MaterialDataKeepsItsOrderAndWritesUnsetTexturesAsNull) {
  HatDesign::Material m;
  m.gradient = {0.2f, 0.3f, 0.36f};
  m.top = {1, 0, 0, 1};
  m.mainTex = "shape";
  m.borderTex = "border";
  m.uvTex = "uv";
  const auto j = HatDesign::MaterialData(m);
  std::vector<std::string> keys;
  for (const auto& [k, v] : j.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"Offset", "Spacing", "Spread", "TopColor", "MidColor", "BottomColor",
                                            "MainTex", "BorderTex", "baseTex", "uvTex"}));
  // An unset texture keeps its key with null, so the record has the same ten keys whichever
  // textures are set.
  EXPECT_TRUE(j["baseTex"].is_null());
  EXPECT_EQ(j["TopColor"], nlohmann::ordered_json::array({1.0f, 0.0f, 0.0f, 1.0f}));

  // Parsing into a plain json sorts the keys by name, so reading back must find values by key and
  // not by position.
  const auto back = HatDesign::ReadMaterialData(nlohmann::json::parse(j.dump()));
  EXPECT_FLOAT_EQ(back.gradient.spread, 0.36f);
  EXPECT_EQ(back.top.g, 0);
  EXPECT_EQ(back.mainTex, "shape");
  EXPECT_FALSE(back.baseTex.has_value());
}

// A record from disk is outside input: wrong shapes keep the defaults.
TEST(HatDesignTest, BrokenRecordValuesAreIgnored) {
  // A colour with two numbers is refused whole, so green stays at its default 1 instead of taking
  // the 2. A colour with four numbers is accepted and each one clamped: 5 becomes 1 and -1 becomes
  // 0.
  const auto m = HatDesign::ReadMaterialData(
      {{"Offset", "x"}, {"TopColor", {1, 2}}, {"MidColor", {5, -1, 0.5, 1}}, {"MainTex", 7}});
  EXPECT_FLOAT_EQ(m.gradient.offset, 0);
  EXPECT_EQ(m.top.g, 1);
  EXPECT_EQ(m.mid.r, 1);  // clamped
  EXPECT_EQ(m.mid.g, 0);
  EXPECT_FALSE(m.mainTex.has_value());
  EXPECT_FALSE(HatDesign::ReadColliderData({{"Offset", {0, 0}}}).has_value());
  // A negative width refuses the whole collider, just as a missing size does.
  EXPECT_FALSE(HatDesign::ReadColliderData({{"Offset", {0, 0}}, {"Size", {-1, 1}}}).has_value());
  const auto c = HatDesign::ReadColliderData(HatDesign::ColliderData(HatDesign::ColliderFor({0, 0.4f}, {1.2f, 0.9f})));
  ASSERT_TRUE(c.has_value());
  EXPECT_FLOAT_EQ(c->size.x, 2.4f);
}

}  // namespace
