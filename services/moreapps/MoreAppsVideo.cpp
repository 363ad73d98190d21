/*
 * Downloads a catalogue of videos, picks one at random and shows it once the player reports it
 * ready. Awake hides the children and starts Download, which fills urls and calls PrepareVideo;
 * Update then waits for the player and reveals the children. currentPlaying links the steps: it is
 * -1 until an entry is chosen, and both Update and Clicked do nothing while it is negative.
 */
#include "services/moreapps/MoreAppsVideo.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Http.h"
#include "engine/platform/Log.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "services/moreapps/MoreAppsThumb.h"
#include "services/plugin/PluginManager.h"
#include "services/plugin/ZembraPluginConfig.h"
#include "services/ads/AdsHandler.h"

namespace Game::inline Services {

namespace {
// No video decoder: nothing ever prepares, a still frame stays.
class NoVideo : public VideoPlayback {
 public:
  // Both answers are true, so Update still reveals the caption and the image; a false here would
  // make PrepareVideo drop entry after entry.
  bool Prepare(const std::string&) override { return true; }
  bool IsPrepared() const override { return true; }
  void Play() override {}
};
}  // namespace

void MoreAppsVideo::Awake() {
  gameText = GetComponentInChildren<engine::Text>(true);
  imageObj = GetComponentInChildren<engine::RawImage>(true);
  // Must come before Download starts, because PrepareVideo uses player_ without a test.
  player_ = makePlayback ? makePlayback() : std::make_unique<NoVideo>();
  ShowChildren(false);
  if (engine::RawImage* img = imageObj.get()) img->SetColor({1, 1, 1, 0});
  if (AdsHandler::IsNetworkReachable()) StartCoroutine(Download());
}

void MoreAppsVideo::ShowChildren(bool on) {
  for (engine::Transform* c : transform()->children()) c->gameObject()->SetActive(on);
}

engine::Routine MoreAppsVideo::Download() {
  const std::string url = ZembraPluginConfig::VIDEO_XML_URL();
  if (!ZembraPluginConfig::IsSafeLink(url)) co_return;
  engine::HttpOp op = engine::Http::Get(url);
  auto wait = engine::Wait::Until([op] { return op->isDone; });
  co_await wait;
  const engine::HttpResponse& r = op->response;
  if (!r.ok() || r.body.size() > MoreAppsThumb::kMaxCatalogueBytes) {
    engine::Log::Info("MoreAppsVideo: " + (r.error.empty() ? "HTTP " + std::to_string(r.status) : r.error));
    co_return;
  }
  if (!xmlDoc.load_buffer(r.body.data(), r.body.size())) {
    engine::Log::Info("MoreAppsVideo: the catalogue does not parse");
    co_return;
  }
  for (pugi::xpath_node n : xmlDoc.select_nodes("/LOAD/Link")) {
    if (urls.size() >= MoreAppsThumb::kMaxEntries) break;
    const pugi::xml_node e = n.node();
    // ReferalID starts with "&", so it extends a query that AppLink must already have.
    urls.push_back({e.attribute("AppName").value(), e.attribute("VideoLink").value(),
                    std::string(e.attribute("AppLink").value()) + ReferalID});
  }
  PrepareVideo();
}

void MoreAppsVideo::PrepareVideo() {
  while (!urls.empty()) {
    currentPlaying = engine::Random::Range(0, static_cast<int>(urls.size()));
    const URL& u = urls[currentPlaying];
    if (engine::Text* t = gameText.get()) t->SetText(u.AppName);
    if (ZembraPluginConfig::IsSafeLink(u.VideoLink) && player_->Prepare(u.VideoLink)) return;
    engine::Log::Info("VideoLink error");
    // Each failure removes one entry, so the loop ends after at most urls.size() picks; u must not
    // be used past this line.
    urls.erase(urls.begin() + currentPlaying);
  }
  currentPlaying = -1;
  engine::Log::Info("MoreAppsVideo: no video to show");
}

void MoreAppsVideo::Update() {
  // playing makes the reveal a one-time step: later frames return here.
  if (playing || currentPlaying < 0 || !player_ || !player_->IsPrepared()) return;
  playing = true;
  ShowChildren(true);
  if (engine::RawImage* img = imageObj.get()) img->SetColor({1, 1, 1, 1});
  player_->Play();
}

void MoreAppsVideo::OnPointerClick(engine::PointerEventData& /*e*/) { Clicked(); }

void MoreAppsVideo::Clicked() {
  if (currentPlaying < 0 || currentPlaying >= static_cast<int>(urls.size())) return;
  // Copied, since the answer may come after this component is gone; the handler captures only the
  // link.
  const std::string link = urls[currentPlaying].AppLink;
  PluginManager::Instance()->UI->ShowParentalDialog([link](bool passed) {
    if (!passed) return;
    // PrepareVideo checks VideoLink only, so the store link is checked here.
    if (ZembraPluginConfig::IsSafeLink(link)) engine::Application::OpenURL(link);
    else engine::Log::Warning("MoreAppsVideo: refusing to open " + link.substr(0, 200));
  });
}

}  // namespace Game::Services
