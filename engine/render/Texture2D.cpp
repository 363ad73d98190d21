/*
 * Keeps a texture's pixels on the CPU, bottom row first, beside a renderer copy reached through
 * detail::TextureAccess. Reads go through EnsurePixels, which rebuilds dropped pixels with
 * remake_; writes clear remake_, because its output would no longer match. Pixel writes do not
 * mark the renderer copy stale: Apply must follow them, though LoadImageInto sets the flag itself.
 * ReadPixels, PNG encoding and decoding convert between this row order and the top-first rows of
 * SDL.
 */
#include "engine/render/Texture2D.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

#include "engine/platform/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/detail/RenderDevice.h"

namespace engine {

namespace {

// SDL has no growable memory stream, and IMG_SavePNG_RW needs one.
struct VectorStream {
  // Borrowed from EncodeToPNG, which keeps both the vector and this struct on its stack until
  // saving is done.
  std::vector<uint8_t>* out;
  size_t pos = 0;
};

Sint64 VsSize(SDL_RWops* rw) { return static_cast<Sint64>(static_cast<VectorStream*>(rw->hidden.unknown.data1)->out->size()); }
// A position past the end is accepted and the vector is left alone until the next write; one
// before the start fails without moving.
Sint64 VsSeek(SDL_RWops* rw, Sint64 off, int whence) {
  auto* vs = static_cast<VectorStream*>(rw->hidden.unknown.data1);
  Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? static_cast<Sint64>(vs->pos)
                                                                   : static_cast<Sint64>(vs->out->size());
  Sint64 p = base + off;
  if (p < 0) return -1;
  vs->pos = static_cast<size_t>(p);
  return p;
}
// The stream is write-only, so a read reports nothing read.
size_t VsRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
size_t VsWrite(SDL_RWops* rw, const void* ptr, size_t size, size_t num) {
  auto* vs = static_cast<VectorStream*>(rw->hidden.unknown.data1);
  const size_t n = size * num;
  // Grows only when the write passes the end, so seeking back overwrites in place. With 10 bytes
  // held and pos at 14, writing 4 resizes to 18 and bytes 10 to 13 become zero.
  if (vs->pos + n > vs->out->size()) vs->out->resize(vs->pos + n);
  std::memcpy(vs->out->data() + vs->pos, ptr, n);
  vs->pos += n;
  return num;
}
// Frees the SDL handle only; the bytes stay with the vector's owner.
int VsClose(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

SDL_Surface* DecodeSurface(const std::vector<uint8_t>& bytes) {
  if (bytes.empty()) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 hands rw to SDL_image, which closes it even when decoding fails. The caller frees the
  // returned surface.
  return rw ? IMG_Load_RW(rw, 1) : nullptr;
}

}  // namespace

Texture2D::Texture2D(int width, int height) { Reinitialize(width, height); }

Texture2D::~Texture2D() { detail::TextureAccess::Release(*this); }

void Texture2D::Reinitialize(int width, int height) {
  if (width < 1 || height < 1) {
    Log::Warning("Texture2D: size " + std::to_string(width) + "x" + std::to_string(height) + " made 1x1");
  }
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  // The old maker produces pixels for the old contents and size, so it must not survive.
  remake_ = nullptr;
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color32{});
  detail::TextureAccess::Release(*this);
}

void Texture2D::EnsurePixels() const {
  // Width and height are at least 1, so an empty vector can only mean dropped pixels.
  if (!pixels_.empty()) return;
  const size_t n = static_cast<size_t>(width_) * static_cast<size_t>(height_);
  if (remake_) pixels_ = remake_();
  // Catches both a missing maker and one that returned the wrong count, so callers can index the
  // full width * height afterwards.
  if (pixels_.size() != n) {
    Log::Error("Texture2D: the " + std::to_string(width_) + "x" + std::to_string(height_) +
               " pixels could not be made again; transparent instead");
    pixels_.assign(n, Color32{});
  }
}

void Texture2D::Own() {
  // Must come before remake_ is cleared, or dropped pixels could no longer be rebuilt and a
  // single-pixel write would lose the rest.
  EnsurePixels();
  remake_ = nullptr;
}

std::vector<Color32> Texture2D::GetPixels32() const {
  EnsurePixels();
  return pixels_;
}

// The pointer holds only until the pixels are replaced, resized or dropped.
const Color32* Texture2D::data() const {
  EnsurePixels();
  return pixels_.data();
}

Color32 Texture2D::GetPixel32(int x, int y) const {
  EnsurePixels();
  x = Mathf::Clamp(x, 0, width_ - 1);
  y = Mathf::Clamp(y, 0, height_ - 1);
  // Rows count up from the bottom: in a texture 4 wide, (1, 2) is entry 2 * 4 + 1 = 9.
  return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

Color Texture2D::GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }

void Texture2D::SetPixel32(int x, int y, Color32 c) {
  // Tested before Own, so an ignored write neither rebuilds the pixels nor gives up remake_.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Own();
  pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = c;
}

void Texture2D::SetPixel(int x, int y, const Color& c) { SetPixel32(x, y, Color32::From(c)); }

std::vector<Color> Texture2D::GetPixels() const {
  EnsurePixels();
  std::vector<Color> out;
  out.reserve(pixels_.size());
  for (auto p : pixels_) out.push_back(p.ToColor());
  return out;
}

void Texture2D::SetPixels32(const std::vector<Color32>& px) {
  // Checked before anything changes, so a rejected call keeps both the pixels and remake_.
  if (px.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_)) {
    Log::Error("Texture2D::SetPixels32: " + std::to_string(px.size()) + " pixels for a " + std::to_string(width_) +
               "x" + std::to_string(height_) + " texture");
    return;
  }
  remake_ = nullptr;  // overwritten whole
  pixels_ = px;
}

