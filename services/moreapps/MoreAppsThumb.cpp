/*
 * Runs one coroutine, Strip, that goes from a version check through a cached or downloaded
 * catalogue to a row of thumbnail buttons. DisplayMoreAppsThumb_Scroll sets the target content and
 * canvas and restarts it. Each download goes through Get, a wait and ErrorOf, in that order, and a
 * body is used only when ErrorOf returns empty text. ReadCatalogue leaves its result in xmlDoc,
 * from which Strip copies the entries before ShowThumbnail turns them into buttons. The widgets
 * are held as Refs, since the scene may destroy them while a download is pending.
 */
#include "services/moreapps/MoreAppsThumb.h"

#include <filesystem>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtil.h"
#include "engine/platform/Http.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/plugin/PluginManager.h"
#include "services/plugin/ZembraPluginConfig.h"

namespace Game::inline Services {

namespace {
constexpr const char* kCatalogueFile = "moreApps.xml";
constexpr const char* kVersionKey = "version";

// Strips white space at both ends, so "1.2\n" and "1.2" count as the same version; text of nothing
// but spaces leaves b == e and gives "".
std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

// A GET of a checked link whose answer is not bigger than `cap`.
struct Fetch {
  engine::HttpOp op;
  bool refused = false;
};
Fetch Get(const std::string& url) {
  Fetch f;
  if (!ZembraPluginConfig::IsSafeLink(url)) {
    engine::Log::Warning("MoreApps: refusing the link " + url.substr(0, 200));
    f.refused = true;
    return f;
  }
  f.op = engine::Http::Get(url);
  return f;
}
// Call this only once op is done. The refused test has to come first because op is empty in that
// case; an empty result therefore also promises that f.op can be read. A status of 404 without an
// error text gives "HTTP 404".
std::string ErrorOf(const Fetch& f, size_t cap) {
  if (f.refused) return "refused link";
  const engine::HttpResponse& r = f.op->response;
  if (!r.ok()) return r.error.empty() ? "HTTP " + std::to_string(r.status) : r.error;
  if (r.body.size() > cap) return "too large (" + std::to_string(r.body.size()) + " bytes)";
  return "";
}
}  // namespace

std::string XmlContent::ToString() const {
  return "priority = " + std::to_string(priority) + " scale = " + std::to_string(scale) + " align = " + align +
         " button = " + buttonDownloadLink + " click = " + buttonClickLink;
}

std::string XmlContentBottom::ToString() const {
  return "button = " + buttonDownloadLink + " click = " + buttonClickLink;
}

MoreAppsThumb::MoreAppsThumb() {
  engine::FileUtil::CreateDirectories(LocalMoreAppsPath());
  versionIncreased = false;
}

std::string MoreAppsThumb::LocalMoreAppsPath() const { return engine::Paths::persistentDataPath() + "/MoreApps"; }

bool MoreAppsThumb::IsFilePresent(const std::string& file, const std::string& folder) {
  if (!engine::FileUtil::IsDirectory(folder)) {
    engine::FileUtil::CreateDirectories(folder);
    return false;
  }
  return !file.empty() && engine::FileUtil::Exists(folder + "/" + file);
}

std::string MoreAppsThumb::CacheName(const std::string& imageLink) {
  // A link ending in "/img/a.png?v=2" is cut at "?" and then after the last slash, leaving
  // "a.png". Without a slash, find_last_of gives npos and npos + 1 wraps to 0, so the whole text
  // is the name.
  std::string path = imageLink.substr(0, imageLink.find_first_of("?#"));
  const std::string name = path.substr(path.find_last_of('/') + 1);
  // The name comes from the catalogue and is later joined to a folder path, so one that could
  // point outside that folder is turned into "".
  if (name.empty() || name == "." || name == ".." || name.find('\\') != std::string::npos || name.size() > 128)
    return "";
  for (char c : name)
    if (std::iscntrl(static_cast<unsigned char>(c))) return "";
  return name;
}

void MoreAppsThumb::OpenLink(const std::string& url) {
  // The joined text is checked, not url alone, so what is tested is exactly what gets opened.
  const std::string link = url + ZembraPluginConfig::MORE_APP_BANNER_REF;
  if (!ZembraPluginConfig::IsSafeLink(link)) {
    engine::Log::Warning("MoreApps: refusing to open " + url.substr(0, 200));
    return;
  }
  engine::Application::OpenURL(link);
}

void MoreAppsThumb::DisplayMoreAppsThumb_Scroll(engine::Transform* content, engine::Component* contentCanvas) {
  content_scroll = content;
  contentCanvas_scroll = contentCanvas;
  engine::Component* host = PluginManager::Instance()->Host();
  if (!host) {
    engine::Log::Info("MoreApps: nothing to run on, strip left empty");
    return;
  }
  // Strip clears xmlContents_scroll and later walks it across waits, so an earlier run has to stop
  // before a new one starts.
  moreAppsCoroutine.Stop();
  moreAppsCoroutine = host->StartCoroutine(Strip());
}

// load_buffer keeps its own copy, so text may go away afterwards. After a failed parse xmlDoc may
// hold part of a tree; Strip reads it only when this returned true.
bool MoreAppsThumb::ReadCatalogue(const std::string& text) {
  xmlDoc.reset();
  const pugi::xml_parse_result ok = xmlDoc.load_buffer(text.data(), text.size());
  if (!ok) {
    engine::Log::Warning(std::string("MoreApps: the catalogue does not parse: ") + ok.description());
    return false;
  }
  return true;
}

engine::Routine MoreAppsThumb::Strip() {
  // 1. The version text.
  {
    Fetch f = Get(ZembraPluginConfig::VERSION_URL());
    if (f.op) {
      engine::HttpOp op = f.op;
      auto wait = engine::Wait::Until([op] { return op->isDone; });
      co_await wait;
    }
    // A failed check is not fatal: the stored version stays and the steps below work with whatever
    // is cached.
    const std::string error = ErrorOf(f, kMaxVersionBytes);
    if (!error.empty()) {
      engine::Log::Info("Error");
    } else {
      const std::string text = Trim(f.op->response.body);
      const std::string stored = engine::PlayerPrefs::GetString(kVersionKey, "0.0");
      engine::Log::Info("versionInfo = " + text + " currentVersion = " + stored);
      // Any difference counts, not just a higher number: "1.9" after "2.0" also wipes the caches.
      if (text != stored) {
        engine::Log::Info("version not matched - download xml");
        // No co_await lies between storing the text and the wipe below, so stopping the routine
        // cannot separate them. If the next download fails, the emptied cache makes a later run
        // fetch the catalogue although the version then matches.
        engine::PlayerPrefs::SetString(kVersionKey, text);
        engine::PlayerPrefs::Save();
        versionIncreased = true;
      }
    }
  }
  // 2. A new version wipes the caches.
  if (versionIncreased) {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(LocalMoreAppsPath(), ec))
      if (e.is_directory()) engine::FileUtil::RemoveAll(e.path().string());
    versionIncreased = false;
  }
  // 3. The catalogue, cached once it parses.
  bool have = false;
  const std::string cached = XMLForThumbsPath() + "/" + kCatalogueFile;
  if (IsFilePresent(kCatalogueFile, XMLForThumbsPath())) {
    const auto text = engine::FileUtil::ReadFile(cached);
    // A cached file that is unreadable, too large or malformed is removed and downloaded again in
    // this same run.
    have = text && text->size() <= kMaxCatalogueBytes && ReadCatalogue(*text);
    if (!have) engine::FileUtil::Remove(cached);
  }
  if (!have) {
    Fetch f = Get(ZembraPluginConfig::XML_URL());
    if (f.op) {
      engine::HttpOp op = f.op;
      auto wait = engine::Wait::Until([op] { return op->isDone; });
      co_await wait;
    }
    const std::string error = ErrorOf(f, kMaxCatalogueBytes);
    if (!error.empty()) {
      engine::Log::Info("Error");
    } else if (ReadCatalogue(f.op->response.body)) {
      engine::FileUtil::CreateDirectories(XMLForThumbsPath());
      engine::FileUtil::WriteFileAtomic(cached, f.op->response.body);
      have = true;
    }
  }
  // 4. The entries.
  xmlContents_scroll.clear();
  if (have)
    for (pugi::xpath_node n : xmlDoc.select_nodes("/LOAD/Icon/Bottom")) {
      if (xmlContents_scroll.size() >= kMaxEntries) break;
      xmlContents_scroll.push_back(
          {n.node().attribute("Imagelink").value(), n.node().attribute("ImageClicklink").value()});
    }
  co_await engine::Wait::NextFrame();
  // 5. Hidden until a thumbnail is ready.
  if (engine::Component* canvas = contentCanvas_scroll.get()) canvas->gameObject()->SetActive(false);
  // 6. The thumbnails, in order; the first that fails ends the strip.
  for (const XML_Scroll& entry : xmlContents_scroll) {
    // An empty name only turns caching off; the thumbnail is still fetched and shown.
    const std::string name = CacheName(entry.Imagelink);
    if (!name.empty() && IsFilePresent(name, ThumbsCachePath())) {
      const auto bytes = engine::FileUtil::ReadFile(ThumbsCachePath() + "/" + name);
      if (bytes && ShowThumbnail(entry, std::vector<uint8_t>(bytes->begin(), bytes->end()))) continue;
      engine::FileUtil::Remove(ThumbsCachePath() + "/" + name);
    }
    Fetch f = Get(entry.Imagelink);
    if (f.op) {
      engine::HttpOp op = f.op;
      auto wait = engine::Wait::Until([op] { return op->isDone; });
      co_await wait;
    }
    const std::string error = ErrorOf(f, kMaxThumbnailBytes);
    const std::vector<uint8_t> bytes =
        error.empty() ? std::vector<uint8_t>(f.op->response.body.begin(), f.op->response.body.end())
                      : std::vector<uint8_t>{};
    if (!error.empty() || !ShowThumbnail(entry, bytes)) {
      engine::Log::Info("error = " + (error.empty() ? std::string("not an image") : error));
      co_return;
    }
    if (!name.empty()) {
      engine::FileUtil::CreateDirectories(ThumbsCachePath());
      engine::FileUtil::WriteFileAtomic(ThumbsCachePath() + "/" + name, bytes);
    }
  }
}

