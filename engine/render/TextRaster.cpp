/*
 * Turns text into textures through SDL_ttf and keeps the results. Render builds a key from its
 * clamped arguments, answers from g_cache when it can, and otherwise opens the font, rasterises
 * and stores the texture. Measure asks SDL_ttf directly for a single line and goes through Render
 * for text that breaks. The cache, its use counter and the open fonts are process-wide and have no
 * lock, so calls must not overlap across threads.
 */
#include "engine/render/TextRaster.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/platform/Log.h"
#include "engine/render/Font.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/RenderDevice.h"

namespace engine::TextRaster {

namespace {
constexpr size_t kCacheLimit = 512;

struct Entry {
  std::shared_ptr<Texture2D> tex;
  // Value of g_clock at the last hit or insertion; it orders entries and measures no time.
  unsigned lastUse = 0;
};
std::unordered_map<std::string, Entry> g_cache;
unsigned g_clock = 0;

// Each file and size pair has its own TTF_Font, kept in the map for later calls, so callers must
// not close it.
TTF_Font* OpenFont(const std::shared_ptr<Font>& font, int size, bool bold) {
  static std::map<std::pair<std::string, int>, TTF_Font*> open;
  static std::set<std::string> failed;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Error(std::string("SDL_ttf init failed: ") + TTF_GetError());
    return nullptr;
  }
  const Font& f = font ? *font : *Font::Default();
  const std::string& path = bold ? f.boldPath() : f.path();
  auto key = std::make_pair(path, size);
  if (auto it = open.find(key); it != open.end()) return it->second;
  TTF_Font* ttf = TTF_OpenFont(path.c_str(), size);
  if (!ttf) {
    // Logged once per path, whatever the size; the failure itself is not cached, so the next call
    // tries the file again.
    if (failed.insert(path).second) Log::Error("Cannot open font " + path + ": " + TTF_GetError());
    return nullptr;
  }
  open[key] = ttf;
  return ttf;
}

int ClampSize(int px) {
  if (px < 1 || px > 1024) {
    Log::Warning("Text size " + std::to_string(px) + " clamped to 1..1024");
    return std::clamp(px, 1, 1024);
  }
  return px;
}

void Trim() {
  if (g_cache.size() <= kCacheLimit) return;
  // Forget the least recently used half of what nobody holds.
  std::vector<std::pair<unsigned, std::string>> idle;
  for (auto& [k, e] : g_cache)
    if (e.tex.use_count() == 1) idle.emplace_back(e.lastUse, k);
  std::sort(idle.begin(), idle.end());
  // With 513 idle entries this erases 513 / 2 + 1 = 257, oldest first. The second test covers an
  // empty list: when every texture is held, nothing goes and the cache grows past the limit.
  for (size_t i = 0; i < idle.size() / 2 + 1 && i < idle.size(); ++i) g_cache.erase(idle[i].second);
}
}  // namespace

int LineHeight(int pixelSize, bool bold, const std::shared_ptr<Font>& font) {
  TTF_Font* f = OpenFont(font, ClampSize(pixelSize), bold);
  return f ? TTF_FontLineSkip(f) : pixelSize;
}

std::shared_ptr<Texture2D> Render(const std::string& utf8, int pixelSize, Color color, int wrapWidthPx, bool bold,
                                  TextAlign align, const std::shared_ptr<Font>& font) {
  pixelSize = ClampSize(pixelSize);
  wrapWidthPx = std::max(0, wrapWidthPx);
  const std::string fontPath = font ? font->path() : std::string();
  // Built from clamped values, so sizes 2000 and 1024 share an entry. The text comes last, so a
  // '|' inside it cannot run into a later field.
  std::string key = std::to_string(pixelSize) + '|' + std::to_string(color.ToRGBA8()) + '|' +
                    std::to_string(wrapWidthPx) + '|' + (bold ? 'b' : 'r') + std::to_string(static_cast<int>(align)) +
                    '|' + fontPath + '|' + utf8;
  if (auto it = g_cache.find(key); it != g_cache.end()) {
    it->second.lastUse = ++g_clock;
    return it->second.tex;
  }
  TTF_Font* f = OpenFont(font, pixelSize, bold);
  if (!f) return nullptr;

  std::shared_ptr<Texture2D> tex;
  if (utf8.empty()) {
    tex = std::make_shared<Texture2D>(1, TTF_FontHeight(f));
  } else {
    const Color32 c = Color32::From(color);
    SDL_Color fg{c.r, c.g, c.b, c.a};
    SDL_Surface* s = nullptr;
    if (wrapWidthPx > 0 || utf8.find('\n') != std::string::npos) {
      // Alignment is state on the shared font, so it is set before each wrapped rendering;
      // otherwise the previous caller's would apply.
      TTF_SetFontWrappedAlign(f, align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                 : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                             : TTF_WRAPPED_ALIGN_LEFT);
      s = TTF_RenderUTF8_Blended_Wrapped(f, utf8.c_str(), fg, static_cast<Uint32>(wrapWidthPx));
    } else {
      s = TTF_RenderUTF8_Blended(f, utf8.c_str(), fg);
    }
    if (!s) {
      Log::Error(std::string("Text rendering failed: ") + TTF_GetError());
      // This placeholder is cached below like a good result, so the same request is neither
      // retried nor logged again while the entry lasts.
      tex = std::make_shared<Texture2D>(1, TTF_FontHeight(f));
    } else {
      tex = detail::TextureAccess::FromSurface(s);
      SDL_FreeSurface(s);
      if (!tex) tex = std::make_shared<Texture2D>(1, TTF_FontHeight(f));
    }
  }
  Trim();
  g_cache[key] = Entry{tex, ++g_clock};
  return tex;
}

Vector2 Measure(const std::string& utf8, int pixelSize, int wrapWidthPx, bool bold, const std::shared_ptr<Font>& font) {
  pixelSize = ClampSize(pixelSize);
  TTF_Font* f = OpenFont(font, pixelSize, bold);
  if (!f) return {0, static_cast<float>(pixelSize)};
  if (utf8.empty()) return {0, static_cast<float>(TTF_FontHeight(f))};
  if (wrapWidthPx <= 0 && utf8.find('\n') == std::string::npos) {
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, utf8.c_str(), &w, &h) == 0) return {static_cast<float>(w), static_cast<float>(h)};
  }
  // Also reached when TTF_SizeUTF8 fails. The texture stays cached under white and Left, ready for
  // a Render call with those settings.
  auto tex = Render(utf8, pixelSize, Color::white(), wrapWidthPx, bold, TextAlign::Left, font);
  return tex ? Vector2(static_cast<float>(tex->width()), static_cast<float>(tex->height())) : Vector2{};
}

void ClearCache() { g_cache.clear(); }
int cachedCount() { return static_cast<int>(g_cache.size()); }

}  // namespace engine::TextRaster
