#include "engine/render/detail/DrawList.h"

#include "engine/render/detail/RenderDevice.h"
#include "engine/render/detail/SoftwareBlit.h"
#include "engine/render/detail/StretchCache.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {
bool Same(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool Same(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool Same(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
}  // namespace

bool DrawOp::operator==(const DrawOp& o) const {
  return kind == o.kind && blend == o.blend && flip == o.flip && hasClip == o.hasClip && Same(color, o.color) &&
         tex == o.tex && Same(src, o.src) && Same(dst, o.dst) && Same(fdst, o.fdst) && angle == o.angle &&
         center.x == o.center.x && center.y == o.center.y;
}

void DrawList::Begin() {
  if (recording_) {
    Flush();  // a frame begun twice: what the first drew stands
    screenHoldsLast_ = false;
  }
  ops_.clear();
  sent_ = 0;
  recording_ = true;
  deferring_ = true;
}

bool DrawList::End(bool skipSame) {
  if (!recording_) return true;
  const bool same = !changed_ && ops_ == last_;
  if (same && skipSame) {
    recording_ = deferring_ = false;
    ops_.clear();
    sent_ = 0;
    return false;
  }
  if (deferring_) {
    SendChanged();
  } else {
    Flush();
    redrawnArea_ = static_cast<long long>(Device().width) * Device().height;
    lastRegions_.clear();
  }
  screenHoldsLast_ = true;
  recording_ = deferring_ = false;
  changed_ = false;
  allChanged_ = false;
  dirty_.clear();
  ops_.swap(last_);
  ops_.clear();  // calls from now until the next frame run at once
  sent_ = 0;
  return true;
}

void DrawList::MarkChanged() {
  changed_ = true;
  allChanged_ = true;
}

void DrawList::TextureChanging(SDL_Texture* tex) {
  changed_ = true;
  if (!tex) return;
  StretchCache::Forget(tex);
  for (size_t i = sent_; i < ops_.size(); ++i)
    if (ops_[i].tex == tex && ops_[i].kind != DrawOp::Kind::Target) {
      Flush();
      break;
    }
  if (std::find(dirty_.begin(), dirty_.end(), tex) == dirty_.end()) dirty_.push_back(tex);
}

namespace {
bool Overlaps(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect r{};
  SDL_UnionRect(&a, &b, &r);
  return r;
}

// Far past any target, yet with room for an int to add a width to it.
constexpr float kFar = static_cast<float>(1 << 24);

SDL_Rect Outside(float x0, float y0, float x1, float y1, int pad) {
  // Kept where an int holds them (a NaN goes to the far side).
  auto in = [](float v) { return v > -kFar ? (v < kFar ? v : kFar) : -kFar; };
  const int l = static_cast<int>(std::floor(in(x0))) - pad, t = static_cast<int>(std::floor(in(y0))) - pad;
  const int r = static_cast<int>(std::ceil(in(x1))) + pad, b = static_cast<int>(std::ceil(in(y1))) + pad;
  return SDL_Rect{l, t, r - l, b - t};
}

// The screen pixels a call can touch, a little generously.
SDL_Rect Bounds(const DrawOp& op) {
  switch (op.kind) {
    case DrawOp::Kind::Copy: return op.dst;
    case DrawOp::Kind::CopyF:
    case DrawOp::Kind::Fill: return Outside(op.fdst.x, op.fdst.y, op.fdst.x + op.fdst.w, op.fdst.y + op.fdst.h, 1);
    case DrawOp::Kind::CopyEx: {
      // The corners turned about the centre, clockwise on screen.
      const double rad = op.angle * 3.14159265358979323846 / 180.0, c = std::cos(rad), s = std::sin(rad);
      const double cx = op.fdst.x + op.center.x, cy = op.fdst.y + op.center.y;
      double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
      for (int i = 0; i < 4; ++i) {
        const double px = op.fdst.x + ((i & 1) ? op.fdst.w : 0.0f) - cx, py = op.fdst.y + ((i & 2) ? op.fdst.h : 0.0f) - cy;
        const double x = cx + px * c - py * s, y = cy + px * s + py * c;
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
      if (!(x1 - x0 < 1e7 && y1 - y0 < 1e7)) return SDL_Rect{-(1 << 24), -(1 << 24), 1 << 25, 1 << 25};
      return Outside(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1), static_cast<float>(y1), 2);
    }
    default: return SDL_Rect{0, 0, 0, 0};
  }
}

bool Inside(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
}

// The pixels a call surely writes whatever was there: an unblended copy or
// fill (inset a pixel where it lands between pixels); empty for the rest.
SDL_Rect Overwrites(const DrawOp& op) {
  if (op.blend != SDL_BLENDMODE_NONE) return SDL_Rect{0, 0, 0, 0};
  if (op.kind == DrawOp::Kind::Copy) return op.dst;
  if (op.kind != DrawOp::Kind::CopyF && op.kind != DrawOp::Kind::Fill) return SDL_Rect{0, 0, 0, 0};
  const float x0 = std::ceil(op.fdst.x), y0 = std::ceil(op.fdst.y);
  const float x1 = std::floor(op.fdst.x + op.fdst.w), y1 = std::floor(op.fdst.y + op.fdst.h);
  const bool whole = x0 == op.fdst.x && y0 == op.fdst.y && x1 == op.fdst.x + op.fdst.w && y1 == op.fdst.y + op.fdst.h;
  const int pad = whole ? 0 : 1;
  if (!(x1 - x0 > 2 * pad && y1 - y0 > 2 * pad && x1 - x0 < 1e7f && y1 - y0 < 1e7f)) return SDL_Rect{0, 0, 0, 0};
  return SDL_Rect{static_cast<int>(x0) + pad, static_cast<int>(y0) + pad, static_cast<int>(x1 - x0) - 2 * pad,
                  static_cast<int>(y1 - y0) - 2 * pad};
}

// Marks the calls from `from` on that draw nothing anyone sees: every pixel
// they reach is overwritten later by an unblended copy or fill (the clear
// and the camera's fill under an opaque wall). Only for a frame drawn on the
// screen alone; `hidden` is one flag a call from `from`.
void MarkHidden(const std::vector<DrawOp>& ops, size_t from, const SDL_Rect& screen, SDL_Texture* screenTex,
                std::vector<char>& hidden) {
  hidden.assign(ops.size() - from, 0);
  static std::vector<SDL_Rect> clipOf;
  clipOf.resize(ops.size() - from);
  SDL_Rect in = screen;
  for (size_t i = from; i < ops.size(); ++i) {
    const DrawOp& op = ops[i];
    if (op.kind == DrawOp::Kind::Target && op.tex != screenTex) return;
    if (op.kind == DrawOp::Kind::Target) in = screen;
    if (op.kind == DrawOp::Kind::Clip) {
      in = screen;
      if (op.hasClip && !SDL_IntersectRect(&op.src, &screen, &in)) in = SDL_Rect{0, 0, 0, 0};
    }
    clipOf[i - from] = in;
  }
  SDL_Rect cover{0, 0, 0, 0};  // the largest part overwritten by a call after this one
  for (size_t i = ops.size(); i-- > from;) {
    const DrawOp& op = ops[i];
    if (op.kind == DrawOp::Kind::Target || op.kind == DrawOp::Kind::Clip) continue;
    const SDL_Rect& in = clipOf[i - from];
    SDL_Rect reach{0, 0, 0, 0};
    if (op.kind == DrawOp::Kind::Clear) {
      reach = screen;  // a clear ignores the clip
    } else {
      const SDL_Rect b = Bounds(op);
      if (!SDL_IntersectRect(&b, &in, &reach)) reach = SDL_Rect{0, 0, 0, 0};
    }
    if (reach.w <= 0 || reach.h <= 0 || (cover.w > 0 && Inside(reach, cover))) {
      hidden[i - from] = 1;
      continue;
    }
    const SDL_Rect o = Overwrites(op);
    SDL_Rect c{};
    if (o.w > 0 && SDL_IntersectRect(&o, &in, &c) &&
        static_cast<long long>(c.w) * c.h > static_cast<long long>(cover.w) * cover.h)
      cover = c;
  }
}
}  // namespace

// Marks the calls of `now` and `was` that belong to a longest common
// subsequence of equal calls (Myers' difference, after the equal ends); false
// when more than kMaxEdits calls came, went or changed (the whole screen is
// then as quick to draw).
bool MatchInOrder(const std::vector<DrawOp>& now, const std::vector<DrawOp>& was, std::vector<char>& nowMatched,
                  std::vector<char>& wasMatched) {
  constexpr int kMaxEdits = 128;
  const size_t n = now.size(), m = was.size();
  nowMatched.assign(n, 1);
  wasMatched.assign(m, 1);
  size_t head = 0, tail = 0;
  while (head < n && head < m && now[head] == was[head]) ++head;
  while (tail < n - head && tail < m - head && now[n - 1 - tail] == was[m - 1 - tail]) ++tail;
  const int a = static_cast<int>(n - head - tail), b = static_cast<int>(m - head - tail);
  if (a == 0 && b == 0) return true;
  auto same = [&](int x, int y) { return now[head + x] == was[head + y]; };
  // v[k] is the furthest x on diagonal k (x - y = k) after d edits.
  const int offset = kMaxEdits + 1;
  std::vector<int> v(2 * offset + 1, 0);
  std::vector<std::vector<int>> trace;
  int found = -1;
  for (int e = 0; e <= kMaxEdits && found < 0; ++e) {
    trace.push_back(v);
    for (int k = -e; k <= e; k += 2) {
      int x = (k == -e || (k != e && v[offset + k - 1] < v[offset + k + 1])) ? v[offset + k + 1] : v[offset + k - 1] + 1;
      int y = x - k;
      while (x < a && y < b && same(x, y)) ++x, ++y;
      v[offset + k] = x;
      if (x >= a && y >= b) {
        found = e;
        break;
      }
    }
  }
  if (found < 0) return false;
  // Walk back through the edits, marking what was inserted or deleted.
  int x = a, y = b;
  for (int e = found; e > 0; --e) {
    const std::vector<int>& pv = trace[static_cast<size_t>(e)];
    const int k = x - y;
    const bool down = k == -e || (k != e && pv[offset + k - 1] < pv[offset + k + 1]);
    const int pk = down ? k + 1 : k - 1;
    const int px = pv[offset + pk], py = px - pk;
    while (x > px + (down ? 0 : 1) && y > py + (down ? 1 : 0)) --x, --y;  // the equal run after the edit
    if (down) wasMatched[head + static_cast<size_t>(--y)] = 0;  // a call of the last frame gone
    else nowMatched[head + static_cast<size_t>(--x)] = 0;        // a call of this frame new
    x = px;
    y = py;
  }
  return true;
}

bool DrawList::ChangedRegions(std::vector<SDL_Rect>& out) const {
  out.clear();
  const RenderDevice& d = Device();
  if (redrawWhole_ || allChanged_ || !screenHoldsLast_) return false;
  const SDL_Rect screen{0, 0, d.width, d.height};
  auto dirty = [&](SDL_Texture* t) { return t && std::find(dirty_.begin(), dirty_.end(), t) != dirty_.end(); };
  auto add = [&](const SDL_Rect& b) {
    SDL_Rect r{};
    if (SDL_IntersectRect(&b, &screen, &r)) out.push_back(r);
  };
  auto drawing = [](const DrawOp& op) {
    return op.kind != DrawOp::Kind::Target && op.kind != DrawOp::Kind::Clip && op.kind != DrawOp::Kind::Clear;
  };
  // Calls match by identity, in order: the longest run of equal calls common
  // to both frames stands (they draw the same pixels in the same order), and
  // every other call changed wherever it draws, in this frame and the last. A
  // character carried in front of the furniture is its own calls moving in
  // the list, not every call between its old place and its new one.
  const size_t n = ops_.size(), m = last_.size();
  std::vector<char> nowMatched, wasMatched;
  if (!MatchInOrder(ops_, last_, nowMatched, wasMatched)) return false;
  // Only a frame drawn on the screen alone, from a full clear that both
  // frames begin with, does not depend on what was there before it.
  size_t firstDrawing = 0;
  while (firstDrawing < n && (ops_[firstDrawing].kind == DrawOp::Kind::Target ||
                              ops_[firstDrawing].kind == DrawOp::Kind::Clip))
    ++firstDrawing;
  if (firstDrawing == n || ops_[firstDrawing].kind != DrawOp::Kind::Clear || firstDrawing >= m ||
      !(ops_[firstDrawing] == last_[firstDrawing]))
    return false;
  for (size_t i = 0; i <= firstDrawing; ++i)
    if (!nowMatched[i]) return false;
  for (size_t i = 0; i < n; ++i) {
    const DrawOp& op = ops_[i];
    if (op.kind == DrawOp::Kind::Target && op.tex != d.screenTex) return false;
    if (!drawing(op) && !nowMatched[i]) return false;  // a clip or a clear came or went
    if (op.kind == DrawOp::Kind::Clear && i != firstDrawing) return false;
    if (drawing(op) && (!nowMatched[i] || dirty(op.tex))) add(Bounds(op));
  }
  for (size_t i = 0; i < m; ++i) {
    if (!drawing(last_[i]) && !wasMatched[i]) return false;
    if (drawing(last_[i]) && !wasMatched[i]) add(Bounds(last_[i]));
  }
  if (out.size() > 256) return false;  // much is moving: the whole screen is as quick
  // One region for what lies close together; a region reaching into a
  // scaled or turned copy takes all of it, as those do not cut cleanly
  // (unless stretched once already).
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < out.size() && !merged; ++i)
      for (size_t j = i + 1; j < out.size() && !merged; ++j) {
        const SDL_Rect near{out[i].x - 8, out[i].y - 8, out[i].w + 16, out[i].h + 16};
        if (Overlaps(near, out[j])) {
          out[i] = Union(out[i], out[j]);
          out.erase(out.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
        }
      }
    for (const DrawOp& op : ops_) {
      if (merged) break;
      if (op.kind != DrawOp::Kind::CopyF && op.kind != DrawOp::Kind::CopyEx) continue;
      if (StretchCache::Serves(op)) continue;  // copied unscaled: it cuts cleanly
      const SDL_Rect b = Bounds(op);
      SDL_Rect whole{};
      if (!SDL_IntersectRect(&b, &screen, &whole)) continue;
      for (SDL_Rect& r : out) {
        if (!Overlaps(r, whole)) continue;
        const SDL_Rect u = Union(r, whole);
        if (SDL_RectEquals(&u, &r)) continue;
        r = u;
        merged = true;
      }
    }
    if (out.size() > 16) {
      for (size_t i = 1; i < out.size(); ++i) out[0] = Union(out[0], out[i]);
      out.resize(1);
    }
  }
  long long area = 0;
  for (const SDL_Rect& r : out) area += static_cast<long long>(r.w) * r.h;
  return area * 2 <= static_cast<long long>(d.width) * d.height;  // past half the screen, drawn whole
}

void DrawList::RedrawWithin(const SDL_Rect& area) {
  SDL_Renderer* r = Device().renderer;
  bool hasClip = false, visible = false;
  SDL_Rect clip{0, 0, 0, 0}, in = area;
  auto apply = [&] {
    in = area;
    visible = !hasClip || SDL_IntersectRect(&clip, &area, &in);
    if (visible) SDL_RenderSetClipRect(r, &in);
  };
  apply();
  for (const DrawOp& op : ops_) {
    switch (op.kind) {
      case DrawOp::Kind::Target:
        hasClip = false;
        apply();
        break;
      case DrawOp::Kind::Clip:
        hasClip = op.hasClip;
        clip = op.src;
        apply();
        break;
      case DrawOp::Kind::Clear:
        // A clear ignores the clip: fill the region instead.
        if (!visible) break;
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, op.color.r, op.color.g, op.color.b, op.color.a);
        SDL_RenderFillRect(r, &in);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        break;
      default: {
        const SDL_Rect b = Bounds(op);
        SDL_Rect hit{};
        if (visible && SDL_IntersectRect(&b, &in, &hit)) {
          Run(op);
          pixelsWritten_ += static_cast<long long>(hit.w) * hit.h;
        }
      }
    }
  }
}

