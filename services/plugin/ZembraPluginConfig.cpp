/*
 * Decides from its text alone whether a link may be used: it checks length and characters first,
 * then the scheme and the host.
 */
#include "services/plugin/ZembraPluginConfig.h"

#include <cctype>

namespace Game::inline Services {

bool ZembraPluginConfig::IsSafeLink(const std::string& url) {
  if (url.size() > 2048) return false;
  for (char c : url)
    if (std::iscntrl(static_cast<unsigned char>(c)) || c == ' ' || c == '\\') return false;
  auto hostOf = [&](size_t from) {
    const size_t end = url.find_first_of("/?#", from);
    return url.substr(from, end == std::string::npos ? std::string::npos : end - from);
  };
  if (url.rfind("https://", 0) == 0) {
    const std::string host = hostOf(8);
    // In a URL, text before an @ is user information and not the host, so such a link could show
    // one host and lead to another.
    return !host.empty() && host.find('@') == std::string::npos;
  }
  if (allowLoopbackHttp && url.rfind("http://", 0) == 0) {
    std::string host = hostOf(7);
    host = host.substr(0, host.find(':'));
    return host == "127.0.0.1" || host == "localhost";
  }
  return false;
}

}  // namespace Game::Services
