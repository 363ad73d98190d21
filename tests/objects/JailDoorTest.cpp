// A door raised by turning its wheel: anticlockwise lifts it to its top,
// clockwise lets it down, and at either end the wheel refuses the turn that
// would push the door further.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "RoomFixture.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "props/mechanics/IOJailDoor.h"
#include "props/mechanics/RotatingWheel.h"

using engine::Vector2;
using engine::Vector3;
using Game::IOJailDoor;
using Game::RotatingWheel;
using RD = Game::RotatingWheel::RotateDirection;

namespace {

class JailDoorTest : public RoomTest {
 protected:
  template <class T>
  T* Make(const std::string& name, Vector3 at, const std::function<void(T*)>& setup = {}) {
    engine::SceneObject* o = engine::SceneObject::Create(name, room->gameObject()->scene());
    o->transform()->SetParent(room->transform(), false);
    o->transform()->SetPosition(at);
    o->AddComponent<engine::BoxCollider2D>()->SetSize({1.6f, 1.6f});
    T* c = o->AddComponent<T>();
    if (setup) setup(c);
    c->SetISystem(room);
    return c;
  }
  // The finger goes `steps` times 10 degrees round the wheel's centre
  // (anticlockwise for a positive sense), from where it last stopped.
  void Turn(int sense, int steps) {
    const Vector2 c = Center(wheel);
    auto at = [&](float deg) {
      const float r = deg * engine::Mathf::Deg2Rad;
      return c + Vector2{std::cos(r), std::sin(r)} * 0.6f;
    };
    Down(0, at(fingerAngle));
    for (int i = 0; i < steps; ++i) {
      fingerAngle += 10.0f * sense;
      Move(0, at(fingerAngle));
    }
    Up(0, at(fingerAngle));
    Frames(60);
  }
  void SetUp() override {
    RoomTest::SetUp();
    wheel = Make<RotatingWheel>("Wheel", {-3, -4, 5});
    door = Make<IOJailDoor>("Door", {2, -6, 5}, [this](IOJailDoor* d) {
      d->rotatingWheel = wheel;
      d->upYPosition = -5;
    });
    wheel->OnRotateEvent.AddListener([this](int, float) { ++events; });
    Frames(2);
  }
  RotatingWheel* wheel = nullptr;
  IOJailDoor* door = nullptr;
  float fingerAngle = 0;
  int events = 0;
};

TEST_F(JailDoorTest, TheWheelRaisesTheDoorToItsTopAndLetsItBackDownToWhereItStarted) {
  ASSERT_EQ(wheel->canRotate, RD::AntiClockwise) << "closed, it can only be raised";
  const Vector3 wheelAt = wheel->transform()->position();
  // A clockwise turn of the closed door does nothing at all.
  const engine::Quaternion still = wheel->transform()->localRotation();
  Turn(-1, 6);
  EXPECT_EQ(events, 0);
  EXPECT_NEAR(std::fabs(engine::Quaternion::Dot(wheel->transform()->localRotation(), still)), 1.0f, 1e-6f);
  EXPECT_FLOAT_EQ(door->LocalPosition().y, -6.0f);

  // Well over a full lift anticlockwise: the door stops at its top and the
  // wheel then turns only clockwise.
  Turn(1, 60);
  EXPECT_GT(events, 0);
  EXPECT_FLOAT_EQ(door->newPosition.y, -5.0f);
  EXPECT_NEAR(door->LocalPosition().y, -5.0f, 1e-3f);
  EXPECT_EQ(wheel->canRotate, RD::Clockwise);
  EXPECT_LT((wheel->transform()->position() - wheelAt).magnitude(), 1e-4f) << "it turns in place";

  Turn(-1, 60);
  EXPECT_FLOAT_EQ(door->newPosition.y, -6.0f);
  EXPECT_NEAR(door->LocalPosition().y, -6.0f, 1e-3f);
  EXPECT_EQ(wheel->canRotate, RD::AntiClockwise);
  EXPECT_LT((wheel->transform()->position() - wheelAt).magnitude(), 1e-4f) << "it turns in place";
}

}  // namespace
