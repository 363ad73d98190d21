#pragma once
// A promotional video of one of the maker's other apps, picked at random from
// the video catalogue; a tap opens the app's store page behind the parents'
// gate. The video itself plays through VideoPlayback (the engine has no video
// decoder yet: the stand-in prepares nothing, so the component shows only
// the caption and a still frame).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/PointerHandlers.h"
#include "engine/routine/Routine.h"

namespace engine {
class RawImage;
class Text;
}  // namespace engine

namespace Game::inline Services {

class VideoPlayback {
 public:
  virtual ~VideoPlayback() = default;
  // False when the link cannot be prepared.
  virtual bool Prepare(const std::string& url) = 0;
  virtual bool IsPrepared() const = 0;
  virtual void Play() = 0;
};

class MoreAppsVideo : public engine::Component, public engine::IPointerClickHandler {
  ENGINE_COMPONENT(MoreAppsVideo)
 public:
  struct URL {
    std::string AppName, VideoLink, AppLink;
  };
  static constexpr const char* ReferalID =
      "&referrer=utm_source%3Dvideo_moreapps%26utm_medium%3Dpelkhospital%26utm_campaign%3Dvideo_moreapps";
  static inline std::function<std::unique_ptr<VideoPlayback>()> makePlayback;

  int currentPlaying = -1;
  std::vector<URL> urls;
  engine::Ref<engine::Text> gameText;
  engine::Ref<engine::RawImage> imageObj;
  bool playing = false;

  void Awake() override;
  void Update() override;
  void OnPointerClick(engine::PointerEventData& e) override;
  // Opens the gate; past it, the current entry's store link.
  void Clicked();

 private:
  engine::Routine Download();
  void PrepareVideo();
  void ShowChildren(bool on);
  std::unique_ptr<VideoPlayback> player_;
  pugi::xml_document xmlDoc;
};

}  // namespace Game::Services