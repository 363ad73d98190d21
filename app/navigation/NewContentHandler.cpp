/*
 * Offers the pet clinic in a popup and remembers the answer per app version. CheckForContent hides
 * both panels and, if the popup is due, starts Present, which shows the main panel and later the
 * button. Opening the clinic and cancelling both store the current version through Answered, so
 * the popup is not due again until the version changes. Only Cancel fires onExitCallBack; opening
 * leaves by loading a scene.
 */
#include "app/navigation/NewContentHandler.h"

#include "foundation/GameManager.h"
#include "foundation/SceneBuilder.h"
#include "foundation/config/PP_JSONHelper.h"
#include "foundation/config/TownType.h"
#include "foundation/data/GameSceneDataScriptable.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Fields.h"
#include "services/analytics/AnalyticsManager.h"

namespace Game::inline App {

namespace {
void SetShown(engine::Ref<engine::SceneObject>& o, bool on) {
  if (engine::SceneObject* p = o.get()) p->SetActive(on);
}
void Answered() {
  engine::PlayerPrefs::SetString(NewContentHandler::NewContentKey, engine::Application::version());
  // Saved at once, so the answer does not depend on a later save.
  engine::PlayerPrefs::Save();
}
}  // namespace

bool NewContentHandler::IsNewContentAvailable() {
  // Any difference counts, so going back to an older version also makes the popup due.
  return engine::PlayerPrefs::GetString(NewContentKey, "") != engine::Application::version();
}

void NewContentHandler::CheckForContent() {
  SetShown(buttonPanel, false);
  SetShown(mainPanel, false);
  if (isMajorUpdate && IsNewContentAvailable()) StartCoroutine(Present());
}

engine::Routine NewContentHandler::Present() {
  contentPanelOpen = true;
  SetShown(mainPanel, true);
  if (engine::Animator* a = animator.get()) a->Play("anim0");
  // The popup offers no open button during this wait, 10 s by default.
  co_await engine::Wait::Seconds(timerToShowButton);
  SetShown(buttonPanel, true);
}

void NewContentHandler::OnContentClick() {
  SetShown(buttonPanel, false);
  GameManager* gm = GameManager::Find();
  GameSceneDataScriptable* data = gm ? gm->GameSceneData() : nullptr;
  const SceneSelectonScriptable* table = data ? data->CurrentSceneSelectionData() : nullptr;
  const SceneInfo* info = table ? table->GetSceneInfo(ToString(IslandNames::PetClinic)) : nullptr;
  // Returns before Answered, so a popup that could not find its room stays due at the next check.
  if (!info) return;
  const SceneBuilder* builder = SceneBuilder::Instance();
  std::optional<std::string> slot = PP_JSONHelper::GetSlotID(builder ? builder->currentConfigData : nlohmann::json());
  // The open configuration's slot wins; only a missing or empty one falls back to createMode. With
  // createMode false, the id is then the PremadeTown value followed by "PetClinic".
  const std::string slotId =
      slot && !slot->empty() ? *slot : (info->createMode ? TownType::CustomTown : TownType::PremadeTown);
  nlohmann::json config = nlohmann::json::object();
  PP_JSONHelper::SetSlotID(config, slotId);
  config["playMode"] = true;
  config["onlyPlayScene"] = info->onlyPlayScene;
  PP_JSONHelper::SetSceneIDName(config, slotId + "PetClinic");
  PP_JSONHelper::SetWorldName(config, info->islandName);
  PP_JSONHelper::SetTownName(config, info->townName);
  PP_JSONHelper::SetNextSceneType(config, info->sceneType);
  AnalyticsManager::Builder(EventName::SceneOpened)
      .Add(ParameterName::CategoryName, "NewContent_" + ToString(info->islandName))
      .Send();
  Answered();
  GameManager::LoadScene("PetClinic", config);
}

void NewContentHandler::Cancel() {
  Answered();
  contentPanelOpen = false;
  SetShown(mainPanel, false);
  // Comes last, so listeners find the answer stored, the flag cleared and the panel hidden.
  onExitCallBack.Invoke();
}

bool NewContentHandler::ReceiveMessage(const std::string& method, const engine::MessageArg& /*arg*/) {
  if (method == "OnContentClick") OnContentClick();
  else if (method == "Cancel") Cancel();
  else return false;
  return true;
}

void NewContentHandler::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f.ref("animator", animator);
  f.ref("mainPanel", mainPanel);
  f.ref("buttonPanel", buttonPanel);
  f("timerToShowButton", timerToShowButton);
  f("isMajorUpdate", isMajorUpdate);
}

}  // namespace Game::App
