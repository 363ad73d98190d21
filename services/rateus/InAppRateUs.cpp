/*
 * Runs the store's review in two steps, a ticket request and a launch, and opens the store page
 * when either fails during a review. Start fetches a ticket ahead of time into playReviewInfo;
 * NativeRateUsAndReview launches with it, or requests one first when it is empty. ReviewService
 * answers through callbacks, which the routines await through a shared Answer. isReviewInProgress
 * admits one review at a time, and the service slot is emptied on a world reset.
 */
#include "services/rateus/InAppRateUs.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/plugin/ZembraPluginConfig.h"

namespace Game::inline Services {

namespace {
std::shared_ptr<ReviewService>& ServiceSlot() {
  static std::shared_ptr<ReviewService> service;
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    engine::World::Get().AddResetHook([] { ServiceSlot().reset(); });
  }
  return service;
}

struct Answer {
  bool done = false;
  bool ok = false;
  std::string ticket;
};
}  // namespace

void RecordingReviewService::RequestReviewFlow(std::function<void(bool, std::string)> done) {
  ++ticketRequests;
  // Answers before returning, so a waiting routine finds the result already there. The counter is
  // raised beforehand, which makes the first ticket "ticket-1".
  if (done) done(ticketsSucceed, ticketsSucceed ? "ticket-" + std::to_string(ticketRequests) : "");
}

void RecordingReviewService::LaunchReviewFlow(const std::string& /*ticket*/, std::function<void(bool)> done) {
  ++launches;
  if (done) done(reviewsSucceed);
}

ReviewService& InAppRateUs::Service() {
  auto& slot = ServiceSlot();
  if (!slot) slot = std::make_shared<RecordingReviewService>();
  return *slot;
}

void InAppRateUs::SetService(std::shared_ptr<ReviewService> service) { ServiceSlot() = std::move(service); }

void InAppRateUs::Rate() {
  InAppRateUs* rate = Instance();
  if (!rate) {
    engine::SceneObject* o = engine::SceneObject::Create("InAppRateUs");
    rate = o->AddComponent<InAppRateUs>();
  }
  if (rate) rate->NativeRateUsAndReview();
}

void InAppRateUs::DirectlyOpenURL() {
  AnalyticsManager::Builder(EventName::RateUs).Add(ParameterName::Category_01, "DirectURLOpened").Send();
  engine::Application::OpenURL(ZembraPluginConfig::APP_STORE_URL());
}

void InAppRateUs::Awake() {
  if (InAppRateUs* live = instance_.get(); live && live != this) {
    // The flag keeps Start from requesting a ticket on an object that is being destroyed.
    duplicate_ = true;
    engine::Destroy(gameObject());
    return;
  }
  instance_ = this;
  gameObject()->DontDestroyOnLoad();
}

void InAppRateUs::Start() {
  if (duplicate_) return;
  // A review asked for in the first frame has already started its own.
  if (!isReviewInProgress) coroutine = StartCoroutine(InitReview(false));
}

void InAppRateUs::OnDestroy() {
  // A duplicate's destruction must leave the live object registered.
  if (instance_.get() == this) instance_ = nullptr;
}

engine::Routine InAppRateUs::InitReview(bool force) {
  // Shared with the callback, so an answer that comes after this routine was stopped still writes
  // to live memory.
  auto answer = std::make_shared<Answer>();
  Service().RequestReviewFlow([answer](bool ok, std::string ticket) {
    answer->ok = ok;
    answer->ticket = std::move(ticket);
    answer->done = true;
  });
  auto wait = engine::Wait::Until([answer] { return answer->done; });
  co_await wait;
  if (answer->ok && !answer->ticket.empty()) {
    playReviewInfo = answer->ticket;
  } else if (force) {
    DirectlyOpenURL();
  }
}

void InAppRateUs::NativeRateUsAndReview() {
  if (isReviewInProgress) return;
  isReviewInProgress = true;
  StartCoroutine(LaunchReview());
}

engine::Routine InAppRateUs::LaunchReview() {
  if (playReviewInfo.empty()) {
    // Drops a request from Start that is still waiting, so it cannot store a second ticket beside
    // this one.
    coroutine.Stop();
    co_await InitReview(true);
    if (playReviewInfo.empty()) {
      // InitReview(true) has already opened the store page; only the flag is left to clear, or
      // later reviews would be refused.
      isReviewInProgress = false;
      co_return;
    }
  }
  auto answer = std::make_shared<Answer>();
  Service().LaunchReviewFlow(playReviewInfo, [answer](bool ok) {
    answer->ok = ok;
    answer->done = true;
  });
  auto wait = engine::Wait::Until([answer] { return answer->done; });
  co_await wait;
  if (answer->ok) {
    AnalyticsManager::Builder(EventName::RateUs).Add(ParameterName::Category_01, "NativeRateUsCalled").Send();
    engine::Log::Info("Native Rate Us Called Successfully");
  } else {
    engine::Log::Info("In-App Review failed, opening store page.");
    DirectlyOpenURL();
  }
  // A ticket serves one launch, whatever its outcome; the next review requests a new one.
  playReviewInfo.clear();
  isReviewInProgress = false;
}

}  // namespace Game::Services
