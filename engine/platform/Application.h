#pragma once
// Facts about the running application and the device, and a few requests to
// the operating system (open a web page, keep the screen awake, quit).
#include <string>
#include <vector>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

namespace SleepTimeout {
inline constexpr int NeverSleep = -1;
inline constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

namespace Application {
std::string version();      // the build's PELK_APP_VERSION, else "1.0.0"
std::string productName();  // "Pelk Hospital"
std::string identifier();   // reverse-domain id
std::string platform();     // "Linux"
bool isEditor();            // always false: there is no editor
// The user's language by English name ("English", "German", ...) from $LANG;
// "English" when unset or unknown.
std::string systemLanguage();
// The same mapping for a locale string such as "de_DE.UTF-8".
std::string LanguageFromLocale(const std::string& locale);
int systemMemorySizeMB();

// Opens a web page or mail link in the user's browser. Only http, https and
// mailto links are opened; anything else is refused with a log line.
void OpenURL(const std::string& url);
// Links OpenURL accepted, oldest first (tests read this).
const std::vector<std::string>& openedUrls();
void ClearOpenedUrls();

// -1: the platform default (vsync in a window).
int targetFrameRate();
void SetTargetFrameRate(int fps);
// SleepTimeout::NeverSleep keeps the screen on (the screen saver is held off).
int sleepTimeout();
void SetSleepTimeout(int value);

bool isFocused();
NetworkReachability internetReachability();  // NotReachable when $PELK_OFFLINE is set

// Saves preferences and asks the engine to stop after this frame.
void Quit();

// Engine internals: the window backend reports focus changes.
void SetFocused(bool focused);
}  // namespace Application

}  // namespace engine
