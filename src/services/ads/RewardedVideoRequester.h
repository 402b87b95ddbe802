#pragma once
// What a screen that offers a rewarded video implements: the level-complete dialog, the shop and the energy
// dialog. Called on the main loop, once per watched video.
class RewardedVideoRequester {
  public:
    virtual ~RewardedVideoRequester() = default;
    virtual void rewardOnRewardedVideo() = 0;
};