long long DrawList::WrittenWhole(const std::vector<char>& hidden) const {
  const RenderDevice& d = Device();
  const SDL_Rect screen{0, 0, d.width, d.height};
  SDL_Rect in = screen;
  bool onScreen = true;
  long long n = 0;
  for (size_t i = sent_; i < ops_.size(); ++i) {
    const DrawOp& op = ops_[i];
    if (i - sent_ < hidden.size() && hidden[i - sent_]) continue;
    switch (op.kind) {
      case DrawOp::Kind::Target:
        onScreen = op.tex == d.screenTex;
        in = screen;
        break;
      case DrawOp::Kind::Clip:
        in = screen;
        if (op.hasClip && !SDL_IntersectRect(&op.src, &screen, &in)) in = SDL_Rect{0, 0, 0, 0};
        break;
      case DrawOp::Kind::Clear:
        if (onScreen) n += static_cast<long long>(screen.w) * screen.h;
        break;
      default: {
        const SDL_Rect b = Bounds(op);
        SDL_Rect hit{};
        if (onScreen && SDL_IntersectRect(&b, &in, &hit)) n += static_cast<long long>(hit.w) * hit.h;
      }
    }
  }
  return n;
}

void DrawList::SendChanged() {
  RenderDevice& d = Device();
  static std::vector<SDL_Rect> regions;
  pixelsWritten_ = 0;
  lastRegions_.clear();
  if (!d.renderer) {
    Flush();
    return;
  }
  if (!ChangedRegions(regions)) {
    // The whole frame, but for what a later opaque call would cover.
    static std::vector<char> hidden;
    MarkHidden(ops_, sent_, SDL_Rect{0, 0, d.width, d.height}, d.screenTex, hidden);
    if (sent_ < ops_.size() && ops_[sent_].kind != DrawOp::Kind::Target) {
      SDL_SetRenderTarget(d.renderer, sentTarget_);
      SDL_RenderSetClipRect(d.renderer, sentHasClip_ ? &sentClip_ : nullptr);
    }
    for (size_t i = sent_; i < ops_.size(); ++i)
      if (!hidden[i - sent_]) Run(ops_[i]);
    pixelsWritten_ = WrittenWhole(hidden);
    sent_ = ops_.size();
    redrawnArea_ = static_cast<long long>(d.width) * d.height;
    return;
  }
  redrawnArea_ = 0;
  lastRegions_ = regions;
  SDL_SetRenderTarget(d.renderer, d.screenTex);
  for (const SDL_Rect& area : regions) {
    RedrawWithin(area);
    redrawnArea_ += static_cast<long long>(area.w) * area.h;
  }
  // The renderer as the frame left it.
  sentTarget_ = d.screenTex;
  sentHasClip_ = false;
  for (const DrawOp& op : ops_) {
    if (op.kind == DrawOp::Kind::Target) sentHasClip_ = false;
    if (op.kind == DrawOp::Kind::Clip) {
      sentHasClip_ = op.hasClip;
      sentClip_ = op.src;
    }
  }
  SDL_RenderSetClipRect(d.renderer, sentHasClip_ ? &sentClip_ : nullptr);
  sent_ = ops_.size();
}

