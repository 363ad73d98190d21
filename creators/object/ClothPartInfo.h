#pragma once
// The parts of a designed garment and what is worked out from them alone:
// the part keys in image order, where each part's picture is stored, the
// size a part is rendered at, and the gradient geometry that makes one
// gradient run down a two-piece limb.
#include <array>
#include <optional>
#include <string>

#include "creators/character/IMannequin.h"
#include "creators/character/ItemCategory.h"
#include "engine/core/Math.h"

namespace Game::inline Creators {

// Which arm the sleeve choices and sleeve colours go to: the mannequins'
// SleeveWing (Both, Left, Right).

struct ClothPartInfo {
  // The record keys of the twelve parts, in the order their pictures are
  // rendered.
  static constexpr std::array<const char*, 12> kPartKeys = {
      "Shirt", "RUHand", "RLHand", "LUHand", "LLHand", "Drape", "Lower", "LULeg", "LLLeg", "RULeg", "RLLeg", "Folded"};

  std::string partName;

  // "ObjectCreator/Shirt/Sprites/".
  static std::string SavePath();
  // The text after the GUID's last "/" ("ObjectCreator/Shirt/Shirt_0" gives
  // "Shirt_0"): the folder of the garment's pictures.
  static std::string SlotId(const std::string& customisedGuid);
  // SavePath + slot + "/" + key + ".png".
  static std::string ImagePath(const std::string& slotId, const std::string& key);

  // A part is rendered at twice its sprite's texture size; the camera's
  // orthographic size is the sprite's texture height / 200, so it sees the
  // whole sprite (100 pixels a unit) at twice its resolution.
  struct RenderTarget {
    int width = 0, height = 0;
    float orthographicSize = 0;
  };
  static RenderTarget RenderTargetFor(int textureWidth, int textureHeight);

  // The gradient material values of a limb's upper and lower piece.
  struct Gradient {
    float upperOffset = 0, lowerOffset = 0, spacing = 0, spread = 0;
  };
  // How far the lower piece of a limb hangs below the upper one.
  static float LimbDrop(ItemCategoryType category);
  // From the sprite bounds (around their pivots) of the pieces that have a
  // sprite; the lower piece's box is moved down by LimbDrop.
  static Gradient CalculateColorInfo(const std::optional<engine::Bounds>& upper,
                                     const std::optional<engine::Bounds>& lower, ItemCategoryType category);
};

}  // namespace Game::Creators