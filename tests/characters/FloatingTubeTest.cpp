// A swim ring put on an adult: its front half is drawn over the body and its
// back half behind it; taken off, it draws as one piece again.
#include <gtest/gtest.h>

#include "CharacterRoomFixture.h"
#include "characters/CharacterBehaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "characters/wearables/wear/IOFloatingTube.h"

namespace {

class FloatingTubeTest : public CharacterRoomTest {};

// Builds the ring by hand from a collider, a sorting group and two child renderers, then puts it
// on directly instead of dragging it.
TEST_F(FloatingTubeTest, AWornRingShowsItsFrontOverTheWearerAndItsBackBehind) {
  OpenRoom();
  Game::CharacterBehaviour* boy = PlaceBoy();
  ASSERT_NE(boy, nullptr);

  engine::SceneObject* node = engine::SceneObject::Create("Ring");
  node->transform()->SetParent(room->transform(), false);
  node->AddComponent<engine::BoxCollider2D>()->SetSize({1.2f, 0.5f});
  node->AddComponent<engine::SortingGroup>();
  auto half = [node](const char* name) {
    engine::SceneObject* part = engine::SceneObject::Create(name);
    part->transform()->SetParent(node->transform(), false);
    return part->AddComponent<engine::SpriteRenderer>();
  };
  engine::SpriteRenderer* front = half("Front");
  engine::SpriteRenderer* back = half("Back");
  auto* ring = node->AddComponent<Game::IOFloatingTube>();
  // The halves are handed over before the ring joins the room and gets its first frames, so it is
  // complete by the time it starts.
  ring->frontRenderer = front;
  ring->backRenderer = back;
  ring->SetISystem(room);
  Frames(2);
  ASSERT_EQ(ring->id, Core::ID::FLOATINGTUBE);

  ring->PlaceOnCharacter(boy, boy->transform());
  Seconds(1.0f);
  EXPECT_EQ(ring->Parent(), boy);
  // The body's parts have to fall between these two orders for the ring to look as if it went
  // round the wearer.
  EXPECT_EQ(front->sortingOrder(), 3);
  EXPECT_EQ(back->sortingOrder(), -20);
  // An enabled group would sort both halves as one piece, and their separate orders could not
  // reach round the body. Taking the ring off must switch it on again.
  EXPECT_FALSE(ring->sortingGroup->enabled());
  EXPECT_NEAR(ring->LocalPosition().x, 0.0f, 1e-3f);

  ring->OnRemovedFromCharacter();
  EXPECT_TRUE(ring->sortingGroup->enabled());
}

}  // namespace
