/*
 * Answers questions about the program and the device, and passes a few requests on to the desktop,
 * SDL and the engine. The settings live in file-level variables: the frame rate and focus are only
 * stored for others to read, while a new sleep timeout is also handed to SDL at once. OpenURL
 * checks a link, records it, and then either launches the desktop's opener or just logs it.
 * Language and memory are worked out afresh on each call from the environment and the system. The
 * variables have no lock, so calls that change them must not run alongside others that use them.
 */
#include "engine/platform/Application.h"

#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/app/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"

#ifndef PELK_APP_VERSION
#define PELK_APP_VERSION "1.0.0"
#endif

namespace engine {

namespace {

std::vector<std::string> g_openedUrls;
int g_targetFrameRate = -1;
int g_sleepTimeout = SleepTimeout::SystemSetting;
bool g_focused = true;

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// The scheme before ':', lower-cased; empty when there is none.
std::string SchemeOf(const std::string& url) {
  auto colon = url.find(':');
  if (colon == std::string::npos || colon == 0) return {};
  // A character that cannot be in a scheme means the colon belongs to something else: "a/b:c" has
  // no scheme, while "Mailto:x" gives "mailto".
  for (size_t i = 0; i < colon; ++i) {
    unsigned char c = static_cast<unsigned char>(url[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return {};
  }
  return Lower(url.substr(0, colon));
}

// Compared as unsigned char, so UTF-8 bytes from 0x80 up do not count as control characters.
bool HasControlChars(const std::string& s) {
  return std::any_of(s.begin(), s.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

// Hands the link to the desktop's opener without a shell, so nothing in the
// URL is ever interpreted as a command. The double fork lets the opener
// outlive us without leaving a zombie behind.
void LaunchOpener(const std::string& url) {
  // Built before fork: the child may only do async-signal-safe work.
  const char* argv[] = {"xdg-open", url.c_str(), nullptr};
  pid_t child = ::fork();
  if (child < 0) {
    Log::Warning("OpenURL: cannot start xdg-open");
    return;
  }
  // The first child forks the opener and exits at once; the orphaned opener is then reaped by the
  // system instead of by us.
  if (child == 0) {
    if (::fork() == 0) {
      ::execvp(argv[0], const_cast<char* const*>(argv));
      ::_exit(127);
    }
    ::_exit(0);
  }
  // Reaps the first child, which is a short wait, and retries if a signal interrupts it. The
  // status says nothing about the opener, so a missing xdg-open goes unnoticed here.
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
}

// Without SDL's video subsystem the timeout is only remembered. Any value other than NeverSleep
// lets the screen saver run.
void ApplySleepTimeout() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (g_sleepTimeout == SleepTimeout::NeverSleep) SDL_DisableScreenSaver();
  else SDL_EnableScreenSaver();
}

}  // namespace

std::string Application::version() { return PELK_APP_VERSION; }
std::string Application::productName() { return "Pelk Hospital"; }
std::string Application::identifier() { return "com.pelk.hospital"; }
std::string Application::platform() { return "Linux"; }
bool Application::isEditor() { return false; }

std::string Application::LanguageFromLocale(const std::string& locale) {
  // "de_DE.UTF-8@euro" -> "de", "zh_TW" -> "zh" with region "TW".
  std::string lang = locale.substr(0, locale.find_first_of("_.@-"));
  std::string region;
  // The region only matters for Chinese: "zh_HK.UTF-8" gives "zh" and "hk", hence
  // ChineseTraditional, while a bare "zh" has no region and becomes ChineseSimplified.
  auto us = locale.find_first_of("_-");
  if (us != std::string::npos) region = locale.substr(us + 1, 2);
  lang = Lower(lang);
  region = Lower(region);
  if (lang == "zh") return (region == "tw" || region == "hk" || region == "mo") ? "ChineseTraditional" : "ChineseSimplified";
  static const std::pair<const char*, const char*> kTable[] = {
      {"en", "English"},    {"de", "German"},     {"fr", "French"},     {"es", "Spanish"},   {"it", "Italian"},
      {"pt", "Portuguese"}, {"nl", "Dutch"},      {"sv", "Swedish"},    {"da", "Danish"},    {"nb", "Norwegian"},
      {"nn", "Norwegian"},  {"no", "Norwegian"},  {"fi", "Finnish"},    {"is", "Icelandic"}, {"pl", "Polish"},
      {"cs", "Czech"},      {"sk", "Slovak"},     {"hu", "Hungarian"},  {"ro", "Romanian"},  {"bg", "Bulgarian"},
      {"ru", "Russian"},    {"uk", "Ukrainian"},  {"be", "Belarusian"}, {"el", "Greek"},     {"tr", "Turkish"},
      {"ar", "Arabic"},     {"he", "Hebrew"},     {"ja", "Japanese"},   {"ko", "Korean"},    {"th", "Thai"},
      {"vi", "Vietnamese"}, {"id", "Indonesian"}, {"ca", "Catalan"},    {"eu", "Basque"},    {"et", "Estonian"},
      {"lv", "Latvian"},    {"lt", "Lithuanian"}, {"sl", "Slovenian"},  {"hr", "SerboCroatian"}, {"sr", "SerboCroatian"},
      {"af", "Afrikaans"},  {"fo", "Faroese"},    {"hi", "Hindi"},
  };
  // Codes without an entry, such as the "c" from the "C" locale, fall through to English.
  for (auto& [code, name] : kTable)
    if (lang == code) return name;
  return "English";
}

std::string Application::systemLanguage() {
  const char* lang = std::getenv("LANG");
  // A std::string must not be built from a null pointer, so an unset LANG becomes "" and ends up
  // as English.
  return LanguageFromLocale(lang ? lang : "");
}

int Application::systemMemorySizeMB() {
  std::ifstream in("/proc/meminfo");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("MemTotal:", 0) != 0) continue;
    std::istringstream ss(line.substr(9));
    long long kb = 0;
    // The figure is in kB: 16384000 gives 16000 MB. An unreadable or zero value moves on to the
    // next line and finally to sysconf.
    if (ss >> kb && kb > 0) return static_cast<int>(kb / 1024);
  }
  long pages = ::sysconf(_SC_PHYS_PAGES), size = ::sysconf(_SC_PAGE_SIZE);
  // Widened before multiplying, so the byte count does not overflow where long has 32 bits. A
  // result of 0 from this method means the size is unknown.
  if (pages > 0 && size > 0) return static_cast<int>(static_cast<long long>(pages) * size / (1024 * 1024));
  return 0;
}

void Application::OpenURL(const std::string& url) {
  const std::string scheme = SchemeOf(url);
  // Checked before anything is recorded or launched, so a refused link never shows up in
  // openedUrls.
  if ((scheme != "http" && scheme != "https" && scheme != "mailto") || HasControlChars(url)) {
    Log::Warning("OpenURL refused '" + url + "': only http, https and mailto links are opened");
    return;
  }
  // Recorded before the launch, so the list shows accepted links even when headless or when the
  // opener fails to start.
  g_openedUrls.push_back(url);
  if (Engine::IsInitialized() && !Engine::IsHeadless()) LaunchOpener(url);
  else Log::Info("OpenURL " + url);
}

// This is the live list, not a copy: a later OpenURL or ClearOpenedUrls can invalidate references
// and iterators into it.
const std::vector<std::string>& Application::openedUrls() { return g_openedUrls; }
void Application::ClearOpenedUrls() { g_openedUrls.clear(); }

int Application::targetFrameRate() { return g_targetFrameRate; }
// Zero and negative rates all become -1, so readers have a single value to test for the default.
void Application::SetTargetFrameRate(int fps) { g_targetFrameRate = fps <= 0 ? -1 : fps; }

int Application::sleepTimeout() { return g_sleepTimeout; }
void Application::SetSleepTimeout(int value) {
  g_sleepTimeout = value;
  ApplySleepTimeout();
}

bool Application::isFocused() { return g_focused; }
void Application::SetFocused(bool focused) { g_focused = focused; }

NetworkReachability Application::internetReachability() {
  // Only the variable's presence counts, so even an empty PELK_OFFLINE means offline. No network
  // is probed.
  return std::getenv("PELK_OFFLINE") ? NetworkReachability::NotReachable
                                     : NetworkReachability::ReachableViaLocalAreaNetwork;
}

void Application::Quit() {
  // Saved before the stop is requested, so the write does not depend on how the engine shuts down.
  PlayerPrefs::Save();
  Engine::RequestQuit();
}

}  // namespace engine
