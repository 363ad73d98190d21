#pragma once
// An off-screen target a camera can draw into and code can read back.
#include <memory>

#include "engine/scene/Asset.h"

namespace engine {

class Texture2D;

class RenderTexture : public Asset {
 public:
  RenderTexture(int width, int height);
  ~RenderTexture() override;
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  // Allocates the renderer-side target (drawing into it creates it too).
  // False without a display.
  bool Create();
  void Release();
  bool IsCreated() const;

  // The current pixels as a new texture (transparent black when never drawn).
  std::shared_ptr<Texture2D> ReadBack();

  // The target Texture2D::ReadPixels reads from (nullptr: the screen).
  static RenderTexture* active();
  static void SetActive(RenderTexture* rt);

  // Short-lived targets for captures; release them when done.
  static RenderTexture* GetTemporary(int width, int height);
  static void ReleaseTemporary(RenderTexture* rt);

  // Engine internals: the renderer-side texture (an SDL_Texture), created on demand.
  void* NativeTarget();

 private:
  int width_, height_;
  void* tex_ = nullptr;
  int generation_ = -1;
};

}  // namespace engine