bool MoreAppsThumb::ShowThumbnail(const XML_Scroll& entry, const std::vector<uint8_t>& bytes) {
  std::shared_ptr<engine::Texture2D> texture = engine::Texture2D::LoadImage(bytes);
  // A small file can decode to a very large picture, so the sides are limited apart from the byte
  // cap on the download.
  if (!texture || texture->width() <= 0 || texture->height() <= 0 || texture->width() > kMaxThumbnailSide ||
      texture->height() > kMaxThumbnailSide)
    return false;
  engine::Transform* content = content_scroll.get();
  // A strip that is gone counts as success: the bytes did decode, so the caller may still cache
  // them and does not report a bad image.
  if (!content) return true;
  auto sprite = engine::Sprite::Create(
      texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}, {0, 1});
  engine::SceneObject* obj = engine::SceneObject::CreateUI("MoreApps", content);
  auto* rect = dynamic_cast<engine::RectTransform*>(obj->transform());
  auto* image = obj->AddComponent<engine::Image>();
  image->SetSprite(sprite);
  auto* button = obj->AddComponent<engine::Button>();
  button->onClick.RemoveAllListeners();
  // Copied because entry refers into xmlContents_scroll, which a later run clears while this
  // button may still exist.
  const std::string link = entry.ImageClicklink;
  // Leaving the game for a store is for a grown-up: behind the gate.
  button->onClick.AddListener([link] {
    PluginManager::Instance()->UI->ShowParentalDialog([link](bool passed) {
      if (passed) OpenLink(link);
    });
  });
  obj->transform()->SetLocalScale({1, 1, 1});
  if (rect) {
    // As tall as the strip, the picture's own shape.
    auto* strip = dynamic_cast<engine::RectTransform*>(content);
    // For a strip 200 high and a 512 x 256 picture, h is 200 and the width 200 * 512 / 256 = 400.
    // A strip without a positive height falls back to the picture's own height.
    const float h = strip && strip->sizeDelta().y > 0 ? strip->sizeDelta().y : static_cast<float>(texture->height());
    rect->SetPivot({0, 0.5f});
    rect->SetSizeDelta({h * static_cast<float>(texture->width()) / static_cast<float>(texture->height()), h});
  }
  buttons.emplace_back(obj);
  if (engine::Component* canvas = contentCanvas_scroll.get()) {
    canvas->gameObject()->SetActive(true);
    if (auto* anim = canvas->GetComponent<engine::Animator>()) anim->Play("In");
  }
  return true;
}

}  // namespace Game::Services