void DrawList::Flush() {
  SDL_Renderer* r = Device().renderer;
  if (sent_ < ops_.size() && r) {
    // Other code may have moved the renderer since the last call went out.
    if (ops_[sent_].kind != DrawOp::Kind::Target) {
      SDL_SetRenderTarget(r, sentTarget_);
      SDL_RenderSetClipRect(r, sentHasClip_ ? &sentClip_ : nullptr);
    }
    for (size_t i = sent_; i < ops_.size(); ++i) Run(ops_[i]);
  }
  sent_ = ops_.size();
  if (recording_) {
    deferring_ = false;
    changed_ = true;  // the frame is on its way: it is shown, whatever it holds
  }
}

void DrawList::Forget(SDL_Texture* target) {
  Flush();
  MarkChanged();
  if (sentTarget_ != target || !target) return;
  sentTarget_ = Device().screenTex;
  sentHasClip_ = false;
  if (SDL_Renderer* r = Device().renderer) SDL_SetRenderTarget(r, sentTarget_);
}

void DrawList::Add(const DrawOp& op) {
  if (!recording_) {
    Run(op);
    if (op.kind != DrawOp::Kind::Target && op.kind != DrawOp::Kind::Clip) {
      changed_ = true;
      if (sentTarget_ == Device().screenTex) screenHoldsLast_ = false;
      // A render texture drawn into between frames: what was drawn from it is stale.
      if (sentTarget_ && sentTarget_ != Device().screenTex) TextureChanging(sentTarget_);
    }
    return;
  }
  ops_.push_back(op);
  if (!deferring_) {
    Run(op);
    sent_ = ops_.size();
  }
}

