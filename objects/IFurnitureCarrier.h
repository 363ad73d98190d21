#pragma once
// A kind that wheels furniture about (a toy car or a wheelchair carrying a
// chair, a stretcher carrying a bed). The furniture is then remembered by the
// carrier's template GUID, so a character finds its seat or bed again
// wherever the carrier went.

namespace Game::inline Objects {

class IFurnitureCarrier {
 public:
  virtual ~IFurnitureCarrier() = default;
  // True for the furniture kind (ID::CHAIR, ID::BED) it carries.
  virtual bool CarriesFurniture(int furnitureKind) const = 0;
};

}  // namespace Game::Objects