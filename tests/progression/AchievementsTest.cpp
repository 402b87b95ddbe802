// The achievements page: progress from the counters, the claim through its button, and the page's list.
#include <algorithm>
#include <string>
#include <vector>

#include "progression/Achievment.h"
#include "progression/AchievmentAndMissionManager.h"
#include "progression/RewardsBuilder.h"
#include "progression/RewardsFixture.h"
#include "progression/RewardsTuning.h"
#include "state/AchievmentAndMissionHandler.h"
#include "state/GameConstants.h"
#include "support/CanvasBox.h"

namespace {

// Remembers the order of writes, to see what a claim stores first.
class WriteLog final : public engine::PreferenceStore {
  public:
    // Wraps the real store: reads and writes pass through to it, so the game behaves as usual
    // while the log is in place. The wrapped store is held by reference and must outlive this
    // object.
    explicit WriteLog(engine::PreferenceStore& inner) : inner_(inner) {}
    std::vector<std::string> writes;
    int readInt(const std::string& k, int d) const override { return inner_.getInt(k, d); }
    void setInt(const std::string& k, int v) override {
        // Both setters log the key before passing the value on, so `writes` holds integer and
        // string writes in one common order.
        writes.push_back(k);
        inner_.setInt(k, v);
    }
    std::string getString(const std::string& k, const std::string& d) const override {
        return inner_.getString(k, d);
    }
    void setString(const std::string& k, const std::string& v) override {
        writes.push_back(k);
        inner_.setString(k, v);
    }
    bool hasKey(const std::string& k) const override { return inner_.hasKey(k); }

  private:
    engine::PreferenceStore& inner_;
};

// `page` is filled in when openGame runs the builder, and replaced at each open. Pointers taken
// from an earlier page must not be used after closeGame.
struct Achievements : RewardsFixture {
    AchievmentAndMissionManager* page = nullptr;
    void open() {
        openGame([this] { page = buildAchievementsPage(*dialogs, ui); });
    }
    // Looks an entry up by name, since its place in the list changes when it is claimed. The page
    // keeps ownership; an unknown name gives null.
    Achievment* entry(const std::string& name) const {
        for (auto& a : page->achivemnets)
            if (a->name() == name) return a.get();
        return nullptr;
    }
};

} // namespace

TEST(Achievment, ProgressAndLabelsFollowTheCounterAndNeverDivideByZero) {
    auto store = engine::makeMemoryStore();
    // The preferences are global, so the entries find this store without being handed it.
    engine::setPrefs(store.get());
    struct Case {
        float total;
        int counter;
        const char* status;
        float bar;
        bool claimable;
    };
    // The bar is the counter over the total: 12 / 50 and 3 / 12.5 both give 0.24. A counter beyond
    // the total is capped, so 75 of 50 reads "50/50" with a full bar. A total of 0 or below counts
    // as 0 and as reached, which avoids the division and makes the entry claimable.
    const Case cases[] = {
        {50, 12, "12/50", 0.24f, false},    {50, 50, "50/50", 1, true}, {50, 75, "50/50", 1, true},
        {12.5f, 3, "3/12.5", 0.24f, false}, {0, 0, "0/0", 1, true},     {-4, 2, "0/0", 1, true},
    };
    for (const auto& c : cases) {
        engine::Engine e;
        engine::GameObject* row = engine::createObject("Row");
        auto* a = row->addComponent<Achievment>();
        a->nameAndDiscription = {"Food on Fire", "Burn food"};
        a->total = c.total;
        a->statusText = engine::createObject("Status", row)->addComponent<engine::Text>("", 20);
        a->filler = engine::createObject("Bar", row)->addComponent<engine::Image>("bar_fill_green");
        a->claimButton = engine::createObject("Claim", row)->addComponent<engine::Button>();
        // The entry reads its counter under its own name, so this key must equal the first part of
        // nameAndDiscription. It is overwritten in each case, because the store is shared by all
        // of them.
        store->setInt("Food on Fire", c.counter);
        a->updateAchievments();
        EXPECT_EQ(a->statusText->text, c.status) << c.total << " " << c.counter;
        EXPECT_FLOAT_EQ(a->filler->fillAmount, c.bar) << c.total << " " << c.counter;
        EXPECT_EQ(a->claimButton->gameObject()->activeSelf(), c.claimable) << c.total << " " << c.counter;
    }
    // The global pointer is cleared before the local store it points to is destroyed.
    engine::setPrefs(nullptr);
}

