#include "foundation/sound/SoundLoading.h"

#include "foundation/assets/AssetLoader.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Asset.h"

namespace Game::inline Foundation {

std::shared_ptr<engine::AudioClip> LoadClipByPath(const std::string& path) {
  if (path.empty()) return nullptr;
  if (AssetLoader::instance()) return AssetLoader::LoadAssetByPath<engine::AudioClip>(path);
  // A room opened on its own (tools, tests) has no bundles: the content tree
  // is the only place the clip can be.
  return engine::Assets::Load<engine::AudioClip>(path);
}

}  // namespace Game::Foundation