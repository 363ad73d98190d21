/*
 * Keeps rasters in a list ordered by use, with an index from owner and width to list position and
 * a running byte total; these three must change together. Find moves an entry to the front, and
 * Trim removes from the back. Insert does not check the budget itself, so a caller that wants to
 * stay within it calls MakeRoom first. The returned raw pointers are kept alive by the cache only
 * while their entry stays.
 */
#include "engine/render/RasterCache.h"

#include <cmath>
#include <list>
#include <map>

#include "engine/core/Time.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
using Key = std::pair<uint64_t, int>;  // owner, width

// The key is repeated here so Trim can get from the list's last entry to its index record.
struct Entry {
  Key key;
  std::shared_ptr<Texture2D> tex;
  size_t bytes = 0;
  int lastFrame = 0;
};

// List iterators stay valid when other entries are erased or an entry is spliced to the front,
// which lets the index store them.
struct State {
  size_t budget = 32u << 20;
  size_t bytes = 0;
  std::list<Entry> lru;  // most recently used first
  std::map<Key, std::list<Entry>::iterator> index;
};

// Never destroyed: sprites in static caches forget their rasters at exit.
State& S() {
  static State* s = new State;
  return *s;
}

size_t BytesOf(const Texture2D& t) { return static_cast<size_t>(t.width()) * static_cast<size_t>(t.height()) * 4; }

// The index record goes last, because the two steps before it still read through `it`.
void Erase(std::map<Key, std::list<Entry>::iterator>::iterator it) {
  State& s = S();
  s.bytes -= it->second->bytes;
  s.lru.erase(it->second);
  s.index.erase(it);
}

// Drops from the old end while over `limit`; rasters on screen stay.
void Trim(size_t limit) {
  State& s = S();
  const int frame = Time::frameCount();
  while (s.bytes > limit && !s.lru.empty()) {
    const int last = s.lru.back().lastFrame;
    // At frame 10, entries used at 9 or 10 stop the trim, while 8 goes, and so does 500 left from
    // before a reset. Entries nearer the front were used later still, so there is no need to look
    // past this one.
    if (last >= frame - 1 && last <= frame) break;  // on screen (a reset world restarts the count)
    Erase(s.index.find(s.lru.back().key));
  }
}
}  // namespace

void RasterCache::SetBudget(size_t bytes) {
  S().budget = bytes;
  Trim(bytes);
}

size_t RasterCache::budget() { return S().budget; }
size_t RasterCache::bytes() { return S().bytes; }
int RasterCache::count() { return static_cast<int>(S().index.size()); }

void RasterCache::Clear() {
  State& s = S();
  s.index.clear();
  s.lru.clear();
  s.bytes = 0;
}

Texture2D* RasterCache::Find(uint64_t owner, int width) {
  State& s = S();
  auto it = s.index.find({owner, width});
  if (it == s.index.end()) return nullptr;
  it->second->lastFrame = Time::frameCount();
  s.lru.splice(s.lru.begin(), s.lru, it->second);
  Texture2D* found = it->second->tex.get();
  // The entry found is now at the front and stamped with this frame, so the trim stops before it
  // and `found` stays valid.
  if (s.bytes > s.budget) Trim(s.budget);  // went over for rasters on screen; they may be off it now
  return found;
}

int RasterCache::Nearest(uint64_t owner, int width) {
  State& s = S();
  int best = 0;
  float bestDist = 0;
  auto consider = [&](std::map<Key, std::list<Entry>::iterator>::iterator it) {
    if (it == s.index.end() || it->first.first != owner) return;
    // The logarithm compares ratios: for width 100, a cached 150 (0.41) beats 60 (0.51) although
    // 60 is fewer pixels away.
    const float d = std::fabs(std::log(static_cast<float>(it->first.second) / static_cast<float>(width)));
    if (best == 0 || d < bestDist) {
      best = it->first.second;
      bestDist = d;
    }
  };
  // Keys sort by owner, then width, so only the first at or above the width and the one before it
  // can be nearest.
  auto above = s.index.lower_bound({owner, width});
  consider(above);
  if (above != s.index.begin()) consider(std::prev(above));
  return best;
}

bool RasterCache::MakeRoom(size_t bytes) {
  State& s = S();
  // Without this return the unsigned subtraction below would wrap to a huge limit.
  if (bytes > s.budget) return false;
  Trim(s.budget - bytes);
  return s.bytes + bytes <= s.budget;
}

Texture2D* RasterCache::Insert(uint64_t owner, int width, std::shared_ptr<Texture2D> tex) {
  if (!tex) return nullptr;
  State& s = S();
  // The old raster must go first, or its bytes would stay in the total and its list entry would
  // lose its index record.
  if (auto old = s.index.find({owner, width}); old != s.index.end()) Erase(old);
  Entry e{{owner, width}, std::move(tex), 0, Time::frameCount()};
  e.bytes = BytesOf(*e.tex);
  s.bytes += e.bytes;
  s.lru.push_front(std::move(e));
  s.index[{owner, width}] = s.lru.begin();
  return s.lru.front().tex.get();
}

void RasterCache::Forget(uint64_t owner) {
  State& s = S();
  auto it = s.index.lower_bound({owner, 0});
  while (it != s.index.end() && it->first.first == owner) Erase(it++);
}

int RasterCache::CountFor(uint64_t owner) {
  State& s = S();
  int n = 0;
  for (auto it = s.index.lower_bound({owner, 0}); it != s.index.end() && it->first.first == owner; ++it) ++n;
  return n;
}

}  // namespace engine
