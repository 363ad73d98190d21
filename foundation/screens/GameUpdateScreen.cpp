/*
 * Decides whether a reset may be offered and, once confirmed, carries it out as a coroutine.
 * ResetGame hides the question and starts ResetRoutine, which shows the animation object, moves
 * the saves aside, records the time and waits before closing. The flag animationFinished links the
 * two sides: the animation's event arrives through ReceiveMessage and sets it, and the waiting
 * routine watches it.
 */
#include "foundation/screens/GameUpdateScreen.h"

#include <chrono>

#include "foundation/screens/ScreenManager.h"
#include "foundation/storage/StorageManager.h"
#include "library/DateTimeExtension.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/localization/LocalizationManager.h"
#include "services/plugin/PlayerInfo.h"

namespace Game::inline Foundation {

using Library::DateTimeExtension;

bool GameUpdateScreen::IsReadyToReset() {
  return IsReadyToReset(DateTimeExtension::ToUnixTime(DateTimeExtension::Now()));
}

bool GameUpdateScreen::IsReadyToReset(int64_t now) {
  const PlayerInfo* info = PlayerInfo::GetPlayerInfo();
  // Without player info, or with equal versions, the answer is no whatever time is stored.
  if (!info || info->lastLaunchVersion == info->currentLaunchVersion) return false;
  // No stored time means no reset has been recorded, so the version change alone is enough.
  if (!engine::PlayerPrefs::HasKey(LAST_ERASED_TIME)) return true;
  // Text that is no number counts as a reset long ago.
  const auto erased = DateTimeExtension::FromUnixTime(engine::PlayerPrefs::GetString(LAST_ERASED_TIME, ""),
                                                      DateTimeExtension::MinValue());
  const auto since = DateTimeExtension::FromUnixTime(now) - erased;
  // The comparison is strict: 60 days are 5,184,000 seconds, so a reset exactly that long ago
  // still gives false and one second more gives true.
  return since > std::chrono::days(daysToResetGame);
}

void GameUpdateScreen::Init() {
  SimpleScreen::Init();
  if (engine::Button* b = resetButton.get()) b->onClick.AddListener([this] { ResetGame(); });
  if (engine::Text* t = resetDescText.get())
    t->SetText(NewLocalizationManager::GetLocalizedText("deleteScenes", "This will delete all the scenes you have created."));
  if (engine::Text* t = resetTitleText.get())
    t->SetText(NewLocalizationManager::GetLocalizedText("Reset_Game", "Reset Game") + "?");
}

void GameUpdateScreen::OnEnter(UIScreen* /*previous*/) {
  // ResetGame and its routine leave these two objects the other way round, so entering again has
  // to bring the question back.
  if (engine::SceneObject* p = popup.get()) p->SetActive(true);
  if (engine::SceneObject* a = resetAnim.get()) a->SetActive(false);
}

void GameUpdateScreen::ResetGame() {
  if (engine::SceneObject* p = popup.get()) p->SetActive(false);
  StartCoroutine(ResetRoutine());
}

engine::Routine GameUpdateScreen::ResetRoutine() {
  // Cleared before the animation object is switched on, so an end event from an earlier run cannot
  // cut this wait short and one from this run is not wiped out.
  animationFinished = false;
  engine::SceneObject* anim = resetAnim.get();
  if (anim) anim->SetActive(true);
  // The rooms go from the game, not from the disk: they are moved aside,
  // where a parent can still find what the child made.
  const long long now = DateTimeExtension::ToUnixTime(DateTimeExtension::Now());
  // The backup and the preference get the same time. Moving first means that an interruption
  // before the next line leaves the old record in place.
  StorageManager::MoveAllToResetBackup(now);
  engine::PlayerPrefs::SetString(LAST_ERASED_TIME, std::to_string(now));
  // Saved before the wait, so the record does not depend on the screen lasting until the animation
  // ends.
  engine::PlayerPrefs::Save();
  // Without an animator nothing will report the end: a short pause instead.
  if (anim && anim->GetComponentInChildren<engine::Animator>(true))
    co_await engine::Wait::Until([this] { return animationFinished; });
  else
    co_await engine::Wait::Seconds(kPlainEraseSeconds);
  Close();
}

void GameUpdateScreen::Dismiss() { OnBack(); }

void GameUpdateScreen::AE_AnimationEnd() {
  engine::Log::Info("AE_AnimationEnd");
  animationFinished = true;
}

bool GameUpdateScreen::ReceiveMessage(const std::string& method, const engine::MessageArg& /*arg*/) {
  if (method != "AE_AnimationEnd") return false;
  AE_AnimationEnd();
  return true;
}

void GameUpdateScreen::SerializeFields(engine::Fields& f) {
  SimpleScreen::SerializeFields(f);
  f.ref("popup", popup);
  f.ref("resetAnim", resetAnim);
  f.ref("resetTitleText", resetTitleText);
  f.ref("resetDescText", resetDescText);
  f.ref("resetButton", resetButton);
}

}  // namespace Game::Foundation
