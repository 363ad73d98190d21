/*
 * Registers the UI component types and hooks canvas drawing into the frame, once per process.
 * Input is registered first, then the components, then the World hooks that draw the canvases in
 * the render phase and clear canvas state on a reset.
 */
#include "engine/ui/UIModule.h"

#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/detail/CanvasUpdate.h"

namespace engine {

void RegisterUIModule() {
  // The flag is never cleared, so later calls return at once; without it a second call would add
  // both hooks again and draw the canvases twice a frame.
  static bool done = false;
  if (done) return;
  done = true;
  RegisterInputModule();
  ComponentRegistry::Register<Canvas>();
  ComponentRegistry::Register<CanvasScaler>();
  ComponentRegistry::Register<CanvasGroup>();
  ComponentRegistry::Register<Image>();
  ComponentRegistry::Register<RawImage>();
  ComponentRegistry::Register<Text>();
  ComponentRegistry::Register<Button>();
  ComponentRegistry::Register<Toggle>();
  ComponentRegistry::Register<ToggleGroup>();
  ComponentRegistry::Register<Slider>();
  ComponentRegistry::Register<ScrollRect>();
  ComponentRegistry::Register<HorizontalLayoutGroup>();
  ComponentRegistry::Register<VerticalLayoutGroup>();
  ComponentRegistry::Register<GridLayoutGroup>();
  ComponentRegistry::Register<LayoutElement>();
  ComponentRegistry::Register<ContentSizeFitter>();
  ComponentRegistry::Register<Mask>();
  ComponentRegistry::Register<RectMask2D>();
  ComponentRegistry::Register<InputField>();
  ComponentRegistry::Register<SafeArea>();
  // The lambdas capture nothing, so they depend on no object's lifetime and can stay hooked after
  // this function returns.
  World::Get().AddHook(FramePhase::Render, [] { detail::DrawCanvases(); }, 100);
  World::Get().AddResetHook([] { detail::ResetCanvasState(); });
}

}  // namespace engine
