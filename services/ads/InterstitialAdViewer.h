#pragma once
// One full-screen ad slot. Callers that started an ad wait while its state is
// Showing.
#include "core/library/SingletonFixture.h"
#include "services/ads/AdLoadState.h"

namespace Game {

class InterstitialAdViewer : public Quib::GameUtils::SingletonFixture<InterstitialAdViewer> {
  ENGINE_COMPONENT(InterstitialAdViewer)
 public:
  AdLoadState adLoadState = AdLoadState::None;
};

}  // namespace Game
