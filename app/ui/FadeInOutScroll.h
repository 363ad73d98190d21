#pragma once
// A swipeable carousel of picture panels that fade into each other: a swipe
// (or a tap) steps to the next or previous panel, the background switches at
// once and the picture, its text and the page marker fade in; with
// autoScroll it steps by itself while nobody touches it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/PointerHandlers.h"
#include "engine/routine/Routine.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace Game::inline App {

class FadeInOutScroll : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IDragHandler,
                        public engine::IPointerUpHandler {
  ENGINE_COMPONENT(FadeInOutScroll)
 public:
  enum class SwipeDir { Left = -1, Right = 1 };
  struct DisplayData {
    std::shared_ptr<engine::Sprite> bgImage, displayImage;
    // One or more localisation ids joined by " ~ ".
    std::string textLocalizationKey;
    // Each id's text (the id itself when it has none), each followed by a space.
    std::string GetDisplayText() const;
    void SerializeFields(engine::Fields& f);
  };

  // --- authored ---
  engine::Ref<engine::Image> scrollBg;
  engine::Ref<engine::Image> displayImage;
  engine::Ref<engine::Text> displayText;
  bool showPagination = true;
  engine::Ref<engine::RectTransform> selectedPage;
  std::vector<engine::Ref<engine::RectTransform>> unselectedPageTransforms;
  float lerpSpeed = 3;
  std::vector<DisplayData> displayData;
  // Only its length counts: the number of panels.
  std::vector<engine::Color> bgColors;
  bool autoScroll = false;
  float autoScrollInterval = 4;
  float autoScrollTouchDelay = 2;

  // --- state ---
  float autoScrollTimer = 0;
  int currentIndex = 0;
  int panelLength = 4;
  engine::Vector2 swipeDir, startPos, endPos;
  // The change a swipe started, while it runs.
  engine::RoutineHandle coroutine;
  float lastTouchTime = -1000;

  void Start() override;
  void Update() override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  // Steps by `d` panels (wrapping) and fades the new one in.
  engine::RoutineHandle Change(SwipeDir d);
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine ChangeRoutine(int d);
  void ShowPanel(int index);
  void MoveMarker(int index);
};

// The landing page's pictures and the key of its description; an authored
// asset nothing in the game reads yet.
struct LandingPage_Scriptable {
  std::vector<std::shared_ptr<engine::Sprite>> images;
  std::string descriptionKey;
};

}  // namespace Game::App