void Texture2D::SetPixels(const std::vector<Color>& px) {
  if (px.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_)) {
    Log::Error("Texture2D::SetPixels: " + std::to_string(px.size()) + " pixels for a " + std::to_string(width_) +
               "x" + std::to_string(height_) + " texture");
    return;
  }
  remake_ = nullptr;
  // The vector may be empty here if the pixels were dropped; the loop then writes every entry, so
  // nothing needs rebuilding first.
  pixels_.resize(px.size());
  for (size_t i = 0; i < px.size(); ++i) pixels_[i] = Color32::From(px[i]);
}

void Texture2D::Fill(Color32 c) {
  remake_ = nullptr;
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), c);
}

// Only sets a flag, so many pixel writes can share one upload.
void Texture2D::Apply() { gpuDirty_ = true; }

void Texture2D::SetFilterMode(FilterMode m) {
  filter_ = m;
  auto& d = detail::Device();
  // The handle is used only if it was made under the current renderer generation; otherwise just
  // filter_ is stored.
  if (gpu_ && d.renderer && gpuGeneration_ == d.generation) {
    // Comes before the mode changes: recorded draws of this texture that are still waiting are
    // sent first, with the old filter. Bilinear and Trilinear both become linear below.
    d.draws.TextureChanging(static_cast<SDL_Texture*>(gpu_));
    SDL_SetTextureScaleMode(static_cast<SDL_Texture*>(gpu_), m == FilterMode::Point ? SDL_ScaleModeNearest
                                                                                    : SDL_ScaleModeLinear);
  }
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
  auto& d = detail::Device();
  if (!d.renderer) {
    Log::Warning("Texture2D::ReadPixels: no display is open");
    return;
  }
  // The device's target is borrowed for the read and put back at the end, so any new exit after
  // this point must restore and rebind it too.
  RenderTexture* saved = d.target;
  d.target = RenderTexture::active();
  detail::BindTarget();
  int tw = 0, th = 0;
  if (d.target) {
    tw = d.target->width();
    th = d.target->height();
  } else {
    tw = d.width;
    th = d.height;
  }
  // Engine rects are bottom-left; the renderer reads from the top.
  int x0 = std::max(0, Mathf::FloorToInt(source.x));
  int y0 = std::max(0, Mathf::FloorToInt(source.y));
  int x1 = std::min(tw, Mathf::FloorToInt(source.x + source.width));
  int y1 = std::min(th, Mathf::FloorToInt(source.y + source.height));
  if (x1 > x0 && y1 > y0) {
    // For a target 100 high, y from 10 to 30 becomes area.y = 70 with h = 20. The rows come back
    // top first, so row 0 is written at destY + 19 and row 19 at destY.
    SDL_Rect area{x0, th - y1, x1 - x0, y1 - y0};
    std::vector<Color32> rows = detail::ReadTargetPixels(area);
    if (!rows.empty()) {
      for (int ry = 0; ry < area.h; ++ry)
        for (int rx = 0; rx < area.w; ++rx)
          SetPixel32(destX + rx, destY + (area.h - 1 - ry), rows[static_cast<size_t>(ry * area.w + rx)]);
    }
  }
  d.target = saved;
  detail::BindTarget();
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
  EnsurePixels();
  std::vector<uint8_t> out;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    Log::Error(std::string("EncodeToPNG: ") + SDL_GetError());
    return out;
  }
  SDL_LockSurface(s);
  // Copied row by row because the surface's pitch may exceed width * 4, and flipped because PNG
  // starts at the top: with height 3, surface row 0 takes pixel row 2.
  for (int y = 0; y < height_; ++y)
    std::memcpy(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch),
                &pixels_[static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_)],
                static_cast<size_t>(width_) * 4);
  SDL_UnlockSurface(s);
  VectorStream vs{&out};
  SDL_RWops* rw = SDL_AllocRW();
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->size = VsSize;
  rw->seek = VsSeek;
  rw->read = VsRead;
  rw->write = VsWrite;
  rw->close = VsClose;
  rw->hidden.unknown.data1 = &vs;
  // The 1 makes SDL_image close rw through VsClose, so it is not freed here. On failure the partly
  // written bytes are discarded.
  if (IMG_SavePNG_RW(s, rw, 1) != 0) {
    Log::Error(std::string("EncodeToPNG failed: ") + IMG_GetError());
    out.clear();
  }
  SDL_FreeSurface(s);
  return out;
}

