#pragma once
// Small text helpers shared by the runtime.
#include <string>

namespace Library {

struct StringExtension {
  // Without surrounding blanks, tabs and line breaks.
  static std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
  }
};

}  // namespace Library
