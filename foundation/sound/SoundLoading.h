#pragma once
// Where sound clips come from: the asset bundles, by asset path.
#include <memory>
#include <string>

namespace engine {
class AudioClip;
}

namespace Game::inline Foundation {

// None for an empty path or a clip no bundle holds.
std::shared_ptr<engine::AudioClip> LoadClipByPath(const std::string& path);

}  // namespace Game::Foundation