// The headless dump places UI objects on the screen in pixels, as it does
// world objects, whatever the screen size.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "AppShellFixture.h"
#include "engine/app/ScriptRunner.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace {

const nlohmann::json* Find(const nlohmann::json& objects, const std::string& name) {
  for (const auto& o : objects) {
    if (o["name"] == name) return &o;
    if (const nlohmann::json* f = Find(o["children"], name)) return f;
  }
  return nullptr;
}

struct Size {
  int w, h;
};

class DumpTest : public AppShellTest, public testing::WithParamInterface<Size> {};

TEST_P(DumpTest, ScreenPointsAreScreenPixels) {
  engine::Screen::SetSize(GetParam().w, GetParam().h);
  BootToTownMap();
  PressPlay();
  Seconds(2);
  const nlohmann::json dump = engine::ScriptRunner::Dump();
  const float w = static_cast<float>(GetParam().w), h = static_cast<float>(GetParam().h);
  // The persistent canvas matches 1280x720 half by width, half by height.
  const float scale = std::sqrt(w / 1280 * (h / 720));

  // The back button: 100 canvas units in from the top-left corner, 140 wide.
  const nlohmann::json* back = Find(dump["objects"], "BackButton");
  ASSERT_NE(back, nullptr);
  EXPECT_NEAR((*back)["screen"][0].get<float>(), 100 * scale, 0.5f);
  EXPECT_NEAR((*back)["screen"][1].get<float>(), h - 100 * scale, 0.5f);
  EXPECT_NEAR((*back)["screenRect"][2].get<float>(), 140 * scale, 0.5f);
  EXPECT_NEAR((*back)["screenRect"][3].get<float>(), 140 * scale, 0.5f);

  // A world object, for comparison: through the camera, as before.
  const nlohmann::json* clinic = Find(dump["objects"], "Clinic");
  ASSERT_NE(clinic, nullptr);
  const auto& p = (*clinic)["position"];
  const engine::Vector3 s =
      engine::Camera::main()->WorldToScreenPoint({p[0].get<float>(), p[1].get<float>(), p[2].get<float>()});
  EXPECT_NEAR((*clinic)["screen"][0].get<float>(), s.x, 0.5f);
  EXPECT_NEAR((*clinic)["screen"][1].get<float>(), s.y, 0.5f);
  EXPECT_FALSE(clinic->contains("screenRect"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, DumpTest, testing::Values(Size{640, 360}, Size{1024, 768}));

}  // namespace
