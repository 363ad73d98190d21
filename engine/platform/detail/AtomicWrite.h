#pragma once
// The atomic write without logging, for the HTTP worker thread (it reports
// errors through the response instead).
#include <string>
#include <string_view>

namespace engine::detail {

// Empty on success, otherwise why it failed. The target is left untouched on
// failure and no temporary file remains.
std::string WriteFileAtomicQuiet(const std::string& path, std::string_view bytes);

}  // namespace engine::detail
