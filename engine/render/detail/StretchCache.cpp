#include "engine/render/detail/StretchCache.h"

#include <algorithm>
#include <list>

#include "engine/core/Time.h"
#include "engine/render/detail/DrawList.h"
#include "engine/render/detail/RenderDevice.h"
#include "engine/render/detail/SoftwareBlit.h"

namespace engine::detail::StretchCache {

namespace {
constexpr size_t kBudget = 24u << 20;

struct Key {
  SDL_Texture* source;
  SDL_Rect src;
  int w, h;
  bool operator==(const Key& o) const {
    return source == o.source && src.x == o.src.x && src.y == o.src.y && src.w == o.src.w && src.h == o.src.h &&
           w == o.w && h == o.h;
  }
};

struct Entry {
  Key key;
  SDL_Texture* tex = nullptr;  // nullptr: asked for, not made
  int generation = 0;
  int firstAsked = 0, lastAsked = 0;
};

struct State {
  std::list<Entry> entries;  // most recently asked first
  size_t bytes = 0;
};

State& S() {
  static State* s = new State;  // never destroyed: textures die with their renderer
  return *s;
}

size_t BytesOf(const Key& k) { return static_cast<size_t>(k.w) * static_cast<size_t>(k.h) * 4; }

void Drop(std::list<Entry>::iterator it) {
  State& s = S();
  if (it->tex) {
    s.bytes -= BytesOf(it->key);
    if (it->generation == Device().generation) SDL_DestroyTexture(it->tex);
  }
  s.entries.erase(it);
}

// What SDL's renderer makes of the copy: the source rect and the drawn rect
// in whole pixels (it truncates), when a stretch of ours can stand for it.
bool KeyFor(const DrawOp& op, Key& key, SDL_Rect& at) {
  if (!OwnBlits() || op.kind != DrawOp::Kind::CopyF || !op.tex || !Device().surface) return false;
  if (!(op.fdst.w < 16384.0f && op.fdst.h < 16384.0f && op.fdst.x > -1e7f && op.fdst.x < 1e7f &&
        op.fdst.y > -1e7f && op.fdst.y < 1e7f))
    return false;
  at = SDL_Rect{static_cast<int>(op.fdst.x), static_cast<int>(op.fdst.y), static_cast<int>(op.fdst.w),
                static_cast<int>(op.fdst.h)};
  if (at.w <= 1 || at.h <= 1 || op.src.w <= 1 || op.src.h <= 1) return false;
  if (at.w == op.src.w && at.h == op.src.h) return false;  // not scaled: SDL copies it plainly
  key = Key{op.tex, op.src, at.w, at.h};
  return BytesOf(key) <= kBudget / 3;
}

std::list<Entry>::iterator Find(const Key& key) {
  State& s = S();
  for (auto it = s.entries.begin(); it != s.entries.end(); ++it) {
    if (it->tex && it->generation != Device().generation) {  // its renderer is gone
      s.bytes -= BytesOf(it->key);
      it->tex = nullptr;
    }
    if (it->key == key) return it;
  }
  return s.entries.end();
}

// Stretches as SDL's software renderer does for a linearly filtered texture:
// the source rect into a surface of the drawn size.
SDL_Texture* Make(SDL_Renderer* r, const Key& k) {
  Uint32 format = 0;
  int access = 0, tw = 0, th = 0;
  SDL_ScaleMode mode = SDL_ScaleModeNearest;
  if (SDL_QueryTexture(k.source, &format, &access, &tw, &th) != 0 || format != SDL_PIXELFORMAT_RGBA32 ||
      access != SDL_TEXTUREACCESS_STREAMING || SDL_GetTextureScaleMode(k.source, &mode) != 0 ||
      mode != SDL_ScaleModeLinear)
    return nullptr;
  if (k.src.x < 0 || k.src.y < 0 || k.src.x + k.src.w > tw || k.src.y + k.src.h > th) return nullptr;
  SDL_Texture* out = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, k.w, k.h);
  if (!out) return nullptr;
  void *from = nullptr, *to = nullptr;
  int fromPitch = 0, toPitch = 0;
  bool ok = false;
  SDL_RenderFlush(r);
  if (SDL_LockTexture(k.source, nullptr, &from, &fromPitch) == 0) {
    if (SDL_LockTexture(out, nullptr, &to, &toPitch) == 0) {
      SDL_Surface* a = SDL_CreateRGBSurfaceWithFormatFrom(from, tw, th, 32, fromPitch, SDL_PIXELFORMAT_RGBA32);
      SDL_Surface* b = SDL_CreateRGBSurfaceWithFormatFrom(to, k.w, k.h, 32, toPitch, SDL_PIXELFORMAT_RGBA32);
      ok = a && b && SDL_SoftStretchLinear(a, &k.src, b, nullptr) == 0;
      if (a) SDL_FreeSurface(a);
      if (b) SDL_FreeSurface(b);
      SDL_UnlockTexture(out);
    }
    SDL_UnlockTexture(k.source);
  }
  if (!ok) {
    SDL_DestroyTexture(out);
    return nullptr;
  }
  return out;
}

// Room for `bytes` more, dropping stretches not asked for this frame or the
// last (those are on screen); false when there is none.
bool MakeRoom(size_t bytes) {
  State& s = S();
  const int frame = Time::frameCount();
  for (auto it = s.entries.end(); s.bytes + bytes > kBudget && it != s.entries.begin();) {
    --it;
    if (it->tex && (it->lastAsked < frame - 1 || it->lastAsked > frame)) it = (Drop(it), s.entries.end());
  }
  return s.bytes + bytes <= kBudget;
}
}  // namespace

SDL_Texture* Use(SDL_Renderer* r, const DrawOp& op, SDL_Rect& at) {
  Key key{};
  if (!KeyFor(op, key, at)) return nullptr;
  State& s = S();
  const int frame = Time::frameCount();
  auto it = Find(key);
  if (it == s.entries.end()) {
    s.entries.push_front(Entry{key, nullptr, 0, frame, frame});
    while (s.entries.size() > 256) Drop(std::prev(s.entries.end()));  // forget old asks
    return nullptr;  // once is not yet a habit: a size that moves is never stretched
  }
  it->lastAsked = frame;
  s.entries.splice(s.entries.begin(), s.entries, it);
  if (!it->tex && it->firstAsked < frame && MakeRoom(BytesOf(key))) {
    it->tex = Make(r, key);
    if (it->tex) {
      it->generation = Device().generation;
      s.bytes += BytesOf(key);
    }
  }
  return it->tex;
}

bool Serves(const DrawOp& op) {
  Key key{};
  SDL_Rect at{};
  if (!KeyFor(op, key, at)) return false;
  auto it = Find(key);
  return it != S().entries.end() && it->tex;
}

void Forget(SDL_Texture* source) {
  State& s = S();
  for (auto it = s.entries.begin(); it != s.entries.end();)
    if (it->key.source == source) Drop(it++);
    else ++it;
}

size_t bytes() { return S().bytes; }

}  // namespace engine::detail::StretchCache
