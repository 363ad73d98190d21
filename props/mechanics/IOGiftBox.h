#pragma once
// A wrapped gift box: tapped, it shakes, grows and opens into a random gift
// of its list, or into the item the packing table wrapped in it (a photo
// comes back with its picture). A box on the packing table or in a hand
// stays shut. A box with nothing loadable inside opens into a funny effect.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/routine/Routine.h"
#include "objects/IOSimple.h"

namespace engine {
class Prefab;
class SpriteRenderer;
}  // namespace engine

namespace Game::inline Props {

class IOGiftBox : public IOSimple {
  ENGINE_COMPONENT(IOGiftBox)
 public:
  // Seconds from the tap to the opening.
  static constexpr float kOpenDelay = 1.0f;

  // --- authored ---
  // The wrapping, hidden as the box opens; may be absent.
  engine::Ref<engine::SpriteRenderer> packet;
  std::shared_ptr<engine::Prefab> vfxPoof;
  std::shared_ptr<engine::Prefab> funnyEffect;
  // Asset GUIDs of the gifts it may hold; may be empty.
  std::vector<std::string> giftGuids;
  std::string sfxGitOpen = "sfx_gift open";
  std::string sfxFunny = "sfx_gift mocking";

  // --- state ---
  // The item wrapped in it, kept apart from the authored gifts so that a box
  // whose template lists gifts still opens into what was packed.
  std::string packedGuid;
  // The packed item's own record, or null.
  nlohmann::json giftItemNode;
  engine::RoutineHandle openCoroutine;

  bool IsOpening() const { return openCoroutine.IsRunning(); }
  // What the box opens into: the packed item, else one authored gift at
  // random, else "" (with a log line).
  std::string ChooseGift() const;
  // Wraps the item of asset `giftGuid` in the box.
  void PackGift(const std::string& giftGuid);
  // Keeps `item`'s record, so it comes out as it went in.
  void SetItemNode(Core::IObject* item);

  void Init() override;
  // Starts the opening; false on a packing table or in a hand.
  bool OnTap(engine::Vector2 worldPos, int pointerId) override;
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine Open();
  Core::IObject* MakeGift(const std::string& guid);
};

}  // namespace Game::Props