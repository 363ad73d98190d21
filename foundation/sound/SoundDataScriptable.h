#pragma once
// The sound table: sound ids (the names callers play) to clip asset paths.
// Authored as content JSON: {"soundData": [{"clipName": "...", "clipPath": "..."}]}.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/assets/TableAssetWithPreBuild.h"

namespace Game::inline Foundation {

struct SoundContainer {
  std::string clipName;
  std::string clipPath;
};

class SoundDataScriptable : public TableAssetWithPreBuild {
 public:
  std::vector<SoundContainer> soundData;

  // The path of the first entry named exactly `key`; "" when none is.
  std::string GetSoundPath(const std::string& key) const;

  // Entries without a clip name are logged and skipped.
  void FromJSON(const nlohmann::json& node, const std::string& source) override;
};

}  // namespace Game::Foundation