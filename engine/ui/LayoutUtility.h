#pragma once
// The sizes an object offers to layout: minimum, preferred and flexible
// (share of leftover space), per axis (0: width, 1: height). They come from
// a layout group on the object (its children), else its graphic's content,
// and a LayoutElement overrides any of them.
namespace engine {

class RectTransform;

namespace LayoutUtility {
float GetMinSize(const RectTransform* rt, int axis);
float GetPreferredSize(const RectTransform* rt, int axis);  // never below the minimum
float GetFlexibleSize(const RectTransform* rt, int axis);
inline float GetMinWidth(const RectTransform* rt) { return GetMinSize(rt, 0); }
inline float GetMinHeight(const RectTransform* rt) { return GetMinSize(rt, 1); }
inline float GetPreferredWidth(const RectTransform* rt) { return GetPreferredSize(rt, 0); }
inline float GetPreferredHeight(const RectTransform* rt) { return GetPreferredSize(rt, 1); }
inline float GetFlexibleWidth(const RectTransform* rt) { return GetFlexibleSize(rt, 0); }
inline float GetFlexibleHeight(const RectTransform* rt) { return GetFlexibleSize(rt, 1); }
}  // namespace LayoutUtility

}  // namespace engine
