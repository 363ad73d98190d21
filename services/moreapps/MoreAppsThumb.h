#pragma once
// The cross-promotion strip: a scrolling row of the maker's other apps. It
// checks the catalogue's version text, keeps the XML catalogue and the
// thumbnails under "MoreApps/" in the data folder (wiped when the version
// changes), and adds one button per entry that opens the app's store page
// behind the parents' gate.
//
// What comes from the network is checked: only https links (and store
// pages) are fetched or opened, sizes are capped, a catalogue is cached only
// once it parses, and a thumbnail is kept only once it decodes as an image
// of a sane size.
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace engine {
class Component;
class SceneObject;
class Sprite;
class Transform;
}  // namespace engine

namespace Game::inline Services {

struct XML_Scroll {
  std::string Imagelink;
  std::string ImageClicklink;
};

// Catalogue records of an older catalogue layout, kept for their text form.
struct XmlContent {
  int priority = 0;
  float scale = 1;
  std::string align, buttonDownloadLink, buttonClickLink;
  std::string ToString() const;
};
struct XmlContentBottom {
  std::string buttonDownloadLink, buttonClickLink;
  std::string ToString() const;
};

class MoreAppsThumb {
 public:
  static constexpr size_t kMaxVersionBytes = 64;
  static constexpr size_t kMaxCatalogueBytes = 256 * 1024;
  static constexpr size_t kMaxThumbnailBytes = 2 * 1024 * 1024;
  static constexpr int kMaxThumbnailSide = 1024;
  static constexpr size_t kMaxEntries = 40;

  // Creates the cache folder when missing.
  MoreAppsThumb();

  std::string LocalMoreAppsPath() const;
  std::string XMLForThumbsPath() const { return LocalMoreAppsPath() + "/XmlForThumbs"; }
  std::string ThumbsCachePath() const { return LocalMoreAppsPath() + "/ThumbsCache"; }

  // Fills `content` with the thumbnails, shown on `contentCanvas` (hidden
  // until the first one is ready). The routine runs on the game manager;
  // callers that leave stop moreAppsCoroutine.
  void DisplayMoreAppsThumb_Scroll(engine::Transform* content, engine::Component* contentCanvas);
  // Opens url + the strip's referrer (safe links only).
  static void OpenLink(const std::string& url);
  // Whether `file` is in `folder`; a missing folder is created (false).
  static bool IsFilePresent(const std::string& file, const std::string& folder);
  // The cache file name of a thumbnail link: its last path segment, or ""
  // when that names no safe file.
  static std::string CacheName(const std::string& imageLink);

  engine::RoutineHandle moreAppsCoroutine;
  bool versionIncreased = false;
  std::vector<XML_Scroll> xmlContents_scroll;
  std::vector<engine::Ref<engine::SceneObject>> buttons;

 private:
  engine::Routine Strip();
  bool ReadCatalogue(const std::string& text);
  bool ShowThumbnail(const XML_Scroll& entry, const std::vector<uint8_t>& bytes);
  pugi::xml_document xmlDoc;
  engine::Ref<engine::Transform> content_scroll;
  engine::Ref<engine::Component> contentCanvas_scroll;
};

}  // namespace Game::Services