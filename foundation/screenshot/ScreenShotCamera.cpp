/*
 * Photographs a room and offers the result for saving. A tap starts the Capture coroutine, which
 * renders through the room's own camera into rt_, copies the pixels into tex and opens the
 * preview; saving or discarding then reports the outcome and hides it. SetUpScreenShotCamera has
 * to run for a room before a capture can succeed, and OnSceneUnload drops both references.
 * Separately, isShowing holds where the button should be, and UIUpdate eases visibility toward it.
 */
#include "foundation/screenshot/ScreenShotCamera.h"


#include <chrono>
#include <cstdio>

#include "foundation/GameManager.h"
#include "foundation/ISceneRoot.h"
#include "foundation/sound/SoundManager.h"
#include "library/DateTimeExtension.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Gallery.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/EventName.h"
#include "services/analytics/ParameterName.h"

namespace Game::inline Foundation {

namespace {

void Show(engine::SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}

void SendFeedback(const char* result) {
  AnalyticsManager::Builder(EventName::ScreenShot).Add(ParameterName::Feedback, result).Send();
}

}  // namespace

ScreenShotCamera::ScreenShotCamera() = default;
ScreenShotCamera::~ScreenShotCamera() = default;

void ScreenShotCamera::Awake() {
  // cameraButton refers to the scene object, so its Button has to be fetched first; without one,
  // taps are simply not connected.
  if (engine::SceneObject* b = cameraButton.get())
    if (auto* button = b->GetComponent<engine::Button>()) button->onClick.AddListener([this] { TakeScreenShot(); });
  if (engine::Button* b = saveButton.get()) b->onClick.AddListener([this] { SaveImageToDevice(); });
  if (engine::Button* b = discardButton.get()) b->onClick.AddListener([this] { DiscardImage(); });
}

void ScreenShotCamera::Init() {
  HidePreview();
  if (engine::Image* flash = cameraFlashImage.get()) flash->gameObject()->SetActive(false);
  ToggleButtonVisibility(Core::Palette::State::Hidden);
}

// --- the button ---------------------------------------------------------------------------

engine::RectTransform* ScreenShotCamera::ButtonRect() const {
  engine::SceneObject* b = cameraButton.get();
  return b ? dynamic_cast<engine::RectTransform*>(b->transform()) : nullptr;
}

void ScreenShotCamera::UIUpdate() {
  // The enum's numeric value is the slide target, so renumbering the states would move the
  // button's resting places.
  const float target = static_cast<float>(static_cast<int>(isShowing));
  // Each call covers a share of the remaining distance: at 0.025 s per frame the share is 0.2, so
  // 0 goes to 0.2 and then 0.36 on the way to 1. The clamp makes a frame longer than 0.125 s land
  // on the target instead of overshooting it.
  visibility += (target - visibility) * engine::Mathf::Clamp(8.0f * engine::Time::deltaTime(), 0.0f, 1.0f);
  // A visibility of 0 puts x at -100 and 1 puts it at 100; y keeps its current value.
  if (engine::RectTransform* rt = ButtonRect())
    rt->SetAnchoredPosition({visibility * 200.0f - 100.0f, rt->anchoredPosition().y});
}

void ScreenShotCamera::ToggleButtonVisibility(Core::Palette::State newState) {
  isShowing = GameManager::IsTutorialModeActive() ? Core::Palette::State::Hidden : newState;
  // The tutorial hides the button but leaves its interaction as asked.
  ToggleCameraButtonInteraction(newState == Core::Palette::State::Visible);
}

void ScreenShotCamera::ToggleCameraButtonInteraction(bool value) {
  if (engine::SceneObject* b = cameraButton.get())
    if (auto* button = b->GetComponent<engine::Button>()) button->SetInteractable(value);
}

// --- the room's camera --------------------------------------------------------------------

ISceneRoot* ScreenShotCamera::Room() const { return dynamic_cast<ISceneRoot*>(room_.get()); }

void ScreenShotCamera::SetUpScreenShotCamera(ISceneRoot* room) {
  // The room is held as a component reference because a Ref needs an engine object; Room() casts
  // it back to the interface.
  room_ = dynamic_cast<engine::Component*>(room);
  // Cleared before the early returns, so a failed setup cannot leave the previous room's camera in
  // use.
  screenshotCamera = nullptr;
  if (!room || !cameraPrefab) return;
  // Made without a parent, so it lives in the room's (active) scene and goes with it.
  engine::SceneObject* made = engine::Instantiate(*cameraPrefab);
  auto* cam = made ? made->GetComponentInChildren<engine::Camera>(true) : nullptr;
  if (!cam) {
    engine::Log::Error("ScreenShotCamera: the camera template has no camera; no screenshots in this room");
    // A template without a camera would otherwise leave a useless object in the scene.
    if (made) engine::Destroy(made);
    return;
  }
  const engine::Rect area = room->ScrollingArea();
  made->transform()->SetPositionAndRotation({area.x, room->ViewPosition().y, kCameraZ},
                                            engine::Quaternion::identity());
  // Disabled between pictures; Capture switches it on just around its own Render call.
  cam->SetEnabled(false);
  screenshotCamera = cam;
}

void ScreenShotCamera::OnSceneUnload() {
  room_ = nullptr;
  screenshotCamera = nullptr;
}

engine::Vector3 ScreenShotCamera::Position() const {
  engine::Camera* cam = screenshotCamera.get();
  // With no camera the answer is the zero vector, which a caller cannot tell from a camera at the
  // origin.
  return cam ? cam->transform()->position() : engine::Vector3{};
}

void ScreenShotCamera::SetPosition(engine::Vector3 p) {
  if (engine::Camera* cam = screenshotCamera.get()) cam->transform()->SetPosition(p);
}

void ScreenShotCamera::ModifyBGOnDayNightTap(int state, engine::Color dayColor, engine::Color nightColor) {
  // Every state other than 1 takes the night colour.
  if (engine::Camera* cam = screenshotCamera.get()) cam->SetBackgroundColor(state == 1 ? dayColor : nightColor);
}

// --- capture ------------------------------------------------------------------------------

int ScreenShotCamera::PictureHeight(float width) {
  // Written as a negated comparison so that NaN is rejected along with zero and negative widths;
  // Capture treats 0 as nothing to photograph.
  if (!(width > 0.0f)) return 0;
  // Keeps the picture in the proportions of the view: a room 20 units wide gives 4096 / (20 /
  // 11.52) = 2359.296, cut to 2359. The wider the room, the lower the picture.
  return static_cast<int>(kPictureWidth / (static_cast<double>(width) / kViewHeight));
}

void ScreenShotCamera::TakeScreenShot() {
  // Two captures at once would share rt_ and tex, so a tap during a running one is ignored.
  if (coroutine.IsRunning() || GameManager::IsTutorialModeActive()) return;
  // The back button stays off until Capture calls its finish lambda.
  if (GameManager* gm = GameManager::GetOrCreate()) gm->ToggleBackButtonInteraction(false);
  takeScreenShot = true;
  coroutine = StartCoroutine(Capture());
}

engine::Routine ScreenShotCamera::Capture() {
  engine::Image* flash = cameraFlashImage.get();
  if (flash) {
    flash->gameObject()->SetActive(true);
    // Ends a flash still running from an earlier picture, so two sequences do not fight over the
    // same colour.
    engine::Tweens::Kill(flash);
    // Targeted at the image, so the wait below asks the tween manager
    // rather than holding the sequence itself.
    engine::Tweens::Sequence()
        ->Append(engine::DOColor(flash, engine::Color(1, 1, 1, 1), 0.1f))
        ->Append(engine::DOFade(flash, 0.0f, 0.25f))
        ->SetTarget(flash);
  }
  // Undoes what TakeScreenShot set. Each way out of the coroutine has to call it, or the back
  // button stays disabled.
  auto finish = [this] {
    if (GameManager* gm = GameManager::GetOrCreate()) gm->ToggleBackButtonInteraction(true);
    takeScreenShot = false;
  };

  ISceneRoot* room = Room();
  // Without a room the area is empty, so the height below comes out as 0 and the capture stops
  // early.
  const engine::Rect area = room ? room->ScrollingArea() : engine::Rect{};
  engine::Log::Info("ScreenShotCamera: room area " + std::to_string(area.width) + " x " + std::to_string(area.height));
  const int height = PictureHeight(area.width);
  engine::Camera* cam = screenshotCamera.get();
  if (!cam || height <= 0) {
    engine::Log::Warning("ScreenShotCamera: no room to photograph here");
    if (flash) flash->gameObject()->SetActive(false);
    finish();
    co_return;
  }
  // Owned by the component, since the texture has to outlive the wait between rendering and
  // reading back.
  rt_ = std::make_unique<engine::RenderTexture>(kPictureWidth, height);
  cam->SetTargetTexture(rt_.get());
  cam->SetEnabled(false);

  if (takeScreenShot) {
    takeScreenShot = false;
    if (SoundManager* audio = SoundManager::Instance()) audio->PlayOneShot(kShutterSound, 1.0f);
    // The room's controls (day-night button, palettes, bins) ride on its
    // camera: they stay out of the photo.
    std::vector<engine::Renderer*> controls;
    for (engine::Camera* other : engine::Camera::allCameras()) {
      if (other == cam) continue;
      for (engine::Renderer* r : other->gameObject()->GetComponentsInChildren<engine::Renderer>())
        if (r->enabled()) {
          r->SetEnabled(false);
          // Only renderers that were enabled are remembered, so restoring them does not reveal any
          // that were already hidden.
          controls.push_back(r);
        }
    }
    cam->SetEnabled(true);
    cam->Render();
    // Off until the picture is read: the frame's own drawing would paint the
    // target again, controls and all.
    cam->SetEnabled(false);
    // Restored before the coroutine waits, so the controls are hidden only for this one render.
    for (engine::Renderer* r : controls) r->SetEnabled(true);
    co_await engine::Wait::EndOfFrame();
  }

  // The camera may have gone with its room meanwhile; the texture is ours.
  std::shared_ptr<engine::Texture2D> picture = rt_->ReadBack();
  // An RGB picture: whatever the background's alpha, the photo is opaque.
  std::vector<engine::Color32> px = picture->GetPixels32();
  for (engine::Color32& c : px) c.a = 255;
  picture->SetPixels32(px);
  picture->Apply();
  tex = std::move(picture);
  // Looked up again through the reference: the raw cam pointer from before the wait may no longer
  // be valid.
  if (engine::Camera* still = screenshotCamera.get()) {
    // Detached before rt_ is released below, so the camera is not left pointing at a destroyed
    // texture.
    still->SetTargetTexture(nullptr);
    // Off again: left on it would draw the room a second time every frame.
    still->SetEnabled(false);
  }
  rt_.reset();

  // Holds the preview back until the flash has faded, 0.1 s up plus 0.25 s down; if the picture
  // took longer than that, there is nothing left to wait for.
  if (cameraFlashImage) co_await engine::Wait::Until([this] { return !engine::Tweens::IsTweening(cameraFlashImage.get()); });
  if (engine::Image* f = cameraFlashImage.get()) f->gameObject()->SetActive(false);
  co_await engine::Wait::NextFrame();

  ShowPreview();
  co_await engine::Wait::NextFrame();
  finish();
}

void ScreenShotCamera::ShowPreview() {
  if (engine::RawImage* image = contentImage.get()) {
    ISceneRoot* room = Room();
    const engine::Rect area = room ? room->ScrollingArea() : engine::Rect{};
    // Uses the room's proportions, then the picture's, then a square. An area of 30 x 10 has
    // aspect 3 and gives a preview of 2400 x 800.
    const float aspect = area.height > 0 ? area.width / area.height
                                         : (tex ? static_cast<float>(tex->width()) / tex->height() : 1.0f);
    const engine::Vector2 size{aspect * kPreviewHeight, kPreviewHeight};
    if (auto* rt = dynamic_cast<engine::RectTransform*>(image->transform())) rt->SetSizeDelta(size);
    // The scroll content gets the same size as the image, so panning ends at the picture's edges.
    if (engine::ScrollRect* scroll = scrollRect.get())
      if (engine::RectTransform* content = scroll->content()) content->SetSizeDelta(size);
    image->SetTexture(tex);
  }
  Show(ssBg.get(), true);
  Show(alphaBg.get(), true);
  if (engine::ScrollRect* scroll = scrollRect.get()) {
    scroll->gameObject()->SetActive(true);
    // Speed left over from an earlier pan would otherwise carry the view away from the centre set
    // next.
    scroll->StopMovement();
    scroll->SetNormalizedPosition({0.5f, 0.5f});
  }
}

void ScreenShotCamera::HidePreview() {
  Show(alphaBg.get(), false);
  if (engine::ScrollRect* scroll = scrollRect.get()) scroll->gameObject()->SetActive(false);
  Show(ssBg.get(), false);
}

bool ScreenShotCamera::IsPreviewOpen() const {
  engine::SceneObject* bg = ssBg.get();
  // Tests the whole hierarchy, so a preview under an inactive parent counts as closed.
  return bg && bg->activeInHierarchy();
}

std::string ScreenShotCamera::FileNameFor(long long t) {
  using namespace std::chrono;
  const sys_seconds at{seconds{t}};
  // Rounding down, not toward zero, keeps the time of day non-negative even before 1970: -1 falls
  // on 31 December 1969 at 23:59:59.
  const sys_days day = floor<days>(at);
  const year_month_day ymd{day};
  const hh_mm_ss<seconds> hms{at - day};
  char name[64];
  // No time zone is applied here, so `t` must already be shifted to local time. For 90061, one day
  // plus 3661 seconds, the name is "ss_01-02-1970_01-01-01.png".
  std::snprintf(name, sizeof name, "ss_%02u-%02u-%04d_%02d-%02d-%02d.png", static_cast<unsigned>(ymd.month()),
                static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()), static_cast<int>(hms.hours().count()),
                static_cast<int>(hms.minutes().count()), static_cast<int>(hms.seconds().count()));
  return name;
}

