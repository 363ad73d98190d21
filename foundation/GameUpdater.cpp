/*
 * Compares a version marker kept in the preferences with the one this build expects, and shows the
 * reset panel when saves exist under another marker. The panel's controls come back by name
 * through ReceiveMessage, either to move the saves away and write the marker, or just to close the
 * panel.
 */
#include "foundation/GameUpdater.h"

#include "foundation/GameManager.h"
#include "foundation/storage/StorageManager.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Fields.h"

namespace Game::inline Foundation {

void GameUpdater::Start() {
  // Preferences that could not be read say nothing about the saves' age:
  // their loss is no reason to offer clearing the saves.
  if (StorageManager::IsStorageEmpty() ||
      (engine::PlayerPrefs::WasFileSetAside() && !engine::PlayerPrefs::HasKey(resetKey)))
    engine::PlayerPrefs::SetString(resetKey, resetValue);
  // Read after the possible write above, so an empty storage reads back "v17" and stays quiet,
  // while saves with no marker give "" and open the panel.
  resetInfo = engine::PlayerPrefs::GetString(resetKey, "");
  if (resetPanel && !StorageManager::IsStorageEmpty() && resetInfo != resetValue) resetPanel->SetActive(true);
}

void GameUpdater::ResetData() {
  if (engine::SceneObject* a = resetAnim.get()) a->SetActive(true);
  StartCoroutine(HideAnimLater());
  StorageManager::MoveEverythingToResetBackup();
  // Without this the next Start would offer the reset again as soon as new saves exist.
  engine::PlayerPrefs::SetString(resetKey, resetValue);
  engine::PlayerPrefs::SetFloat(versionKey, newAvailableVersion);
  if (engine::SceneObject* p = resetPanel.get()) p->SetActive(false);
}

engine::Routine GameUpdater::HideAnimLater() {
  co_await engine::Wait::Seconds(10.0);
  // Looked up again because the object may have gone during the ten seconds.
  if (engine::SceneObject* a = resetAnim.get()) a->SetActive(false);
}

void GameUpdater::CloseResetPanel() {
  if (engine::SceneObject* p = resetPanel.get()) p->SetActive(false);
}

bool GameUpdater::ReceiveMessage(const std::string& method, const engine::MessageArg& /*arg*/) {
  if (method == "ResetData") ResetData();
  else if (method == "CloseResetPanel") CloseResetPanel();
  else return false;
  return true;
}

void GameUpdater::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  f("newAvailableVersion", newAvailableVersion);
  f.ref("resetPanel", resetPanel);
  f.ref("resetAnim", resetAnim);
}

// The result is dropped: a press while a load runs does nothing, yet ReceiveMessage still reports
// it handled.
void GM_Delegate::Play() { GameManager::LoadScene("SelectionScreen"); }

bool GM_Delegate::ReceiveMessage(const std::string& method, const engine::MessageArg& /*arg*/) {
  if (method != "Play") return false;
  Play();
  return true;
}

}  // namespace Game::Foundation
