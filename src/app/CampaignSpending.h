#pragma once
// What the campaign bot does on the target screen before it presses Play, as a player who spends what
// the kitchen earns: it opens the upgrade window when the upgrade button's mark says something is
// affordable and buys steps until the coins run short (recommended tiles first, then the cheapest), and
// it arms boosts: the ones the level recommends (bought with gems while enough stay for a second try), a
// boost offered free the first time, and on a second try at a sub-level every boost it has or can buy.
//
// Everything goes through taps on what the screen shows; one tap per call at most.
//
//   CampaignSpending spending(tap, settled);
//   if (spending.act(engine, ui, /*retry=*/false)) return;   // tapped, or waiting for a dialog to settle
//   tap(ui.playButton);                                        // nothing left to buy or arm
#include <functional>
#include <string>

#include "platform/Engine.h"

class BoostsManager;
class UpgradeWindows;
class UpgradesAndLevelUI;

class CampaignSpending {
  public:
    // `tap` taps an object where it is drawn (false when it cannot be reached); `settled` says whether a
    // dialog has stood still long enough to be read and tapped.
    using Tap = std::function<bool(engine::GameObject*)>;
    using Settled = std::function<bool(engine::GameObject*)>;
    CampaignSpending(Tap tap, Settled settled);

    // A new target screen (another sub-level, or the same one again): the upgrade window may be visited
    // once more.
    void newVisit();
    // One step of spending on the map; false when there is nothing more to do before Play.
    bool act(engine::Engine& engine, UpgradesAndLevelUI& ui, bool retry);

    int upgradesBought() const { return upgrades_; }
    // Gems a first try leaves for the boosts of a second one.
    static constexpr int kGemsKeptForASecondTry = 100;
    // One line per purchase: "bought KEY step K before N-S for P coins" (a boost: "for G gems").
    std::function<void(const std::string&)> onPurchase;
    // Boosts armed right now, to be used up when the level starts.
    static int armedBoosts();

  private:
    bool inUpgradeWindow(UpgradesAndLevelUI& ui, UpgradeWindows& windows);
    bool inBoostDialogs(UpgradesAndLevelUI& ui, BoostsManager& boosts);
    void reportPurchase(const UpgradesAndLevelUI& ui, const std::string& key, int step, int price,
                        const char* currency);
    bool armBoosts(UpgradesAndLevelUI& ui, BoostsManager& boosts, bool retry);

    Tap tap_;
    Settled settled_;
    bool upgradesVisited_ = false;
    // Tiles tapped in this visit, by row key, so a tile that would not sell is not tapped for ever.
    std::vector<std::string> triedTiles_;
    int upgrades_ = 0;
};
