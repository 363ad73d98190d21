/*
 * Copies RGBA32 pixels straight onto the software renderer's surface when a copy is simple enough,
 * and otherwise leaves it to SDL. SoftwareCopy is the gate: it checks the request, clips it,
 * flushes SDL's queue, locks the texture and then picks one of two row loops. The modulated loop
 * divides by 255 and the plain one by 256, so they are not interchangeable. Each has an SSE2 form
 * working on four pixels and a scalar form for the leftovers, and the two forms must agree to the
 * bit or the last pixels of a row would show a seam.
 */
#include "engine/render/detail/SoftwareBlit.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::detail {

namespace {
bool g_ownBlits = true;

// x / 255 for x up to 255 * 255, as SDL divides.
inline uint32_t Div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// Red is the low byte and alpha the high one. The mod is applied first, so the alpha that weighs
// the colours is already faded.
void RowScalar(const uint32_t* s, uint32_t* d, int n, SDL_Color m, bool blend) {
  for (int i = 0; i < n; ++i) {
    const uint32_t p = s[i], q = d[i];
    uint32_t r = Div255((p & 255) * m.r), g = Div255(((p >> 8) & 255) * m.g), b = Div255(((p >> 16) & 255) * m.b);
    const uint32_t a = Div255((p >> 24) * m.a);
    if (!blend) {
      d[i] = r | g << 8 | b << 16 | a << 24;
      continue;
    }
    r = Div255(r * a);
    g = Div255(g * a);
    b = Div255(b * a);
    const uint32_t na = 255 - a;
    // Both products round down, so a sum can't pass a + na = 255 and the channels join with |
    // without a carry. Red 255 at alpha 128 over 255 gives 128 + 127 = 255.
    d[i] = (r + Div255((q & 255) * na)) | (g + Div255(((q >> 8) & 255) * na)) << 8 |
           (b + Div255(((q >> 16) & 255) * na)) << 16 | (a + Div255((q >> 24) * na)) << 24;
  }
}

#if defined(__SSE2__)
// The largest input, 255 * 255 = 65025, becomes 65025 + 1 + 254 = 65280, which still fits an
// unsigned 16-bit lane.
inline __m128i Div255x8(__m128i x) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// Two pixels, one 16-bit lane a channel.
inline __m128i Two(__m128i s, __m128i d, __m128i mod, bool blend) {
  s = Div255x8(_mm_mullo_epi16(s, mod));
  if (!blend) return s;
  const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);  // each pixel's alpha in its lanes
  // _mm_set_epi16 names the highest lane first, so the set lanes are 7 and 3, the alpha of each
  // pixel.
  const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  // Colour times alpha; alpha itself times 255 stays as it is.
  const __m128i k = _mm_or_si128(_mm_andnot_si128(alphaLanes, a), _mm_and_si128(alphaLanes, _mm_set1_epi16(255)));
  s = Div255x8(_mm_mullo_epi16(s, k));
  const __m128i na = _mm_sub_epi16(_mm_set1_epi16(255), a);
  return _mm_add_epi16(s, Div255x8(_mm_mullo_epi16(d, na)));
}

void Row(const uint32_t* s, uint32_t* d, int n, SDL_Color m, bool blend) {
  // Listed from the highest lane down, which puts m.r in lane 0 beside the red byte once a pixel
  // is widened.
  const __m128i mod = _mm_set_epi16(m.a, m.b, m.g, m.r, m.a, m.b, m.g, m.r);
  const __m128i zero = _mm_setzero_si128();
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    // Unaligned loads, since a clipped row can start at any pixel.
    const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    const __m128i lo = Two(_mm_unpacklo_epi8(sv, zero), _mm_unpacklo_epi8(dv, zero), mod, blend);
    const __m128i hi = Two(_mm_unpackhi_epi8(sv, zero), _mm_unpackhi_epi8(dv, zero), mod, blend);
    // Packing saturates, but each lane is already 0 to 255, so no value changes here.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(lo, hi));
  }
  // The last zero to three pixels: with n = 10 the loop stops at i = 8 and two are left.
  RowScalar(s + i, d + i, n - i, m, blend);
}
#else
void Row(const uint32_t* s, uint32_t* d, int n, SDL_Color m, bool blend) { RowScalar(s, d, n, m, blend); }
#endif

