/*
 * Steps through the panels on a swipe, a tap or a timer, and fades each new one in over several
 * frames. The pointer handlers keep the latest movement and touch time; a release turns them into
 * a direction for Change, and Update calls the same method when the timer is due. ChangeRoutine
 * then moves currentIndex, hides the old content, swaps it and raises the alpha. Start has to run
 * first, because it takes from bgColors the panel count used for wrapping.
 */
#include "app/ui/FadeInOutScroll.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/localization/LocalizationManager.h"
#include "services/plugin/PluginManager.h"

namespace Game::inline App {

std::string FadeInOutScroll::DisplayData::GetDisplayText() const {
  PluginManager* plugin = PluginManager::Instance();
  // Without a plugin manager or its localization, the ids themselves are shown.
  const LocalizationManager* texts = plugin ? plugin->Localization.get() : nullptr;
  std::string out;
  const std::string sep = " ~ ";
  size_t from = 0;
  while (true) {
    // Cuts the key at each separator; the last piece runs to the end. With no texts available,
    // "title ~ body" becomes "title body " with its trailing space.
    const size_t at = textLocalizationKey.find(sep, from);
    const std::string id = textLocalizationKey.substr(from, at == std::string::npos ? std::string::npos : at - from);
    out += (texts ? texts->GetText(id, id) : id) + " ";
    if (at == std::string::npos) break;
    from = at + sep.size();
  }
  return out;
}

void FadeInOutScroll::DisplayData::SerializeFields(engine::Fields& f) {
  f.asset("bgImage", bgImage);
  f.asset("displayImage", displayImage);
  f("textLocalizationKey", textLocalizationKey);
}

void FadeInOutScroll::Start() {
  // The count comes from bgColors, while ShowPanel checks the index against displayData, so the
  // two lists may differ in length without reading out of bounds.
  panelLength = static_cast<int>(bgColors.size());
  if (panelLength > 0) ShowPanel(0);
  if (showPagination) MoveMarker(0);
  autoScrollTimer = 0;
}

void FadeInOutScroll::Update() {
  // The timer keeps running during a touch, so an overdue step follows as soon as the delay is
  // over: with interval 4 and delay 2, a touch at 3.5 moves the step to just after 5.5.
  autoScrollTimer += engine::Time::deltaTime();
  if (!autoScroll || autoScrollTimer < autoScrollInterval) return;
  // Waits while a finger has been on it lately.
  if (engine::Time::unscaledTime() - lastTouchTime <= autoScrollTouchDelay) return;
  autoScrollTimer = 0;
  Change(SwipeDir::Right);
}

void FadeInOutScroll::OnPointerDown(engine::PointerEventData& e) {
  lastTouchTime = engine::Time::unscaledTime();
  startPos = e.position;
  // Clears the previous gesture, so that a tap without movement counts as a step forward.
  swipeDir = {0, 0};
}

void FadeInOutScroll::OnDrag(engine::PointerEventData& e) {
  lastTouchTime = engine::Time::unscaledTime();
  endPos = e.position;
  swipeDir = endPos - startPos;
  // Moving the start along makes swipeDir the movement since the last event, not since the finger
  // went down.
  startPos = endPos;
}

void FadeInOutScroll::OnPointerUp(engine::PointerEventData& e) {
  // A release where the last drag ended keeps that drag's direction: the
  // swipe's way is its last movement, not the standstill before letting go.
  if (e.position.x != startPos.x || e.position.y != startPos.y) OnDrag(e);
  lastTouchTime = engine::Time::unscaledTime();
  // A release during a swipe's fade is dropped, so quick swipes do not stack up.
  if (coroutine.IsRunning()) return;
  // A swipe to the right goes back; anything else, a tap too, goes on.
  coroutine = Change(swipeDir.x > 0 ? SwipeDir::Left : SwipeDir::Right);
}

engine::RoutineHandle FadeInOutScroll::Change(SwipeDir d) {
  // Also keeps ChangeRoutine from taking a remainder by zero.
  if (panelLength <= 0) return {};
  return StartCoroutine(ChangeRoutine(static_cast<int>(d)));
}

engine::Routine FadeInOutScroll::ChangeRoutine(int d) {
  // With 4 panels, a step of -1 from 0 gives 3 and a step of 1 from 3 gives 0. The outer remainder
  // keeps the index from going negative even for a step back of more than a full round.
  currentIndex = ((currentIndex + panelLength + d) % panelLength + panelLength) % panelLength;
  if (showPagination) MoveMarker(currentIndex);
  const engine::Color clear(1, 1, 1, 0), white(1, 1, 1, 1);
  engine::Image* picture = displayImage.get();
  engine::Image* marker = showPagination && selectedPage ? selectedPage->gameObject()->GetComponent<engine::Image>() : nullptr;
  engine::Text* label = displayText.get();
  if (picture) picture->SetColor(clear);
  if (marker) marker->SetColor(clear);
  // The text fades back to the colour it has now, alpha included, whereas picture and marker end
  // at opaque white.
  const engine::Color finalColor = label ? label->color() : white;
  engine::Color startColor = finalColor;
  startColor.a = 0;
  if (label) label->SetColor(startColor);
  // Swapped while the picture and label are transparent, so the exchange itself is not seen.
  ShowPanel(currentIndex);
  const size_t at = static_cast<size_t>(currentIndex);
  for (float t = 0; t < 1;) {
    // At speed 3 the fade takes a third of a second. Frames of 0.1 s give t = 0.3, 0.6, 0.9 and
    // 1.2, the last clamped to 1 so the colours land exactly on their targets. The speed must be
    // positive for the loop to end.
    t += engine::Time::deltaTime() * lerpSpeed;
    const float k = engine::Mathf::Clamp01(t);
    if (engine::Image* bg = scrollBg.get(); bg && at < displayData.size()) bg->SetSprite(displayData[at].bgImage);
    if (picture) picture->SetColor(engine::Color::Lerp(clear, white, k));
    if (marker) marker->SetColor(engine::Color::Lerp(clear, white, k));
    if (label) label->SetColor(engine::Color::Lerp(startColor, finalColor, k));
    co_await engine::Wait::NextFrame();
  }
  coroutine = {};
}

void FadeInOutScroll::ShowPanel(int index) {
  // An index without data leaves the previous picture and text in place.
  if (index < 0 || static_cast<size_t>(index) >= displayData.size()) return;
  const DisplayData& panel = displayData[static_cast<size_t>(index)];
  if (engine::Image* picture = displayImage.get()) picture->SetSprite(panel.displayImage);
  if (engine::Text* label = displayText.get()) label->SetText(panel.GetDisplayText());
}

void FadeInOutScroll::MoveMarker(int index) {
  engine::RectTransform* marker = selectedPage.get();
  if (!marker || index < 0 || static_cast<size_t>(index) >= unselectedPageTransforms.size()) return;
  engine::RectTransform* dot = unselectedPageTransforms[static_cast<size_t>(index)].get();
  if (!dot) return;
  // As a child of the dot the marker follows it, and the zero position drops any offset kept from
  // the last dot.
  marker->SetParent(dot, false);
  marker->SetAnchoredPosition({0, 0});
}

void FadeInOutScroll::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.ref("scrollBg", scrollBg);
  f.ref("displayImage", displayImage);
  f.ref("displayText", displayText);
  f("showPagination", showPagination);
  f.ref("selectedPage", selectedPage);
  f.refs("unselectedPageTransforms", unselectedPageTransforms);
  f("lerpSpeed", lerpSpeed);
  f.objects("displayData", displayData);
  f("bgColors", bgColors);
  f("autoScroll", autoScroll);
  f("autoScrollInterval", autoScrollInterval);
  f("autoScrollTouchDelay", autoScrollTouchDelay);
}

}  // namespace Game::App