void DrawList::Run(const DrawOp& op) {
  SDL_Renderer* r = Device().renderer;
  if (!r) return;
  switch (op.kind) {
    case DrawOp::Kind::Target:
      SDL_SetRenderTarget(r, op.tex);
      SDL_RenderSetClipRect(r, nullptr);
      sentTarget_ = op.tex;
      sentHasClip_ = false;
      break;
    case DrawOp::Kind::Clip:
      SDL_RenderSetClipRect(r, op.hasClip ? &op.src : nullptr);
      sentHasClip_ = op.hasClip;
      sentClip_ = op.src;
      break;
    case DrawOp::Kind::Copy:
    case DrawOp::Kind::CopyF:
    case DrawOp::Kind::CopyEx:
      // A scaled copy that holds, stretched once: copied unscaled from then on.
      if (op.kind == DrawOp::Kind::CopyF && Device().surface) {
        SDL_Rect at{};
        if (SDL_Texture* stretched = StretchCache::Use(r, op, at)) {
          DrawOp plain = op;
          plain.kind = DrawOp::Kind::Copy;
          plain.tex = stretched;
          plain.src = SDL_Rect{0, 0, at.w, at.h};
          plain.dst = at;
          Run(plain);
          break;
        }
      }
      // A blended, tinted or faded copy onto the software surface: our own blend, the same pixels.
      if (op.kind == DrawOp::Kind::Copy && Device().surface &&
          SoftwareCopy(r, Device().surface, op.tex, op.blend, op.color, op.src, op.dst))
        break;
      SDL_SetTextureBlendMode(op.tex, op.blend);
      SDL_SetTextureColorMod(op.tex, op.color.r, op.color.g, op.color.b);
      SDL_SetTextureAlphaMod(op.tex, op.color.a);
      if (op.kind == DrawOp::Kind::Copy) SDL_RenderCopy(r, op.tex, &op.src, &op.dst);
      else if (op.kind == DrawOp::Kind::CopyF) SDL_RenderCopyF(r, op.tex, &op.src, &op.fdst);
      else SDL_RenderCopyExF(r, op.tex, &op.src, &op.fdst, op.angle, &op.center, op.flip);
      break;
    case DrawOp::Kind::Fill:
      SDL_SetRenderDrawBlendMode(r, op.blend);
      SDL_SetRenderDrawColor(r, op.color.r, op.color.g, op.color.b, op.color.a);
      SDL_RenderFillRectF(r, &op.fdst);
      SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
      break;
    case DrawOp::Kind::Clear:
      SDL_SetRenderDrawColor(r, op.color.r, op.color.g, op.color.b, op.color.a);
      SDL_RenderClear(r);
      break;
  }
}