// SDL's blend of an unmodulated copy between surfaces of one format: a clear
// source pixel leaves the screen as it is, an opaque one replaces it, and any
// other gives each colour s * a / 256 + d * (255 - a) / 256 and alpha
// a * 255 / 256 + da * (255 - a) / 256, each product cut down on its own.
void BlendRowScalar(const uint32_t* s, uint32_t* d, int n) {
  for (int i = 0; i < n; ++i) {
    const uint32_t p = s[i], a = p >> 24;
    // Clear and opaque pixels must skip the sums below, which divide by 256 and lose a step: 255 *
    // 255 >> 8 is 254, so even an untouched white would darken.
    if (a == 0) continue;
    if (a == 255) {
      d[i] = p;
      continue;
    }
    const uint32_t q = d[i], na = 255 - a;
    uint32_t out = 0;
    for (int c = 0; c < 32; c += 8) {
      // Alpha is weighed by 255, not by itself. At a = 128, colour 200 over 100 gives 100 + 49 =
      // 149, and alpha over an opaque pixel gives 127 + 126 = 253.
      const uint32_t k = c == 24 ? 255 : a;
      out |= ((((p >> c) & 255) * k >> 8) + (((q >> c) & 255) * na >> 8)) << c;
    }
    d[i] = out;
  }
}

#if defined(__SSE2__)
// Two pixels, one 16-bit lane a channel, as BlendRowScalar sums them.
inline __m128i BlendTwo(__m128i s, __m128i d) {
  const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
  const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  const __m128i k = _mm_or_si128(_mm_andnot_si128(alphaLanes, a), _mm_and_si128(alphaLanes, _mm_set1_epi16(255)));
  const __m128i na = _mm_sub_epi16(_mm_set1_epi16(255), a);
  // Products reach 65025, past the signed range, so the shift has to be the logical one that fills
  // with zeros.
  return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, k), 8), _mm_srli_epi16(_mm_mullo_epi16(d, na), 8));
}

void BlendRow(const uint32_t* s, uint32_t* d, int n) {
  const __m128i zero = _mm_setzero_si128(), alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    const __m128i sa = _mm_and_si128(sv, alpha);
    // Each compare gives a whole pixel of ones or zeros, usable both as a test for all four pixels
    // and as a mask below.
    const __m128i clear = _mm_cmpeq_epi32(sa, zero), opaque = _mm_cmpeq_epi32(sa, alpha);
    if (_mm_movemask_epi8(clear) == 0xFFFF) continue;  // nothing shows
    if (_mm_movemask_epi8(opaque) == 0xFFFF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), sv);
      continue;
    }
    const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    const __m128i mixed = _mm_packus_epi16(BlendTwo(_mm_unpacklo_epi8(sv, zero), _mm_unpacklo_epi8(dv, zero)),
                                           BlendTwo(_mm_unpackhi_epi8(sv, zero), _mm_unpackhi_epi8(dv, zero)));
    // A mixed group runs the sums on all four pixels, then the masks put back the source where
    // opaque and the screen where clear, matching the scalar shortcuts.
    const __m128i keep = _mm_or_si128(clear, opaque);
    const __m128i out = _mm_or_si128(_mm_andnot_si128(keep, mixed),
                                     _mm_or_si128(_mm_and_si128(opaque, sv), _mm_and_si128(clear, dv)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), out);
  }
  BlendRowScalar(s + i, d + i, n - i);
}
#else
void BlendRow(const uint32_t* s, uint32_t* d, int n) { BlendRowScalar(s, d, n); }
#endif
}  // namespace

void ModulatedRows(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, int w, int h, SDL_Color mod,
                   bool blend) {
  // Rows are stepped in bytes by each side's own pitch, so the padding or the rest of a wider
  // image is passed over. A zero w or h writes nothing.
  for (int y = 0; y < h; ++y)
    Row(reinterpret_cast<const uint32_t*>(src + static_cast<ptrdiff_t>(y) * srcPitch),
        reinterpret_cast<uint32_t*>(dst + static_cast<ptrdiff_t>(y) * dstPitch), w, mod, blend);
}