TEST_F(Achievements, AClaimStoresItsRecordBeforePayingPaysOnceAndMovesTheEntryLast) {
    // Raised before the page is built, so the entry is already claimable when the page first reads
    // its counter.
    AchievmentAndMissionHandler::FOOD_ON_FIRE(10);
    open();
    Achievment* fire = entry("Food on Fire");
    ASSERT_NE(fire, nullptr);
    ASSERT_TRUE(fire->claimButton->gameObject()->activeSelf());
    // Balances before the claim; the checks below compare against these, so they do not depend on
    // what a new game starts with.
    const int coins = econ->SET_GET_TOTAL_COINS_OF_GAME(), gems = econ->SET_GET_TOTAL_GEMS_OF_GAME();
    // The page has to be on screen for the tap to reach the button; the half second that follows
    // gives it time to open.
    ui->showDialogue(page->achievmentsAndMissions[0]->parent());
    run(0.5);

    // The log is in place just for the tap, so it holds the writes of the claim and not those of
    // opening the page. The real store is put back before the log goes out of scope.
    WriteLog log(*store);
    engine::setPrefs(&log);
    tapOn(fire->claimButton->gameObject());
    engine::setPrefs(store.get());
    const auto claimAt =
        std::find(log.writes.begin(), log.writes.end(), GameConstants::claimedKey("Food on Fire"));
    const auto paidAt = std::find(log.writes.begin(), log.writes.end(), GameConstants::totalCoins);
    ASSERT_NE(claimAt, log.writes.end());
    ASSERT_NE(paidAt, log.writes.end());
    // Both iterators point into the same list, so the smaller one was written first. If the game
    // stopped between the two writes, the record would already be there and the reward could not
    // be paid a second time.
    EXPECT_LT(claimAt, paidAt);

    EXPECT_EQ(econ->SET_GET_TOTAL_COINS_OF_GAME(), coins + fire->coinsReward);
    EXPECT_EQ(econ->SET_GET_TOTAL_GEMS_OF_GAME(), gems + fire->gemsReward);
    EXPECT_FALSE(fire->claimButton->gameObject()->activeSelf());
    // Calls the handler directly, since the hidden button can no longer be tapped: the claim
    // itself has to refuse, not just its button.
    fire->clickOnClaimButton();
    EXPECT_EQ(econ->SET_GET_TOTAL_COINS_OF_GAME(), coins + fire->coinsReward) << "claimed once";
    // The claimed entry must move in the list and on screen alike: last in order, and placed at
    // the last slot.
    EXPECT_EQ(page->achivemnets.back().get(), fire);
    EXPECT_EQ(fire->gameObject()->localPosition, page->slots.back());

    closeGame();
    // Builds a new page from the same store, so the claim can be known from its stored record
    // alone. The entry is looked up again because `fire` belonged to the closed page.
    open();
    EXPECT_TRUE(entry("Food on Fire")->isClaimed) << "the record survives a restart";
    EXPECT_EQ(page->achivemnets.back()->name(), "Food on Fire");
}

TEST_F(Achievements, TheClaimButtonAtItsLargestPulseStaysOnItsCardAndOffTheRewardFigures) {
    open();
    ui->showDialogue(page->achievmentsAndMissions[0]->parent());
    run(0.5);
    // 1.08 is the button's scale at the top of its pulse. It grows about its centre, so each side
    // gains half of the 8 %: a button 100 wide reaches 4 further left and right.
    constexpr float kLargestPulse = 1.08f, kCardBorder = 4;
    for (const auto& a : page->achivemnets) {
        SCOPED_TRACE(a->name());
        const test_support::CanvasBox rest = test_support::boxOf(a->claimButton->gameObject());
        const float growX = rest.width() * (kLargestPulse - 1) / 2,
                    growY = rest.height() * (kLargestPulse - 1) / 2;
        const test_support::CanvasBox largest{rest.left - growX, rest.top - growY, rest.right + growX,
                                              rest.bottom + growY};
        // The card is shrunk by its border first, so the button may not touch the frame either.
        EXPECT_TRUE(largest.inside(test_support::boxOf(a->gameObject()).inset(kCardBorder))) << largest;
        for (const auto& figure : a->gemsAndCoindReward)
            EXPECT_FALSE(largest.overlaps(test_support::boxOf(figure->gameObject()))) << figure->text;
    }
}

TEST_F(Achievements, ThePageListsEveryCounterTheGameRaisesAndNoOther) {
    using H = AchievmentAndMissionHandler;
    // Written out by hand and not taken from the page, so an entry missing from the page or added
    // without a counter shows up as a difference.
    const std::vector<std::string> raised = {H::OUT_OF_COINS_KEY,
                                             H::GOOD_DAY_KEY,
                                             H::BEING_LAZY_KEY,
                                             H::CUSTOMER_SATISFACTION_KEY,
                                             H::CUSTOMER_BONUS_KEY,
                                             H::FOOD_ON_FIRE_KEY,
                                             H::REWARDED_CHEF_KEY,
                                             H::HOT_SUMMER_COLD_WINTER_KEY,
                                             H::FAMOUS_RESTAURANT_IN_TOWN_KEY,
                                             H::POPULAR_RESTAURANT_KEY};
    open();
    std::vector<std::string> names;
    for (auto& a : page->achivemnets)
        names.push_back(a->name());
    // Both lists are sorted before comparing, so the order of the page does not matter, while a
    // missing, extra or doubled name does.
    std::vector<std::string> expected = raised;
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected) << "an entry whose name is no raised counter would never move";
    H::GOOD_DAY(1);
    // The page was built before the counter rose, so it has to load again for the label to change
    // from its old value to "1/25".
    page->loadMissionsAndAchievments();
    EXPECT_EQ(entry(H::GOOD_DAY_KEY)->statusText->text, "1/25");
}
