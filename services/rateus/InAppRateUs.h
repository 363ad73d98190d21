#pragma once
// The store's in-app review, with the store's web page as the fallback. One
// persistent object; it asks for a review ticket in advance, and a review
// without a ticket asks again and opens the store page when that fails too.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace Game::inline Services {

// The store's review service. A device build plugs the store in; this
// machine has none, so RecordingReviewService stands in.
class ReviewService {
 public:
  virtual ~ReviewService() = default;
  // done(ticket): a ticket, or "" with an error.
  virtual void RequestReviewFlow(std::function<void(bool ok, std::string ticket)> done) = 0;
  virtual void LaunchReviewFlow(const std::string& ticket, std::function<void(bool ok)> done) = 0;
};

class RecordingReviewService : public ReviewService {
 public:
  bool ticketsSucceed = true;
  bool reviewsSucceed = true;
  int ticketRequests = 0;
  int launches = 0;
  void RequestReviewFlow(std::function<void(bool ok, std::string ticket)> done) override;
  void LaunchReviewFlow(const std::string& ticket, std::function<void(bool ok)> done) override;
};

class InAppRateUs : public engine::Component {
  ENGINE_COMPONENT(InAppRateUs)
 public:
  static InAppRateUs* Instance() { return instance_.get(); }
  static ReviewService& Service();
  static void SetService(std::shared_ptr<ReviewService> service);

  // The existing object, or a new persistent one named "InAppRateUs", asks
  // for the review.
  static void Rate();
  // Opens this app's page on the store's web site.
  static void DirectlyOpenURL();

  std::string playReviewInfo;  // the ticket, "" when none
  bool isReviewInProgress = false;

  // Starts the review unless one runs.
  void NativeRateUsAndReview();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine InitReview(bool force);
  engine::Routine LaunchReview();
  engine::RoutineHandle coroutine;
  static inline engine::Ref<InAppRateUs> instance_;
  bool duplicate_ = false;
};

}  // namespace Game::Services