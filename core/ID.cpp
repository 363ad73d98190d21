/*
 * Translates between the kind, merge and hover numbers and their names. The lookup tables are
 * expanded from the same lists that define the constants, so a new list entry gets its name here
 * without further edits. The FromName functions build on TryParse and add a logged fallback.
 */
#include "core/ID.h"

#include "engine/core/EnumNames.h"
#include "engine/platform/Log.h"

namespace Core {

namespace {

#define PELK_KIND_NAME(name, value) {ID::name, #name},
constexpr engine::EnumName<int> kKinds[] = {PELK_ENTITY_KINDS(PELK_KIND_NAME)};
#undef PELK_KIND_NAME
#define PELK_MERGE_NAME(name, value) {ID::MergeID::name, #name},
constexpr engine::EnumName<ID::MergeID> kMergeNames[] = {PELK_MERGE_IDS(PELK_MERGE_NAME)};
#undef PELK_MERGE_NAME
#define PELK_HOVER_NAME(name, value) {ID::HoverID::name, #name},
constexpr engine::EnumName<ID::HoverID> kHoverNames[] = {PELK_HOVER_IDS(PELK_HOVER_NAME)};
#undef PELK_HOVER_NAME

// Turns the null of a failed lookup into "", so callers can append the result to a string
// directly.
template <class E, size_t N>
const char* NameIn(const engine::EnumName<E> (&table)[N], E value) {
  const char* name = engine::NameOf(table, value);
  return name ? name : "";
}

}  // namespace

// True for 508, 509 and 512 alone; neighbouring wearables such as MASKWEAR (510) give false.
bool ID::IsCharacterAsset(int id) { return id == EYE_WEAR || id == HEAD_WEAR || id == BODY_WEAR; }

const char* ID::NameOf(int id) { return NameIn(kKinds, id); }

const char* ToString(ID::MergeID id) { return NameIn(kMergeNames, id); }
const char* ToString(ID::HoverID id) { return NameIn(kHoverNames, id); }

bool TryParse(const std::string& name, ID::MergeID& out) { return engine::TryParseName(kMergeNames, name, out); }
// Names sharing a value do not survive a round trip: "LensEyeWear" parses to 508, which ToString
// gives back as "EyeWear".
bool TryParse(const std::string& name, ID::HoverID& out) { return engine::TryParseName(kHoverNames, name, out); }

// Matching is exact, so "BANANA" gives 1 while "banana" is logged and gives the fallback.
ID::MergeID MergeIDFromName(const std::string& name, ID::MergeID fallback) {
  ID::MergeID out = fallback;
  if (!TryParse(name, out)) {
    engine::Log::Warning("Unknown merge id \"" + name + "\", using " + ToString(fallback));
    return fallback;
  }
  return out;
}

ID::HoverID HoverIDFromName(const std::string& name, ID::HoverID fallback) {
  ID::HoverID out = fallback;
  if (!TryParse(name, out)) {
    engine::Log::Warning("Unknown hover id \"" + name + "\", using " + ToString(fallback));
    return fallback;
  }
  return out;
}

}  // namespace Core
