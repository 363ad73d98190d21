/*
 * Turns asset keys into sprites and textures. A loader resolves the key to a path, reads the file
 * and its optional settings, then decodes by extension: SVG goes through Sprite::FromSVG, anything
 * else through Texture2D::LoadImage. Textures from image files also get a function that decodes
 * the kept bytes again when their pixels are needed. Failures end in nullptr, while bad settings
 * fall back to defaults and do not stop the load.
 */
#include "engine/render/SpriteAssets.h"

#include <filesystem>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/platform/FileUtil.h"
#include "engine/platform/JsonFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/RenderDevice.h"
#include "engine/scene/Asset.h"
#include "engine/scene/JsonMath.h"

namespace engine::SpriteAssets {

namespace {
namespace fs = std::filesystem;

struct ImportSettings {
  float ppu = 100.0f;
  Vector2 pivot{0.5f, 0.5f};
  FilterMode filter = FilterMode::Bilinear;
};

// Lower-cased so that "BALL.SVG" takes the same path as "ball.svg". The cast to unsigned char is
// needed because tolower is undefined for negative char values.
std::string Extension(const std::string& path) {
  std::string e = fs::path(path).extension().string();
  for (auto& ch : e) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return e;
}

// Reads "<path>.sprite.json", where <path> includes the image's extension, as in
// "ball.svg.sprite.json". A missing file or field leaves the defaults.
ImportSettings ReadSettings(const std::string& path) {
  ImportSettings s;
  auto text = FileUtil::ReadFile(path + ".sprite.json");
  if (!text) return s;
  try {
    std::string why;
    auto parsed = JsonFile::Parse(*text, &why);
    if (!parsed) throw std::runtime_error(why);
    nlohmann::json& j = *parsed;
    if (j.contains("pixelsPerUnit")) {
      float ppu = j["pixelsPerUnit"].get<float>();
      if (ppu > 0) s.ppu = ppu;
      else Log::Warning(path + ".sprite.json: pixelsPerUnit must be positive");
    }
    if (j.contains("pivot")) s.pivot = j["pivot"].get<Vector2>();
    // Any string other than exactly "Point" means Bilinear; a value that is not a string throws
    // and lands in the catch below.
    if (j.contains("filterMode")) s.filter = j["filterMode"].get<std::string>() == "Point" ? FilterMode::Point
                                                                                            : FilterMode::Bilinear;
  } catch (const std::exception& e) {
    Log::Error(path + ".sprite.json: " + e.what() + "; using defaults");
    // Fields read before the exception are thrown away too, so a file with a good pixelsPerUnit
    // and a malformed pivot yields 100 and the centre, not a mixture.
    s = ImportSettings{};
  }
  return s;
}

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A sprite image keeps its file bytes, not its pixels, once uploaded.
void RemakeFromFile(Texture2D& tex, std::string file) {
  // The bytes sit behind a shared pointer, so copying the function does not copy the file. If
  // decoding fails later, it returns an empty vector.
  detail::TextureAccess::SetRemake(tex, [file = std::make_shared<const std::string>(std::move(file))] {
    auto again = Texture2D::LoadImage(Bytes(*file));
    return again ? again->GetPixels32() : std::vector<Color32>{};
  });
}

std::shared_ptr<Sprite> LoadSprite(const std::string& key) {
  const std::string path = ResolvePath(key);
  if (path.empty()) return nullptr;  // Assets logs the missing key once
  auto text = FileUtil::ReadFile(path);
  if (!text) return nullptr;
  const ImportSettings st = ReadSettings(path);
  std::shared_ptr<Sprite> sprite;
  const std::string ext = Extension(path);
  if (ext == ".svg") {
    sprite = Sprite::FromSVG(*text, st.pivot, st.ppu);
  } else {
    auto tex = Texture2D::LoadImage(Bytes(*text));
    if (tex) {
      // The text is moved out here, so it must come after Bytes() has copied it for decoding;
      // nothing may read it afterwards.
      RemakeFromFile(*tex, std::move(*text));
      tex->SetFilterMode(st.filter);
      sprite = Sprite::Create(tex, Rect(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())),
                              st.pivot, st.ppu);
    }
  }
  if (!sprite) {
    Log::Error("Sprite " + key + ": cannot decode " + path);
    return nullptr;
  }
  if (sprite->texture()) {
    // FromSVG() takes no filter mode, so an SVG sprite gets it here. It must be set before
    // drawing, because rasters made later copy the mode from this texture.
    sprite->texture()->SetFilterMode(st.filter);
    sprite->texture()->SetKey(key);
  }
  return sprite;
}

std::shared_ptr<Texture2D> LoadTexture(const std::string& key) {
  const std::string path = ResolvePath(key);
  if (path.empty()) return nullptr;
  auto text = FileUtil::ReadFile(path);
  if (!text) return nullptr;
  std::shared_ptr<Texture2D> tex;
  if (Extension(path) == ".svg") {
    auto sprite = Sprite::FromSVG(*text);
    // The temporary sprite dies at the end of this block, but the texture lives on: its remake
    // function shares ownership of the SVG text.
    if (sprite) tex = sprite->texture();
  } else {
    tex = Texture2D::LoadImage(Bytes(*text));
    if (tex) RemakeFromFile(*tex, std::move(*text));
  }
  if (!tex) {
    Log::Error("Texture " + key + ": cannot decode " + path);
    return nullptr;
  }
  tex->SetFilterMode(ReadSettings(path).filter);
  return tex;
}
}  // namespace

// An absolute key is used as it stands; others are joined to the content folder. Anything after a
// last dot counts as an extension, so "ball.v2" is tried only under that exact name.
std::string ResolvePath(const std::string& key) {
  if (key.empty()) return {};
  const fs::path k(key);
  std::vector<std::string> candidates;
  const std::string base = k.is_absolute() ? key : (fs::path(Paths::contentDir()) / k).string();
  if (k.has_extension()) {
    candidates.push_back(base);
  } else {
    candidates.push_back(base + ".svg");
    candidates.push_back(base + ".png");
  }
  // Candidates are tried in order, so when both "ball.svg" and "ball.png" exist, the key "ball"
  // gives the SVG. Directories are passed over.
  for (auto& c : candidates)
    if (FileUtil::Exists(c) && !FileUtil::IsDirectory(c)) return c;
  return {};
}

void RegisterLoaders() {
  Assets::RegisterLoader<Sprite>(std::function<std::shared_ptr<Sprite>(const std::string&)>(LoadSprite));
  Assets::RegisterLoader<Texture2D>(std::function<std::shared_ptr<Texture2D>(const std::string&)>(LoadTexture));
}

}  // namespace engine::SpriteAssets
