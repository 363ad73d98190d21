#pragma once
// Every renderer call a frame makes goes through here. While a frame is
// being recorded the calls are kept, and only sent to the renderer at the end
// when they differ from the last frame sent (or something they read changed),
// so an idle screen costs no drawing at all. Outside a recorded frame calls
// run at once. Private to engine/render.
//
// The screen keeps the last frame sent. When a frame makes the same calls as
// that one apart from a few that moved, changed, came or went (calls matched
// by identity, in order), only the regions those touch, now and in the last
// frame, are drawn again (every call that reaches
// them, clipped to them); the rest of the screen stands. In a furnished room
// where only the characters sway, that is a small part of the screen.
#include <SDL2/SDL.h>

#include <vector>

namespace engine::detail {

struct DrawOp {
  enum class Kind : uint8_t { Target, Clip, Copy, CopyF, CopyEx, Fill, Clear };
  Kind kind = Kind::Clear;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  bool hasClip = false;
  SDL_Color color{0, 0, 0, 0};  // copies: the colour and alpha mods
  SDL_Texture* tex = nullptr;   // Target: the target (nullptr: the default one); copies: the source
  SDL_Rect src{0, 0, 0, 0};     // Copy, Clip: source and clip rect
  SDL_Rect dst{0, 0, 0, 0};     // Copy
  SDL_FRect fdst{0, 0, 0, 0};   // CopyF, CopyEx, Fill
  double angle = 0.0;
  SDL_FPoint center{0, 0};
  bool operator==(const DrawOp& o) const;
};

class DrawList {
 public:
  // Starts recording a frame.
  void Begin();
  // Ends the frame: sends what is pending and true; false (nothing sent) when
  // `skipSame` and the frame is the same as the last one sent.
  bool End(bool skipSame);
  bool recording() const { return recording_; }
  // Sends what is pending now; the rest of the frame then runs at once.
  // Before anything reads the renderer or changes a texture a pending call uses.
  void Flush();
  // Something the calls draw from changed: the next frame is sent even when
  // its calls are the same, and nothing drawn before is reused.
  void MarkChanged();
  // `tex` is about to get new pixels or settings, or be destroyed: pending
  // calls that use it are sent first, and drawings made with it are not reused.
  void TextureChanging(SDL_Texture* tex);
  // Pixels drawn again in the last frame sent (the screen's area when it was
  // drawn whole).
  long long redrawnArea() const { return redrawnArea_; }
  // Pixels the calls of the last frame sent wrote, counted by their bounds
  // within the clip (a pixel drawn twice counts twice).
  long long pixelsWritten() const { return pixelsWritten_; }
  // The screen regions the last frame sent drew again; empty when it drew
  // the whole screen.
  const std::vector<SDL_Rect>& lastRegions() const { return lastRegions_; }
  // Draws every frame whole, never only what changed (for comparisons).
  void SetRedrawWhole(bool on) { redrawWhole_ = on; }
  // Before `target` is destroyed: the renderer is moved off it if there.
  void Forget(SDL_Texture* target);

  void SetTarget(SDL_Texture* target);
  void SetClip(const SDL_Rect* clip);
  // The clip in effect; false when none.
  bool clip(SDL_Rect& out) const;
  void Copy(SDL_Texture* tex, SDL_BlendMode blend, SDL_Color mod, const SDL_Rect& src, const SDL_Rect& dst);
  void CopyF(SDL_Texture* tex, SDL_BlendMode blend, SDL_Color mod, const SDL_Rect& src, const SDL_FRect& dst);
  void CopyEx(SDL_Texture* tex, SDL_Color mod, const SDL_Rect& src, const SDL_FRect& dst, double angle,
              SDL_FPoint center, SDL_RendererFlip flip);
  void Fill(SDL_BlendMode blend, SDL_Color c, const SDL_FRect& dst);
  void Clear(SDL_Color c);
  // The target calls draw into now (nullptr: the default one).
  SDL_Texture* target() const { return target_; }
  // Calls recorded so far in this frame; 0 outside a recorded frame.
  size_t recordedCount() const { return recording_ ? ops_.size() : 0; }
  // The calls recorded since `count`, appended to `out`.
  void RecordedSince(size_t count, std::vector<DrawOp>& out) const;
  // Makes `ops` again, as the calls that made them would (kept ones, checked
  // by the caller to be what those calls would make now).
  void Replay(const std::vector<DrawOp>& ops);

 private:
  void Add(const DrawOp& op);
  void Run(const DrawOp& op);
  // Sends the pending frame: the regions that changed since the last frame
  // sent when that pays, else the whole of it.
  void SendChanged();
  // The screen regions where this frame differs from the last one sent;
  // false when it must be drawn whole.
  bool ChangedRegions(std::vector<SDL_Rect>& out) const;
  // Pixels the pending calls write on the screen, drawn whole but for those
  // flagged in `hidden` (one flag a call from sent_).
  long long WrittenWhole(const std::vector<char>& hidden) const;
  // Draws ops_ again within `area` only.
  void RedrawWithin(const SDL_Rect& area);

  std::vector<DrawOp> ops_, last_;
  size_t sent_ = 0;         // ops_ before this index have gone to the renderer
  bool recording_ = false;  // calls are kept until End (or a Flush)
  bool deferring_ = false;  // ... and not yet sent
  bool changed_ = true;     // nothing sent yet, or a source changed since
  bool hasClip_ = false;
  SDL_Rect clip_{0, 0, 0, 0};
  SDL_Texture* target_ = nullptr;  // the target calls draw into (nullptr: the default one)
  // The state the renderer was left in by the last call sent.
  SDL_Texture* sentTarget_ = nullptr;
  bool sentHasClip_ = false;
  SDL_Rect sentClip_{0, 0, 0, 0};
  // Textures changed since the last frame ended; everything when `allChanged_`.
  std::vector<SDL_Texture*> dirty_;
  bool allChanged_ = true;
  // The screen shows last_ as drawn: nothing else was drawn on it since.
  bool screenHoldsLast_ = false;
  long long redrawnArea_ = 0;
  long long pixelsWritten_ = 0;
  std::vector<SDL_Rect> lastRegions_;
  bool redrawWhole_ = false;
};

}  // namespace engine::detail
