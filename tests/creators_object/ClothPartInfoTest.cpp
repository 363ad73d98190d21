// What a garment's parts work out alone: picture paths, render sizes and
// the gradient that runs down a two-piece limb.
#include <gtest/gtest.h>

#include "creators/object/ClothPartInfo.h"

namespace {

using Game::ClothPartInfo;
using Game::ItemCategoryType;

// A design's pictures sit in a folder named after the last segment of its path, one file per part,
// so Lower.png of Shirt_0 and of Shirt_1 stay apart.
TEST(ClothPartInfoTest, PicturesAreStoredPerGarmentAndPart) {
  EXPECT_EQ(ClothPartInfo::SlotId("ObjectCreator/Shirt/Shirt_0"), "Shirt_0");
  EXPECT_EQ(ClothPartInfo::ImagePath("Shirt_0", "Lower"), "ObjectCreator/Shirt/Sprites/Shirt_0/Lower.png");
  EXPECT_EQ(ClothPartInfo::kPartKeys.front(), std::string("Shirt"));
  EXPECT_EQ(ClothPartInfo::kPartKeys.back(), std::string("Folded"));
  // Both sides double for the render target, 256 x 512 giving 512 x 1024, while the orthographic
  // size 2.56 equals the input height 512 / 200.
  const auto t = ClothPartInfo::RenderTargetFor(256, 512);
  EXPECT_EQ(t.width, 512);
  EXPECT_EQ(t.height, 1024);
  EXPECT_FLOAT_EQ(t.orthographicSize, 2.56f);
}

// Pieces 1 wide and 2 tall around centred pivots.
TEST(ClothPartInfoTest, OneGradientRunsDownBothPiecesOfALimb) {
  const engine::Bounds piece({0, 0, 0}, {1, 2, 0});
  struct Case {
    bool upper, lower;
    ItemCategoryType category;
    float c, d;
  };
  // With both pieces of a shirt sleeve the offset is (1 - 1.594) / 2 = -0.297 and the spacing (0.5
  // + 1.594) / 3 = 0.698. A single piece changes the result, and no piece at all gives zeros.
  const Case cases[] = {
      {true, true, ItemCategoryType::ShirtSleeve, -0.297f, 0.698f},
      {true, true, ItemCategoryType::PantSleeve, (1 - 2.068f) / 2, (0.5f + 2.068f) / 3},
      {true, false, ItemCategoryType::ShirtSleeve, 0, (0.5f + 1) / 3},
      {false, true, ItemCategoryType::ShirtSleeve, -1.594f / 2, (0.5f + 1.594f) / 3},
      {false, false, ItemCategoryType::ShirtSleeve, 0, 0},
      {true, true, ItemCategoryType::Shirt, (1 - 1.75f) / 2, (0.5f + 1.75f) / 3},
  };
  for (const Case& c : cases) {
    const auto g = ClothPartInfo::CalculateColorInfo(c.upper ? std::optional(piece) : std::nullopt,
                                                     c.lower ? std::optional(piece) : std::nullopt, c.category);
    SCOPED_TRACE(testing::Message() << c.upper << c.lower << static_cast<int>(c.category));
    EXPECT_NEAR(g.upperOffset, c.c, 1e-4);
    // The lower piece's offset is the upper's moved by the limb's drop, which lets one gradient
    // carry on across the joint. With no pieces the drop alone remains.
    EXPECT_NEAR(g.lowerOffset, ClothPartInfo::LimbDrop(c.category) + c.c, 1e-4);
    EXPECT_NEAR(g.spacing, c.d, 1e-4);
    EXPECT_NEAR(g.spread, c.d, 1e-4);
  }
}

}  // namespace

#include "creators/object/ClothRecord.h"

namespace {

// Keys keep the order they were first set; a drape clears the lower body
// and legs to "none" but keeps their keys.
TEST(ClothRecordTest, PartsKeepTheirKeysAndClearedOnesReadNone) {
  Game::ClothRecord r("ObjectCreator/Shirt/Shirt_0");
  r.SetPart("Shirt");
  r.SetPart("Lower");
  r.SetPart("RULeg");
  // RULeg already has a key and keeps its third place. LULeg, LLLeg and RLLeg were not set before,
  // so the drape adds their keys behind it, reading "none" from the start.
  r.ApplyDrape();
  r.SetPart("Drape");
  // Setting Shirt a second time must leave it first, not move it behind Drape.
  r.SetPart("Shirt");
  const auto j = r.ToJson("designer", "wear");
  std::vector<std::string> keys;
  for (const auto& [k, v] : j.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"Shirt", "Lower", "RULeg", "LULeg", "LLLeg", "RLLeg", "Drape",
                                            "MannequinGuid", "PrefabGuid"}));
  EXPECT_EQ(j["Shirt"], "ObjectCreator/Shirt/Sprites/Shirt_0/Shirt.png");
  EXPECT_EQ(j["Drape"], "ObjectCreator/Shirt/Sprites/Shirt_0/Drape.png");
  for (const char* cleared : {"Lower", "RULeg", "LULeg", "LLLeg", "RLLeg"}) EXPECT_EQ(j[cleared], "none") << cleared;
  EXPECT_EQ(j["MannequinGuid"], "designer");
  EXPECT_EQ(j["PrefabGuid"], "wear");
}

}  // namespace