namespace {
DrawOp MakeOp(DrawOp::Kind kind, SDL_Texture* tex, SDL_BlendMode blend, SDL_Color color) {
  DrawOp op;
  op.kind = kind;
  op.tex = tex;
  op.blend = blend;
  op.color = color;
  return op;
}
}  // namespace

void DrawList::SetTarget(SDL_Texture* target) {
  hasClip_ = false;
  target_ = target;
  Add(MakeOp(DrawOp::Kind::Target, target, SDL_BLENDMODE_NONE, {}));
}

void DrawList::SetClip(const SDL_Rect* clip) {
  hasClip_ = clip != nullptr;
  if (clip) clip_ = *clip;
  DrawOp op = MakeOp(DrawOp::Kind::Clip, nullptr, SDL_BLENDMODE_NONE, {});
  op.hasClip = hasClip_;
  if (clip) op.src = *clip;
  Add(op);
}

bool DrawList::clip(SDL_Rect& out) const {
  if (hasClip_) out = clip_;
  return hasClip_;
}

namespace {
// A copy or fill reaching well past its target (more than the target's own
// size beyond an edge) is cut to the target, in doubles, before anything
// becomes an int: the renderer turns the rect into ints, which a huge one
// overflows, and a turned one into a temporary picture of its whole size.
// One within that margin is left as it is, so ordinary drawing is untouched.
struct TargetArea {
  double w = 0, h = 0;
  explicit TargetArea(SDL_Texture* target) {
    int tw = Device().width, th = Device().height;
    if (target && target != Device().screenTex) SDL_QueryTexture(target, nullptr, nullptr, &tw, &th);
    w = tw;
    h = th;
  }
  bool Near(double x0, double y0, double x1, double y1) const {
    return x0 >= -w && y0 >= -h && x1 <= 2 * w && y1 <= 2 * h;
  }
};
constexpr double kCutPad = 2;  // pixels kept past the target's edge when cutting

bool Finite(const SDL_FRect& r) {
  return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) && std::isfinite(r.h);
}

