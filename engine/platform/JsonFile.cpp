/*
 * Turns JSON text into a tree only after checking its size and nesting, and prints shortened trees
 * for messages. Parse relies on NestingDepth, a flat scan of the raw text, to refuse deep input
 * before any tree exists. Excerpt relies on a recursive writer that stops soon after its length
 * budget is passed.
 */
#include "engine/platform/JsonFile.h"

namespace engine {

namespace {

// Levels of an excerpt written out before the rest is elided.
constexpr int kExcerptDepth = 8;

// Going past maxChars is deliberate: the overshoot tells Excerpt that something was cut.
void WriteExcerpt(const nlohmann::json& node, std::string& out, size_t maxChars, int depth) {
  if (out.size() > maxChars) return;
  const bool object = node.is_object();
  if (!object && !node.is_array()) {
    std::string text = node.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // One character over the limit is enough to keep that signal.
    if (text.size() > maxChars) text.resize(maxChars + 1);
    out += text;
    return;
  }
  const char* brackets = object ? "{}" : "[]";
  out += brackets[0];
  if (depth >= kExcerptDepth && !node.empty()) {
    out += "...";
  } else {
    bool first = true;
    for (auto it = node.begin(); it != node.end() && out.size() <= maxChars; ++it) {
      if (!first) out += ',';
      first = false;
      // Dumped as a JSON value so the key comes out quoted and escaped.
      if (object) out += nlohmann::json(it.key()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + ':';
      WriteExcerpt(*it, out, maxChars, depth + 1);
    }
  }
  out += brackets[1];
}

}  // namespace

int JsonFile::NestingDepth(std::string_view text, int stopAt) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skips the escaped character, so \" does not end the string.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        break;
      case '[':
      case '{':
        if (++depth > deepest) {
          deepest = depth;
          // Returns stopAt + 1 at once, which is all Parse needs to refuse the text.
          if (deepest > stopAt) return deepest;
        }
        break;
      case ']':
      case '}':
        // Stray closers must not go below zero, or they would hide later levels: "]][[" counts as
        // 2.
        if (depth > 0) --depth;
        break;
      default:
        break;
    }
  }
  return deepest;
}

// Both limits are inclusive. *why is written only on failure and may be null.
std::optional<nlohmann::json> JsonFile::Parse(std::string_view text, std::string* why, Limits limits) {
  auto fail = [why](std::string reason) -> std::optional<nlohmann::json> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  if (text.size() > limits.maxBytes)
    return fail(std::to_string(text.size()) + " bytes, over the limit of " + std::to_string(limits.maxBytes));
  // Counted before parsing: the tree a deeper text builds would overflow
  // the stack of the first copy or print of it.
  if (NestingDepth(text, limits.maxDepth) > limits.maxDepth)
    return fail("nested deeper than " + std::to_string(limits.maxDepth) + " levels");
  try {
    return nlohmann::json::parse(text);
  } catch (const std::exception& e) {
    return fail(e.what());
  }
}

// The dots come on top of maxChars: [1,2,3] with a limit of 4 is built as "[1,2,]" and returned as
// "[1,2...".
std::string JsonFile::Excerpt(const nlohmann::json& node, size_t maxChars) {
  std::string out;
  WriteExcerpt(node, out, maxChars, 0);
  if (out.size() > maxChars) {
    out.resize(maxChars);
    out += "...";
  }
  return out;
}

}  // namespace engine
