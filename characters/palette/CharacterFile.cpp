#include "characters/palette/CharacterFile.h"

#include <filesystem>

#include "foundation/storage/ReadOperation.h"
#include "foundation/storage/StorageManager.h"
#include "characters/PaletteObject.h"
#include "engine/platform/FileUtil.h"
#include "engine/platform/Log.h"

namespace Game::inline Characters {

namespace {
nlohmann::json Empty(CharacterFile::Shape shape) {
  return shape == CharacterFile::Shape::array ? nlohmann::json::array() : nlohmann::json::object();
}
}  // namespace

bool CharacterFile::WritableExists(const std::string& file) {
  if (!StorageManager::IsSafeName(file)) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(StorageManager::ExternalLocation() + file, ec);
}

bool CharacterFile::Accept(const std::string& file, const std::string& text, bool writable, Shape shape,
                           nlohmann::json* out, bool* retry) {
  *retry = false;
  // A text that does not parse comes back null; a writable one is set aside by the parse.
  nlohmann::json parsed = StorageManager::ParseJson(file, text, nlohmann::json());
  if (parsed.type() == shape) {
    *out = std::move(parsed);
    return true;
  }
  // Still there: it parsed, to the wrong shape ("null" included).
  if (writable && WritableExists(file)) {
    engine::Log::Error(file + " is not " + (shape == Shape::array ? "a list" : "an object") + "; using the default");
    StorageManager::MoveAside(file);
  }
  *retry = writable;
  return false;
}

engine::Routine CharacterFile::Read(std::string file, Shape shape, nlohmann::json* out) {
  *out = Empty(shape);
  // The second pass reads the packaged default once a bad writable file is aside.
  for (int pass = 0; pass < 2; ++pass) {
    const bool writable = WritableExists(file);
    auto op = StorageManager::Read(file, "")->Start(nullptr);
    // Waited for over a frame, as a read from the packaged archive would be.
    // The wait is a named local: GCC 12 destroys a capturing lambda made
    // inside a co_await expression twice.
    auto readDone = engine::Wait::Until([op] { return op->isComplete(); });
    co_await readDone;
    bool retry = false;
    if (Accept(file, op->data, writable, shape, out, &retry) || !retry) co_return;
  }
}

nlohmann::json CharacterFile::ReadNow(const std::string& file, Shape shape) {
  nlohmann::json out = Empty(shape);
  for (int pass = 0; pass < 2; ++pass) {
    const bool writable = WritableExists(file);
    std::optional<std::string> text = StorageManager::TryReadNow(file);
    if (!text && StorageManager::IsSafeName(file)) text = engine::FileUtil::ReadFile(StorageManager::InternalLocation() + file);
    bool retry = false;
    if (Accept(file, text.value_or(""), writable, shape, &out, &retry) || !retry) break;
  }
  return out;
}

std::string CharacterFile::KeyOf(const PaletteObject* character, const char* notKept) {
  if (!character) return {};
  std::string key = character->PreferredGuid();
  if (StorageManager::IsSafeName(key)) return key;
  engine::Log::Warning(character->GetName() + " has no usable GUID; " + notKept + " is not kept");
  return {};
}

}  // namespace Game::Characters