// Cuts `dst` (unturned) to [cx0, cx1] x [cy0, cy1] and `src` to the whole
// source pixels under that, mirrored where the copy is flipped. The rect they
// cover stays within the cut (a source pixel wider than it shows as one colour).
void CutTo(SDL_FRect& dst, SDL_Rect* src, double cx0, double cy0, double cx1, double cy1, int flip) {
  const double x0 = dst.x, y0 = dst.y;
  if (src && src->w > 0 && src->h > 0 && dst.w > 0 && dst.h > 0) {
    const double kx = src->w / static_cast<double>(dst.w), ky = src->h / static_cast<double>(dst.h);
    auto range = [](double a, double b, int n, bool mirrored, int& s0, int& s1) {
      if (mirrored) {
        const double m0 = n - b, m1 = n - a;
        a = m0;
        b = m1;
      }
      s0 = std::clamp(static_cast<int>(std::floor(a)), 0, n - 1);
      s1 = std::clamp(static_cast<int>(std::ceil(b)), s0 + 1, n);
    };
    int sx0, sx1, sy0, sy1;
    range((cx0 - x0) * kx, (cx1 - x0) * kx, src->w, flip & SDL_FLIP_HORIZONTAL, sx0, sx1);
    range((cy0 - y0) * ky, (cy1 - y0) * ky, src->h, flip & SDL_FLIP_VERTICAL, sy0, sy1);
    const double ax0 = (flip & SDL_FLIP_HORIZONTAL) ? src->w - sx1 : sx0, ax1 = (flip & SDL_FLIP_HORIZONTAL) ? src->w - sx0 : sx1;
    const double ay0 = (flip & SDL_FLIP_VERTICAL) ? src->h - sy1 : sy0, ay1 = (flip & SDL_FLIP_VERTICAL) ? src->h - sy0 : sy1;
    const double nx0 = std::max(cx0, x0 + ax0 / kx), ny0 = std::max(cy0, y0 + ay0 / ky);
    const double nx1 = std::min(cx1, x0 + ax1 / kx), ny1 = std::min(cy1, y0 + ay1 / ky);
    *src = SDL_Rect{src->x + sx0, src->y + sy0, sx1 - sx0, sy1 - sy0};
    cx0 = nx0, cy0 = ny0, cx1 = nx1, cy1 = ny1;
  }
  dst = SDL_FRect{static_cast<float>(cx0), static_cast<float>(cy0), static_cast<float>(cx1 - cx0),
                  static_cast<float>(cy1 - cy0)};
}

