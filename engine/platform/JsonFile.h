#pragma once
// The one parse of JSON text that came from a file or a download. Text past
// a size or nesting limit is refused before the parser sees it, so nothing
// that later copies, prints or walks the tree can run out of stack.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

namespace JsonFile {

struct Limits {
  // Bytes of text.
  size_t maxBytes = 16u * 1024u * 1024u;
  // Arrays and objects open at once.
  int maxDepth = 64;
};

// Saves, preferences, configurations and downloads.
inline constexpr Limits kDataLimits{};
// Packaged content (scenes and prefabs nest deeper than any save).
inline constexpr Limits kContentLimits{64u * 1024u * 1024u, 512};

// The parsed value, or none with the reason in *why (size, depth or syntax).
std::optional<nlohmann::json> Parse(std::string_view text, std::string* why, Limits limits = kDataLimits);

// The deepest nesting of arrays and objects in the text, ignoring strings;
// stops counting once past `stopAt`.
int NestingDepth(std::string_view text, int stopAt);

// At most `maxChars` of the node's compact text, "..." marking a cut; for log
// lines, which never print a whole tree.
std::string Excerpt(const nlohmann::json& node, size_t maxChars = 200);

}  // namespace JsonFile

}  // namespace engine
