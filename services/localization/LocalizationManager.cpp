#include "services/localization/LocalizationManager.h"

namespace Game {

std::string LocalizationManager::GetText(const std::string& /*id*/, const std::string& defValue) const {
  return defValue;
}

std::string NewLocalizationManager::GetLocalizedText(const std::string& /*key*/, const std::string& fallback) {
  return fallback;
}

}  // namespace Game