void BlendedRows(const uint8_t* src, int srcPitch, uint8_t* dst, int dstPitch, int w, int h) {
  for (int y = 0; y < h; ++y)
    BlendRow(reinterpret_cast<const uint32_t*>(src + static_cast<ptrdiff_t>(y) * srcPitch),
             reinterpret_cast<uint32_t*>(dst + static_cast<ptrdiff_t>(y) * dstPitch), w);
}

void SetOwnBlits(bool on) { g_ownBlits = on; }
bool OwnBlits() { return g_ownBlits; }

// True means the copy is dealt with, even if clipping left nothing to draw. Each false return
// comes before any pixel is written here, so the caller can still give the whole copy to SDL.
bool SoftwareCopy(SDL_Renderer* r, SDL_Surface* surface, SDL_Texture* tex, SDL_BlendMode blend, SDL_Color mod,
                  const SDL_Rect& src, const SDL_Rect& dst) {
  if (!g_ownBlits || !r || !surface || !tex || (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_NONE)) return false;
  // The AND of the four is 255 only if each one is: a single 254 clears the lowest bit.
  const bool plain = (mod.r & mod.g & mod.b & mod.a) == 255;
  if (plain && blend == SDL_BLENDMODE_NONE) return false;  // SDL's own unblended copy is a memcpy
  if (src.w != dst.w || src.h != dst.h || src.w <= 0 || src.h <= 0) return false;
  // With a render target set, drawing would belong in that texture and not in `surface`.
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_GetRenderTarget(r) != nullptr) return false;
  Uint32 format = 0;
  int access = 0, tw = 0, th = 0;
  // SDL locks only streaming textures, and the row loops read four bytes a pixel in this channel
  // order.
  if (SDL_QueryTexture(tex, &format, &access, &tw, &th) != 0 || format != SDL_PIXELFORMAT_RGBA32 ||
      access != SDL_TEXTUREACCESS_STREAMING)
    return false;
  // A source past the texture's edge SDL would stretch: leave it to SDL.
  if (src.x < 0 || src.y < 0 || src.x + src.w > tw || src.y + src.h > th) return false;
  SDL_Rect s = src;
  const SDL_Rect& t = dst;
  SDL_Rect clip{0, 0, surface->w, surface->h};
  if (SDL_RenderIsClipEnabled(r)) {
    SDL_Rect c{};
    SDL_RenderGetClipRect(r, &c);
    if (!SDL_IntersectRect(&c, &clip, &clip)) return true;  // nothing shows
  }
  SDL_Rect shown{};
  if (s.w <= 0 || s.h <= 0 || !SDL_IntersectRect(&t, &clip, &shown)) return true;
  // Moves the source by as much as the clip cut from the left and top. A 20 wide copy at x = -5 on
  // an unclipped surface is shown from 0, so s.x grows by 5 and s.w becomes 15.
  s.x += shown.x - t.x;
  s.y += shown.y - t.y;
  s.w = shown.w;
  s.h = shown.h;
  void* pixels = nullptr;
  int pitch = 0;
  SDL_RenderFlush(r);  // what is queued lands first
  // Locking just `s` makes `pixels` point at its first pixel, so only the surface side needs an
  // offset.
  if (SDL_LockTexture(tex, &s, &pixels, &pitch) != 0) return false;
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  uint8_t* out = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(shown.y) * surface->pitch +
                 static_cast<ptrdiff_t>(shown.x) * 4;
  // Plain copies that get here are blended ones, as the unblended were turned away above, so
  // BlendedRows needs no flag.
  if (plain)
    BlendedRows(static_cast<const uint8_t*>(pixels), pitch, out, surface->pitch, shown.w, shown.h);
  else
    ModulatedRows(static_cast<const uint8_t*>(pixels), pitch, out, surface->pitch, shown.w, shown.h, mod,
                  blend == SDL_BLENDMODE_BLEND);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  SDL_UnlockTexture(tex);
  return true;
}

}  // namespace engine::detail
