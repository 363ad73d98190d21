// Holders whose parts are fixed (a carrier's seat, an animal's bowl, a
// group's pieces) save one element per part, null where a part writes
// nothing, and read each element back into the part at its index: a silent
// part in the middle never shifts the parts after it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RoomFixture.h"
#include "core/samples/SampleReceiver.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "objects/AnimalObject.h"
#include "objects/IOLightTap.h"
#include "objects/IOSimpleAdvanced.h"
#include "objects/IOWrapper.h"

namespace {

using Parts = std::vector<engine::Ref<Core::IEntity>>;

struct HolderCase {
  const char* name;
  // Adds the holder kind to `o` and returns its list of parts.
  std::function<Parts*(engine::SceneObject* o)> make;
};

std::ostream& operator<<(std::ostream& os, const HolderCase& c) { return os << c.name; }

class PartRecords : public RoomTest, public ::testing::WithParamInterface<HolderCase> {
 protected:
  engine::SceneObject* Object(const std::string& name, engine::Transform* parent, engine::Vector3 at) {
    engine::SceneObject* o = engine::SceneObject::Create(name, room->gameObject()->scene());
    o->transform()->SetParent(parent, false);
    o->transform()->SetLocalPosition(at);
    o->AddComponent<engine::BoxCollider2D>()->SetSize({0.8f, 0.8f});
    return o;
  }
};

TEST_P(PartRecords, ASilentPartKeepsItsPlaceAndTheOthersReadTheirOwnRecords) {
  engine::SceneObject* holderObject = Object("Holder", room->transform(), {0, -6, 5});
  // Parts come before the holder kind: a group takes its parts when it starts.
  std::vector<Game::IOLightTap*> lamps;
  std::vector<engine::SceneObject*> partObjects;
  for (int i = 0; i < 3; ++i) {
    engine::SceneObject* p = Object("Part" + std::to_string(i), holderObject->transform(), {i - 1.0f, 0, -0.5f});
    partObjects.push_back(p);
    if (i == 1) {
      p->AddComponent<Core::SampleReceiver>();
    } else {
      auto* lamp = p->AddComponent<Game::IOLightTap>();
      lamp->isStatic = true;
      lamps.push_back(lamp);
    }
  }
  Parts* parts = GetParam().make(holderObject);
  auto* holder = holderObject->GetComponent<Core::IObject>();
  holder->prefabGuid = "holder-under-test";
  if (parts->empty())
    for (engine::SceneObject* p : partObjects) parts->emplace_back(p->GetComponent<Core::IEntity>());
  holder->SetISystem(room);
  Frames(2);
  ASSERT_EQ(parts->size(), 3u);

  lamps[0]->SetLightOn();
  lamps[1]->currentState = Game::IOLightTap::kOff;
  const nlohmann::json record = holder->ToJSON(nullptr);
  ASSERT_TRUE(record.contains("children")) << record.dump();
  const nlohmann::json& children = record["children"];
  ASSERT_EQ(children.size(), 3u) << children.dump();
  EXPECT_EQ(children[0]["state"], "1");
  EXPECT_TRUE(children[1].is_null());
  EXPECT_EQ(children[2]["state"], "0");

  // The other way round, then back from the record.
  lamps[0]->currentState = Game::IOLightTap::kOff;
  lamps[1]->currentState = Game::IOLightTap::kOn;
  holder->FromJSON(record);
  EXPECT_EQ(lamps[0]->currentState, Game::IOLightTap::kOn);
  EXPECT_EQ(lamps[1]->currentState, Game::IOLightTap::kOff);

  // A short or malformed list is read as far as it goes.
  nlohmann::json shortRecord = record;
  shortRecord["children"] = nlohmann::json::array({record["children"][0]});
  lamps[0]->currentState = Game::IOLightTap::kOff;
  holder->FromJSON(shortRecord);
  EXPECT_EQ(lamps[0]->currentState, Game::IOLightTap::kOn);
  shortRecord["children"] = "not a list";
  holder->FromJSON(shortRecord);
  EXPECT_EQ(lamps[0]->currentState, Game::IOLightTap::kOn);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PartRecords,
    ::testing::Values(HolderCase{"Group", [](engine::SceneObject* o) { return &o->AddComponent<Game::IOWrapper>()->entities; }},
                      HolderCase{"Carrier",
                                 [](engine::SceneObject* o) {
                                   return &o->AddComponent<Game::IOSimpleAdvanced>()->iEntityChildren;
                                 }},
                      HolderCase{"Animal",
                                 [](engine::SceneObject* o) { return &o->AddComponent<Game::AnimalObject>()->childObjects; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