// False when nothing of the copy or fill is left.
bool ClipToTarget(SDL_Texture* target, SDL_FRect& dst, SDL_Rect* src) {
  if (!Finite(dst)) return false;
  const TargetArea area(target);
  const double x0 = dst.x, y0 = dst.y, x1 = x0 + dst.w, y1 = y0 + dst.h;
  if (area.Near(x0, y0, x1, y1)) return true;
  const double cx0 = std::max(x0, -kCutPad), cy0 = std::max(y0, -kCutPad);
  const double cx1 = std::min(x1, area.w + kCutPad), cy1 = std::min(y1, area.h + kCutPad);
  if (!(cx0 < cx1 && cy0 < cy1)) return false;
  CutTo(dst, src, cx0, cy0, cx1, cy1, SDL_FLIP_NONE);
  return true;
}

// The same for a turned copy: the target is taken into the copy's own,
// unturned frame, the copy cut there, and its centre moved so it turns
// about the same point.
bool ClipTurnedToTarget(SDL_Texture* target, SDL_FRect& dst, SDL_Rect& src, SDL_FPoint& center, double angle,
                        int flip) {
  if (!Finite(dst) || !std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(angle)) return false;
  const TargetArea area(target);
  const double rad = angle * 3.14159265358979323846 / 180.0, c = std::cos(rad), s = std::sin(rad);
  const double px = static_cast<double>(dst.x) + center.x, py = static_cast<double>(dst.y) + center.y;
  // The copy's corners on the target, and the target's corners in the copy's frame.
  double bx0 = 1e300, by0 = 1e300, bx1 = -1e300, by1 = -1e300;
  double ux0 = 1e300, uy0 = 1e300, ux1 = -1e300, uy1 = -1e300;
  for (int i = 0; i < 4; ++i) {
    const double dx = dst.x + ((i & 1) ? static_cast<double>(dst.w) : 0.0) - px;
    const double dy = dst.y + ((i & 2) ? static_cast<double>(dst.h) : 0.0) - py;
    const double x = px + dx * c - dy * s, y = py + dx * s + dy * c;
    bx0 = std::min(bx0, x), by0 = std::min(by0, y), bx1 = std::max(bx1, x), by1 = std::max(by1, y);
    const double tx = (i & 1) ? area.w + kCutPad : -kCutPad, ty = (i & 2) ? area.h + kCutPad : -kCutPad;
    const double ex = tx - px, ey = ty - py;
    const double u = px + ex * c + ey * s, v = py - ex * s + ey * c;
    ux0 = std::min(ux0, u), uy0 = std::min(uy0, v), ux1 = std::max(ux1, u), uy1 = std::max(uy1, v);
  }
  if (area.Near(bx0, by0, bx1, by1)) return true;
  const double x0 = dst.x, y0 = dst.y, x1 = x0 + dst.w, y1 = y0 + dst.h;
  const double cx0 = std::max(x0, ux0), cy0 = std::max(y0, uy0), cx1 = std::min(x1, ux1), cy1 = std::min(y1, uy1);
  if (!(cx0 < cx1 && cy0 < cy1)) return false;
  CutTo(dst, &src, cx0, cy0, cx1, cy1, flip);
  center = SDL_FPoint{static_cast<float>(px - dst.x), static_cast<float>(py - dst.y)};
  return true;
}
}  // namespace