std::shared_ptr<Texture2D> Texture2D::LoadImage(const std::vector<uint8_t>& bytes) {
  SDL_Surface* s = DecodeSurface(bytes);
  if (!s) {
    Log::Error(std::string("Texture2D::LoadImage: cannot decode ") + std::to_string(bytes.size()) +
               " bytes: " + IMG_GetError());
    return nullptr;
  }
  auto tex = detail::TextureAccess::FromSurface(s);
  SDL_FreeSurface(s);
  if (!tex) Log::Error(std::string("Texture2D::LoadImage: ") + SDL_GetError());
  return tex;
}

bool Texture2D::LoadImageInto(const std::vector<uint8_t>& bytes) {
  // Decoded into a separate texture first, so bad data leaves this one untouched.
  auto t = LoadImage(bytes);
  if (!t) return false;
  Reinitialize(t->width(), t->height());
  // Reinitialize has just blanked this texture, and t's pixels are read directly, so they must be
  // present before the copy.
  t->EnsurePixels();
  pixels_ = t->pixels_;
  gpuDirty_ = true;
  return true;
}

Texture2D* Texture2D::WhiteTexture() {
  static Texture2D* white = [] {
    auto* t = new Texture2D(1, 1);  // kept for the life of the process
    // No Apply is needed, as a new texture starts with gpuDirty_ set. Callers share this one
    // object, so they must not delete or repaint it.
    t->Fill({255, 255, 255, 255});
    return t;
  }();
  return white;
}

}  // namespace engine
