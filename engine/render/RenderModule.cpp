/*
 * Ties rendering to the frame: the registration adds the component types and loaders once, then
 * hooks camera drawing early in the render phase and presenting late, so hooks ordered between
 * them draw into the same frame. The covered flag is shared between its setter and RenderCameras,
 * and a world reset clears it along with the render targets, so none of them carries over.
 */
#include "engine/render/RenderModule.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteAssets.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

namespace {
bool g_covered = false;
}

void RenderModule::SetScreenCovered(bool covered) { g_covered = covered; }
bool RenderModule::screenCovered() { return g_covered; }

void RenderModule::RenderCameras() {
  if (!Display::IsOpen()) return;
  Display::BeginFrame();
  Graphics::Clear(Color::black());
  std::vector<Camera*> cams = Camera::allCameras();  // by depth
  // A stable partition keeps depth order within each group: screen, texture, screen becomes
  // texture, screen, screen, so textures are filled before screen cameras might show them.
  std::stable_partition(cams.begin(), cams.end(), [](Camera* c) { return c->targetTexture() != nullptr; });
  for (Camera* c : cams)
    if (!g_covered || c->targetTexture()) c->Render();
  // Hooks that run after the cameras must not inherit the last camera's target.
  Graphics::SetRenderTarget(nullptr);
}

void RegisterRenderModule() {
  // A second pass would add the hooks again, drawing and presenting twice a frame.
  static bool done = false;
  if (done) return;
  done = true;
  ComponentRegistry::Register<SpriteRenderer>();
  ComponentRegistry::Register<SortingGroup>();
  ComponentRegistry::Register<SpriteMask>();
  ComponentRegistry::Register<Light2D>();
  ComponentRegistry::Register<Camera>();
  ComponentRegistry::Register<LineRenderer>();
  ComponentRegistry::Register<ParticleSystem>();
  SpriteAssets::RegisterLoaders();

  World& w = World::Get();
  w.AddHook(FramePhase::Render, [] { RenderModule::RenderCameras(); }, 0);
  w.AddHook(FramePhase::Render, [] { Display::Present(); }, 1000);
  w.AddResetHook([] {
    RenderModule::SetScreenCovered(false);
    RenderTexture::SetActive(nullptr);
    Graphics::SetRenderTarget(nullptr);
  });
}

}  // namespace engine
