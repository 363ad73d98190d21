#pragma once
// Base of everything a camera draws: sorting layer and order, a property
// block, world bounds. Cameras draw renderers by sorting layer, then
// sortingOrder, then farther first (larger z), then creation order; a
// SortingGroup above a renderer makes its subtree sort as one item.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

namespace detail {
struct RenderView;
}

class Renderer : public Component {
 public:
  ~Renderer() override;

  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(const std::string& name) { sortingLayerName_ = name; }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // Copies in and out, like the engine's property blocks.
  void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
  void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
  bool HasPropertyBlock() const { return !block_.isEmpty(); }
  const MaterialPropertyBlock& propertyBlock() const { return block_; }

  // Whether the global 2D light tints it: its own sorting layer is lit, and
  // so is the layer of the outermost sorting group above it (a group moved
  // to an unlit layer takes its whole subtree out of the light).
  bool IsLit() const;

  // World-space AABB of what it draws.
  virtual Bounds bounds() const = 0;
  // Drawn by some camera in the last rendered frame.
  bool isVisible() const;
  // Place in the last rendered frame's drawing sequence (0 drawn first, larger
  // drawn over smaller), or -1 when no camera drew it in that frame.
  int drawIndex() const;

  void SerializeFields(Fields& f) override;

  // Engine internals.
  virtual void Draw(const detail::RenderView& view) = 0;
  void MarkDrawn();
  static const std::vector<Renderer*>& All();

 protected:
  Renderer();

 private:
  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
  MaterialPropertyBlock block_;
  int lastDrawnFrame_ = -10;
  int drawIndex_ = -1;
  size_t registryIndex_ = 0;
};

}  // namespace engine
