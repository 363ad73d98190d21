#pragma once
// The web addresses the services use. The hosts are settings of this build
// (no maker's server exists for it yet, so they name no real host); the
// paths are fixed. Tests point the hosts at a server of their own.
#include <string>

namespace Game::inline Services {

struct ZembraPluginConfig {
  // The maker's web site (feedback, privacy and terms pages).
  static inline std::string webHost = "https://www.pelk-hospital.invalid";
  // The cross-promotion storage host.
  static inline std::string storageHost = "https://moreapps.pelk-hospital.invalid";
  // The app store's web site and this app's id there.
  static inline std::string storeHost = "https://play.google.com";
  static inline std::string packageId = "com.pelk.hospital";
  // Plain http only to 127.0.0.1 and localhost (a test's own server).
  static inline bool allowLoopbackHttp = false;

  static std::string FEEDBACK_URL() { return webHost + "/pelk/pelk_hospital_feedback.php"; }
  static std::string PRIVACY_POLICY_URL() { return webHost + "/privacypolicy-pelk.php"; }
  static std::string TERMS_OF_SERVICE_URL() { return webHost + "/co/terms_of_service.php"; }
  static std::string APP_STORE_URL() { return storeHost + "/store/apps/details?id=" + packageId; }
  static std::string VERSION_URL() { return storageHost + "/versionInfo/PelkHospital_Android.txt"; }
  static std::string XML_URL() { return storageHost + "/xmlForThumbs/PelkHospital_Android.xml"; }
  static std::string VIDEO_XML_URL() {
    return storageHost + "/VideoMoreapps/xmlForVideos/PelkHospitalVideo_Android.xml";
  }
  static constexpr const char* MORE_APP_BANNER_REF =
      "&referrer=utm_source%3DPelkHospital%26utm_medium%3Dmoreapps%26utm_campaign%3Dscrollable-feb21";

  // Whether a link from outside (a catalogue) may be fetched or opened:
  // https with a host, or http to the loopback host when allowed.
  static bool IsSafeLink(const std::string& url);
};

}  // namespace Game::Services