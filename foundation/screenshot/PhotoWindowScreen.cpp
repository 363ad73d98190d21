/*
 * Lays out and fills the photo window, restarts its animation on entry and closes it through the
 * back-key path. Sizes and sprites go straight to the images, so the opener can set them before
 * the screen becomes current.
 */
#include "foundation/screenshot/PhotoWindowScreen.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Game::inline Foundation {

namespace {

void Place(engine::Image* image, const engine::Rect& r) {
  // A missing image, or one whose transform is not a RectTransform, is left alone.
  auto* rt = image ? dynamic_cast<engine::RectTransform*>(image->transform()) : nullptr;
  if (!rt) return;
  rt->SetAnchoredPosition({r.x, r.y});
  rt->SetSizeDelta({r.width, r.height});
}

}  // namespace

void PhotoWindowScreen::Init() {
  // The base Init is not called here: it would add Close to the same button as a second listener.
  if (engine::Button* b = closeButton.get()) b->onClick.AddListener([this] { ExitScreen(); });
}

void PhotoWindowScreen::OnEnter(UIScreen* /*previous*/) {
  if (engine::Animator* a = animator.get()) a->Play("anim0", -1, 0);
}

void PhotoWindowScreen::SetSizeData(const engine::Rect& photoRect, const engine::Rect& frameRect) {
  Place(photo.get(), photoRect);
  Place(frame.get(), frameRect);
}

void PhotoWindowScreen::SetPhoto(std::shared_ptr<engine::Sprite> sprite, std::shared_ptr<engine::Sprite> photoFrame) {
  if (engine::Image* p = photo.get()) p->SetSprite(std::move(sprite));
  if (engine::Image* f = frame.get(); f && photoFrame) f->SetSprite(std::move(photoFrame));
}

// Shares the back key's path, so both ways out behave alike.
void PhotoWindowScreen::ExitScreen() { OnBack(); }

void PhotoWindowScreen::SerializeFields(engine::Fields& f) {
  SimpleScreen::SerializeFields(f);
  f.ref("photo", photo);
  f.ref("animator", animator);
  f.ref("frame", frame);
}

}  // namespace Game::Foundation