bool ScreenShotCamera::SaveImageToDevice() {
  bool ok = false;
  // No picture and a failed encoding both end as an empty buffer and share the error branch.
  const std::vector<uint8_t> png = tex ? tex->EncodeToPNG() : std::vector<uint8_t>{};
  if (png.empty()) {
    engine::Log::Error("ScreenShotCamera: there is no picture to save");
  } else {
    const std::string name = FileNameFor(Library::DateTimeExtension::ToUnixTime(Library::DateTimeExtension::Now()));
    // The callback writes to `ok` by reference and `ok` is read right after this call, so the
    // gallery has to answer before it returns.
    engine::Gallery::SaveImageToGallery(png, album, name, [&](bool saved, const std::string& path) {
      ok = saved;
      if (saved) engine::Log::Info("ScreenShotCamera: saved " + path);
      else engine::Log::Error("ScreenShotCamera: the gallery did not take " + name);
    });
  }
  // A picture that did not reach the gallery is reported as not saved.
  SendFeedback(ok ? "Pass" : "Fail");
  // The preview closes whether or not the save worked; tex itself is kept.
  HidePreview();
  return ok;
}

void ScreenShotCamera::DiscardImage() {
  // A discarded picture sends the same result as one that failed to save.
  SendFeedback("Fail");
  HidePreview();
}

bool ScreenShotCamera::OnBack() {
  // False tells the caller that the key was not used here.
  if (!IsPreviewOpen()) return false;
  DiscardImage();
  return true;
}

void ScreenShotCamera::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.ref("cameraButton", cameraButton);
  f.asset("cameraPrefab", cameraPrefab);
  f.ref("ssBg", ssBg);
  f.ref("alphaBg", alphaBg);
  f.ref("cameraFlashImage", cameraFlashImage);
  f.ref("scrollRect", scrollRect);
  f.ref("contentImage", contentImage);
  f.ref("saveButton", saveButton);
  f.ref("discardButton", discardButton);
  f("album", album);
}

}  // namespace Game::Foundation
