/*
 * Looks up textId through the plug-in manager and writes the result into the label beside it.
 */
#include "services/localization/LocalizedText.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "services/plugin/PluginManager.h"

namespace Game::inline Services {

void LocalizedText::Start() {
  engine::Text* text = GetComponent<engine::Text>();
  if (!text || textId.empty()) return;
  // The current text serves as the default, so an id without an entry leaves the label unchanged.
  text->SetText(PluginManager::Instance()->Localization->GetText(textId, text->text()));
}

void LocalizedText::SerializeFields(engine::Fields& f) {
  engine::Component::SerializeFields(f);
  f("textId", textId);
}

}  // namespace Game::Services
