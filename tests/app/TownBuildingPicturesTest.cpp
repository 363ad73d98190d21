// Every building of the town map shows a picture of its own, drawn so that
// it says what is inside: no two share their drawing, not even recoloured,
// and the town's building table names the picture the map shows.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AppShellFixture.h"
#include "app/navigation/SceneSelectionItem.h"
#include "app/navigation/SelectionScenePlayBtn.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Paths.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "foundation/GameManager.h"

namespace {

// Where the drawing's lines and colour borders run: a pixel whose colour
// (over its coverage) differs clearly from its right or upper neighbour.
// A recoloured copy keeps every border where it was.
struct Outline {
  int w = 0, h = 0;
  std::vector<bool> edge;
};

Outline OutlineOf(const engine::Texture2D& tex) {
  Outline o{tex.width(), tex.height(), {}};
  const std::vector<engine::Color32> px = tex.GetPixels32();
  o.edge.assign(px.size(), false);
  auto at = [&](int x, int y) {
    const engine::Color32 c = px[static_cast<size_t>(y) * o.w + x];
    return std::array<int, 4>{c.r * c.a / 255, c.g * c.a / 255, c.b * c.a / 255, c.a};
  };
  auto differ = [](const std::array<int, 4>& a, const std::array<int, 4>& b) {
    for (int i = 0; i < 4; ++i)
      if (std::abs(a[i] - b[i]) > 48) return true;
    return false;
  };
  for (int y = 0; y + 1 < o.h; ++y)
    for (int x = 0; x + 1 < o.w; ++x)
      o.edge[static_cast<size_t>(y) * o.w + x] = differ(at(x, y), at(x + 1, y)) || differ(at(x, y), at(x, y + 1));
  return o;
}

// The share of the two outlines' border pixels that only one of them has:
// 0 for the same drawing, 1 for drawings of different sizes.
double Difference(const Outline& a, const Outline& b) {
  if (a.w != b.w || a.h != b.h) return 1.0;
  size_t either = 0, one = 0;
  for (size_t i = 0; i < a.edge.size(); ++i) {
    either += a.edge[i] || b.edge[i];
    one += a.edge[i] != b.edge[i];
  }
  return either ? static_cast<double>(one) / either : 0.0;
}

class TownBuildingPicturesTest : public AppShellTest {};

TEST_F(TownBuildingPicturesTest, EveryBuildingOnTheMapHasADrawingOfItsOwnThatTheTableNames) {
  BootToTownMap();
  auto* town = dynamic_cast<Game::SelectionScenePlayBtn*>(gm()->TownMap());
  ASSERT_NE(town, nullptr);

  std::ifstream in(engine::Paths::contentDir() + "/tables/app/TownSelector.json");
  const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
  std::map<std::string, std::string> tableSprite;
  for (const auto& b : table.value("buildingData", nlohmann::json::array()))
    tableSprite[b.value("sceneName", "")] = b.value("sprite", "");

  std::vector<std::pair<std::string, Outline>> drawn;
  for (auto& building : town->_selectionBuildings) {
    ASSERT_TRUE(building);
    const std::string scene = building->sceneName;
    if (!tableSprite.count(scene)) continue;  // a free slot for a building still to come
    auto* art = building->gameObject()->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(art && art->sprite() && art->sprite()->texture()) << scene;
    EXPECT_EQ(tableSprite[scene], art->sprite()->key()) << scene;
    drawn.emplace_back(scene, OutlineOf(*art->sprite()->texture()));
  }
  EXPECT_EQ(drawn.size(), tableSprite.size()) << "every building of the table stands on the map";
  for (size_t i = 0; i < drawn.size(); ++i)
    for (size_t j = i + 1; j < drawn.size(); ++j)
      EXPECT_GT(Difference(drawn[i].second, drawn[j].second), 0.15)
          << drawn[i].first << " and " << drawn[j].first << " are drawn alike";
}

}  // namespace
