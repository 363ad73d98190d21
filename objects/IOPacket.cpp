/*
 * Opens a packet on a tap: its look is hidden, a puff plays, and after a short wait a coroutine
 * creates the food and destroys the packet. The coroutine's handle doubles as the guard that makes
 * further taps do nothing.
 */
#include "objects/IOPacket.h"

#include "foundation/sound/SoundManager.h"
#include "core/InteractiveSystem.h"
#include "core/MergerSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"

namespace Game::inline Objects {

bool IOPacket::OnTap(engine::Vector2, int) {
  // One opening per packet.
  if (opening_.IsRunning()) return true;
  engine::SpriteRenderer* look = packet ? packet.get() : spriteRenderer.get();
  if (look) look->SetEnabled(false);
  engine::Vector3 at = Position();
  at.z += 0.2f;
  Core::InteractiveSystem* room = ISystem();
  Core::MergerSystem::PlayPoof(room, room ? room->transform() : nullptr, at);
  opening_ = StartCoroutine(InstantiateFood());
  return true;
}

engine::Routine IOPacket::InstantiateFood() {
  if (!sound.empty())
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayOneShot(sound, 1.0f);
  // Nothing takes hold of an opening packet.
  ToggleAllColliders(false);
  co_await engine::Wait::Seconds(kOpenSeconds);
  Core::InteractiveSystem* room = ISystem();
  if (!packetFood.empty() && room) {
    // OnReleased lets the new food go as if a hand had dropped it. With no food set or no room,
    // this is skipped and the packet still disappears.
    if (Core::IObject* food = room->GenerateIObject({{"guid", packetFood}, {"pos", Position()}})) {
      food->SetISystem(room);
      food->OnReleased();
    }
  }
  // The packet leaves its holder for the room before it is destroyed.
  SetParent(nullptr, room ? room->transform() : nullptr);
  engine::Destroy(gameObject());
}

void IOPacket::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f("packetFood", packetFood);
  f.ref("packet", packet);
  f("sound", sound);
}

}  // namespace Game::Objects
