// The strip under each card of a progress page says the card's state: a button to claim, a grey strip for a card
// claimed, missed or still locked, and the shade of a locked card that tells why.
#include "core/me/me.h"
#include "event_pages.h"
#include "support/client/cell_parts.h"

namespace perlan::client {
namespace {

using Parts = std::map<int, std::string>;

constexpr std::string_view GREY = "image/ui/common/btn_corner_gray_lock_9sprite";
constexpr std::string_view SHADE = "image/ui/avatar/costume_shade_9sprite";

class ProgressStrips : public EventPages {
 protected:
  // The parts of a card from its claim button to its separator: its strip, and the shade of a locked card.
  Parts StripOf(int card) {
    Parts parts = CellParts(At(UI_EVENTVIEW6, "GrdDetail"), card, 14);
    std::erase_if(parts, [](const auto& part) { return part.first < 8; });
    return parts;
  }
  void ExpectStrips(const std::vector<Parts>& strips) {
    for (int card = 0; card < Count(strips); ++card) {
      EXPECT_EQ(StripOf(card), strips[card]) << "card " << card;
      const standin::CellLayer strip = At(UI_EVENTVIEW6, "GrdDetail").Layer(card, strips[card].contains(8) ? 8 : 9);
      EXPECT_DOUBLE_EQ(strip.placement.y, 0.08) << "card " << card;
    }
  }
};

// Ten for a picture frame, twenty for a child's dress, thirty for a dress: with twelve held the frame is had, and the
// dress at twenty is short of the items.
TEST_F(ProgressStrips, ACollectionDrawsAClaimedCardGreyAShortOnePinkAndALockedOneUnderItsShade) {
  Enter(PastGuideSave(R"({"item": {"inventory": [{"id": 1001, "count": 12}]}})"));
  const std::string icon = "image/ui/item/item_1001_size_1";
  ProgressPage page{.nType = "collect_exchange", .sImage = icon, .nEventItem = 1001, .bHidePagger = true};
  for (const core::ThresholdReward& reward : Event("collect_exchange").Terms<core::CollectExchangeTerms>().reward) {
    page.tbReward.push_back(
        {.goods = reward.goods, .item_count = reward.item_count, .require = reward.require, .desc = reward.desc});
  }
  Activity& activity = game().Get<Activity>();
  page.fnCallback = [&activity, type = TypeOf("collect_exchange")](const ProgressReward&) {
    activity.EventAction(type, 1, {});
  };
  OpenPage(UI_EVENTVIEW6, Entry("collect_exchange", {CoverPage{}, page}), 2);
  const Parts locked30{
      {9, std::string(GREY)}, {10, icon}, {11, " 30 未解锁"}, {12, std::string(SHADE)}, {13, " 换购左侧物品解锁"}};
  ExpectStrips(
      {{{8, "image/ui/common/btn_corner_cyan_9sprite 10 换购"}, {10, icon}, {14, "image/ui/common/line_pink_btn"}},
       {{9, std::string(GREY)}, {10, icon}, {11, " 20 未解锁"}, {12, std::string(SHADE)}, {13, " 换购左侧物品解锁"}},
       locked30});

  Tap("GrdDetail/0/8");
  ASSERT_EQ(core().Get<core::Me>().GetItemCount(1001), 2);
  ExpectStrips(
      {{{9, std::string(GREY)}, {11, " 已获得"}},
       {{8, "image/ui/common/btn_corner_pink_9sprite 20 换购"}, {10, icon}, {14, "image/ui/common/line_pink_btn"}},
       locked30});
}

// A login event by dates that ran yesterday only: yesterday's reward was missed, today's and tomorrow's are locked by
// their dates, with no icon and no threshold on their strips.
TEST_F(ProgressStrips, ADatedLoginEventDrawsAMissedCardGreyAndLocksTheRestByDate) {
  Record events = *Json(*host.world.services.settings.GetSetting("/server/events.json")).AsRecord();
  Record login = *events["login_event"].AsList()->at(0).AsRecord();
  login.Set("type", 1);
  login.Set("begin_date", "2026-01-04");
  login.Set("end_date", "2026-01-04");
  login.Set("finish_date", "2026-01-10");
  events.Set("login_event", List{login});
  host.world.services.settings.Override("/server/events.json", host.world.services.codecs.WriteJson(events));
  Enter();
  const core::EventSetting& event = Event("login_event");
  ProgressPage page{.nType = "login_event",
                    .tbSetting = event,
                    .tbFrom = core().Get<core::Activity>().FormatDateTime(event.begin_date),
                    .bLoginType = true,
                    .bHidePagger = true};
  for (const core::LoginEventReward& reward : event.Terms<core::LoginEventTerms>().reward) {
    page.tbReward.push_back({.goods = reward.goods, .item_count = reward.item_count, .order = reward.order});
  }
  OpenPage(UI_EVENTVIEW6, Entry("login_event", {CoverPage{}, page}), 2);
  const Parts byDate{{9, std::string(GREY)}, {11, " 未解锁"}, {12, std::string(SHADE)}, {13, " 未到指定日期"}};
  ExpectStrips({{{9, std::string(GREY)}, {11, " 已过期"}}, byDate, byDate});
}

// A login event by count, on its first day: the first reward is to claim, the next ones wait for their days.
TEST_F(ProgressStrips, ALoginEventByCountLocksTheLaterDaysUntilTheyCome) {
  Enter();
  const core::EventSetting& event = Event("login_event");
  ProgressPage page{.nType = "login_event", .tbSetting = event, .bHidePagger = true};
  for (const core::LoginEventReward& reward : event.Terms<core::LoginEventTerms>().reward) {
    page.tbReward.push_back({.goods = reward.goods, .item_count = reward.item_count, .order = reward.order});
  }
  Activity& activity = game().Get<Activity>();
  page.fnCallback = [&activity, type = TypeOf("login_event")](const ProgressReward& row) {
    activity.EventAction(type, 1, Record{{"order", row.order}});
  };
  OpenPage(UI_EVENTVIEW6, Entry("login_event", {CoverPage{}, page}), 2);
  const Parts byDays{{9, std::string(GREY)}, {11, " 未解锁"}, {12, std::string(SHADE)}, {13, " 未到指定天数"}};
  ExpectStrips({{{8, "image/ui/common/btn_corner_cyan_9sprite 领取"}}, byDays, byDays});

  Tap("GrdDetail/0/8");
  ExpectStrips({{{9, std::string(GREY)}, {11, " 已获得"}}, byDays, byDays});
}

}  // namespace
}  // namespace perlan::client
