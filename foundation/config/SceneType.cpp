/*
 * Converts SceneType to its value name and back through one table. All seven values have a row, so
 * TryParse accepts more names than PP_JSONHelper::GetNextSceneType, which compares against its own
 * shorter list.
 */
#include "foundation/config/SceneType.h"

#include "foundation/config/detail/EnumNameTable.h"

namespace Game::inline Foundation {

namespace {
constexpr engine::EnumName<SceneType> kNames[] = {
    {SceneType::NONE, "NONE"},
    {SceneType::GAME_SCENE, "GAME_SCENE"},
    {SceneType::PRE_SCENE_SELECTION, "PRE_SCENE_SELECTION"},
    {SceneType::SCENE_SELECTION, "SCENE_SELECTION"},
    {SceneType::INTRO_SCENE, "INTRO_SCENE"},
    {SceneType::CHARACTER_CREATOR, "CHARACTER_CREATOR"},
    {SceneType::OBJECT_CREATOR, "OBJECT_CREATOR"},
};
}  // namespace

std::string ToString(SceneType value) { return detail::NameOf(kNames, value); }
bool TryParse(const std::string& text, SceneType& out) { return engine::TryParseName(kNames, text, out); }

}  // namespace Game::Foundation
