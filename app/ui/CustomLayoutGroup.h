#pragma once
// Base of the app's layout groups: like the engine's, but the padding of each
// side is a fractional number of canvas units. Subclasses compute their sizes
// in the two input passes and place the children in the two set passes; the
// canvas runs them horizontal first.
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/LayoutGroup.h"

namespace Game::inline App {

class CustomLayoutGroup : public engine::LayoutGroup {
 public:
  float PadLeft() const { return padLeft; }
  float PadRight() const { return padRight; }
  float PadTop() const { return padTop; }
  float PadBottom() const { return padBottom; }
  void SetPadLeft(float v) { SetProperty(padLeft, v); }
  void SetPadRight(float v) { SetProperty(padRight, v); }
  void SetPadTop(float v) { SetProperty(padTop, v); }
  void SetPadBottom(float v) { SetProperty(padBottom, v); }
  int ChildAlignment() const { return static_cast<int>(childAlignment); }
  void SetChildAlignment(int v);
  float PadHorizontal() const { return padLeft + padRight; }
  float PadVertical() const { return padTop + padBottom; }

  // The children collected by the last horizontal input pass.
  const std::vector<engine::RectTransform*>& RectChildren() const { return m_RectChildren; }
  // The children this group positions or sizes, since its last input pass.
  const std::vector<engine::RectTransform*>& DrivenChildren() const { return m_Tracker; }
  float minWidth() const { return m_TotalMinSize.x; }
  float preferredWidth() const { return m_TotalPreferredSize.x; }
  float flexibleWidth() const { return m_TotalFlexibleSize.x; }
  float minHeight() const { return m_TotalMinSize.y; }
  float preferredHeight() const { return m_TotalPreferredSize.y; }
  float flexibleHeight() const { return m_TotalFlexibleSize.y; }
  int layoutPriority() const { return 0; }
  // No parent, or a parent without a layout group.
  bool IsRootLayoutGroup() const;
  // How many times this group asked the canvas to lay it out again.
  int RebuildRequests() const { return rebuildRequests_; }

  // The passes, in the canvas's order.
  virtual void CalculateLayoutInputHorizontal();
  virtual void CalculateLayoutInputVertical() = 0;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;

  // Engine hooks: each axis runs its input pass, then its set pass.
  void CalculateLayoutInput(int axis, float& min, float& preferred, float& flexible) const override;
  void SetLayout(int axis) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange();
  void OnDidApplyAnimationProperties() { SetDirty(); }
  void OnTransformChildrenChanged() { SetDirty(); }
  void SerializeFields(engine::Fields& f) override;

 protected:
  float padLeft = 0, padRight = 0, padTop = 0, padBottom = 0;
  engine::Vector2 m_TotalMinSize, m_TotalPreferredSize, m_TotalFlexibleSize;
  std::vector<engine::RectTransform*> m_RectChildren;
  std::vector<engine::RectTransform*> m_Tracker;

  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float GetAlignmentOnAxis(int axis) const;
  void SetChildAlongAxis(engine::RectTransform* child, int axis, float pos);
  void SetChildAlongAxis(engine::RectTransform* child, int axis, float pos, float size);
  void SetChildAlongAxisWithScale(engine::RectTransform* child, int axis, float pos, float scaleFactor);
  void SetChildAlongAxisWithScale(engine::RectTransform* child, int axis, float pos, float size, float scaleFactor);
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  float GetTotalMinSize(int axis) const { return axis == 0 ? m_TotalMinSize.x : m_TotalMinSize.y; }
  float GetTotalPreferredSize(int axis) const { return axis == 0 ? m_TotalPreferredSize.x : m_TotalPreferredSize.y; }
  float GetTotalFlexibleSize(int axis) const { return axis == 0 ? m_TotalFlexibleSize.x : m_TotalFlexibleSize.y; }

  // Stores a changed value and asks for a new layout; an equal one does nothing.
  template <class T>
  void SetProperty(T& field, T value) {
    if (field == value) return;
    field = value;
    SetDirty();
  }
  void SetDirty();

 private:
  void Drive(engine::RectTransform* child);
  int rebuildRequests_ = 0;
};

}  // namespace Game::App