#pragma once
// The photo window: one in-room photo shown large, opened by tapping a photo
// in the room. The opener lays it out (optionally), gives it the picture and
// then makes it the current screen.
#include <memory>

#include "foundation/screens/SimpleScreen.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
class Image;
class Sprite;
}  // namespace engine

namespace Game::inline Foundation {

class PhotoWindowScreen : public SimpleScreen {
  ENGINE_COMPONENT(PhotoWindowScreen)
 public:
  engine::Ref<engine::Image> photo;
  engine::Ref<engine::Animator> animator;
  // May be absent.
  engine::Ref<engine::Image> frame;

  void Init() override;
  void OnEnter(UIScreen* previous) override;
  // Anchored position (x, y) and size (width, height) of the photo and the frame.
  void SetSizeData(const engine::Rect& photoRect, const engine::Rect& frameRect);
  // The frame keeps its look when there is no frame image or no `photoFrame`.
  void SetPhoto(std::shared_ptr<engine::Sprite> sprite, std::shared_ptr<engine::Sprite> photoFrame = nullptr);
  // The close control.
  void ExitScreen();

  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Foundation