void DrawList::Copy(SDL_Texture* tex, SDL_BlendMode blend, SDL_Color mod, const SDL_Rect& src, const SDL_Rect& dst) {
  DrawOp op = MakeOp(DrawOp::Kind::Copy, tex, blend, mod);
  op.src = src;
  op.dst = dst;
  Add(op);
}

void DrawList::CopyF(SDL_Texture* tex, SDL_BlendMode blend, SDL_Color mod, const SDL_Rect& src, const SDL_FRect& dst) {
  DrawOp op = MakeOp(DrawOp::Kind::CopyF, tex, blend, mod);
  op.src = src;
  op.fdst = dst;
  if (!ClipToTarget(target_, op.fdst, &op.src)) return;
  Add(op);
}

void DrawList::CopyEx(SDL_Texture* tex, SDL_Color mod, const SDL_Rect& src, const SDL_FRect& dst, double angle,
                      SDL_FPoint center, SDL_RendererFlip flip) {
  DrawOp op = MakeOp(DrawOp::Kind::CopyEx, tex, SDL_BLENDMODE_BLEND, mod);
  op.src = src;
  op.fdst = dst;
  op.angle = angle;
  op.center = center;
  op.flip = flip;
  if (!ClipTurnedToTarget(target_, op.fdst, op.src, op.center, op.angle, op.flip)) return;
  Add(op);
}

void DrawList::Fill(SDL_BlendMode blend, SDL_Color c, const SDL_FRect& dst) {
  DrawOp op = MakeOp(DrawOp::Kind::Fill, nullptr, blend, c);
  op.fdst = dst;
  if (!ClipToTarget(target_, op.fdst, nullptr)) return;
  Add(op);
}

void DrawList::Clear(SDL_Color c) { Add(MakeOp(DrawOp::Kind::Clear, nullptr, SDL_BLENDMODE_NONE, c)); }

void DrawList::RecordedSince(size_t count, std::vector<DrawOp>& out) const {
  if (!recording_ || count > ops_.size()) return;
  out.insert(out.end(), ops_.begin() + static_cast<std::ptrdiff_t>(count), ops_.end());
}

void DrawList::Replay(const std::vector<DrawOp>& ops) {
  for (const DrawOp& op : ops) Add(op);
}

}  // namespace engine::detail
