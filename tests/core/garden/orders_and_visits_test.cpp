/*
 * Covers garden orders from draw to payment, flowers and exchanges for the stars, the star that
 * follows the player, and the garden's lists, ranks and message board. Some requests, such as
 * finishing an order or sending flowers, take effect at once in Act; others change the player only
 * when Receive brings the answer, and until then they can hold back further requests. The tests
 * write these answers themselves, which lets them choose the roll of a draw, the time and whether
 * a request failed.
 */
#include "core/pet/record.h"
#include "core/vip/vip.h"
#include "garden_fixture.h"

namespace perlan::core {
namespace {

class GardenOrderTest : public GardenTest {
 protected:
  // Draws for the first order type. The roll is part of the answer, so a test picks the order it
  // wants by it. A refused request returns false without delivering an answer.
  bool Refresh(bool automatic, Number roll) {
    const OrderRefresh request{1, automatic};
    return Act(action::REFRESH_GARDEN_ORDER, request) && Receive(message::REFRESH_GARDEN_ORDER, {request, now, roll});
  }

  // Valid only once the first type has an order, so a draw has to come first.
  const GardenOrderRecord& order() const { return *core.Get<Me>().GetGardenOrder(1); }

  static constexpr std::string_view ORDERS = "/common/garden/garden_order.csv";
};

// At garden level 1 the first type has order 101 with weight 60 and order 102, which grows by 20 a draw.
TEST_F(GardenOrderTest, AGrowingOrderWeighsMoreUntilItIsDrawn) {
  Login();
  EXPECT_FALSE(Refresh(false, 1)) << "an order that is due isn't paid for";
  // 60 is the last roll that still falls to order 101, whose weight is 60.
  EXPECT_TRUE(Refresh(true, 60));
  EXPECT_EQ(order().nId, 101);
  // Order 102 counts 20 for each draw, and the next one is the second: 60 + 2 * 20 = 100.
  EXPECT_EQ(core.Get<Garden>().GetOrderTotalChance(1, order().nTimes), 100);
  // The order was drawn just now, so a free one isn't due.
  EXPECT_FALSE(Refresh(true, 1));

  Give(GARDEN_ORDER_REFRESH_TICKET, 1);
  EXPECT_TRUE(Refresh(false, 101));
  EXPECT_EQ(order().nId, 102) << "a roll beyond the total takes the last";
  EXPECT_EQ(LoggedFields("refresh_garden_order"),
            Value(Record{{"ticket", GARDEN_ORDER_REFRESH_TICKET}, {"ticket_count", 1}, {"id", 102}, {"type", 1}}));
  // The total was 100, so a roll of 101 fell outside the weights. It gave order 102, but the
  // growth runs on to 3.
  EXPECT_EQ(order().nTimes, 3);
  // The ticket paid for this draw and the diamonds are untouched. With the ticket gone, the next
  // draw costs diamonds.
  EXPECT_EQ(base().nMoney2, 5000);
  // The total is now 60 + 3 * 20 = 120, so this roll falls within the weight of order 102, and the
  // growth starts again at 1.
  EXPECT_TRUE(Refresh(false, 120));
  EXPECT_EQ(order().nTimes, 1);
  EXPECT_EQ(base().nMoney2, 5000 - GARDEN_ORDER_TYPE[0].refresh_money2);
  // The oldest entry is the draw paid with the ticket, so the free draw before it left none.
  // LoggedFields below reads the newest, the one paid with diamonds.
  EXPECT_EQ(Logged("refresh_garden_order").at(0)["ticket"], GARDEN_ORDER_REFRESH_TICKET);
  EXPECT_EQ(LoggedFields("refresh_garden_order"),
            Value(Record{{"moeny2", GARDEN_ORDER_TYPE[0].refresh_money2}, {"moeny3", 0}, {"id", 102}, {"type", 1}}));

  const TimeStamp start = now;
  Relogin({.hours = 5});
  EXPECT_TRUE(Refresh(true, 1));
  // Five hours have passed, yet the order is dated four hours after the first one and not at the
  // login. A late login therefore doesn't push back the draws that follow.
  EXPECT_EQ(order().tbTime, Time::AddTime(start, {.hours = 4})) << "periods keep their grid";
}

// Without a ticket a refresh takes diamonds alone: no cash is needed, and diamonds short of the price refuse it.
TEST_F(GardenOrderTest, ARefreshWithoutATicketNeedsOnlyItsDiamonds) {
  const Number price = GARDEN_ORDER_TYPE[0].refresh_money2;
  // The save holds exactly the price in diamonds and no cash, so a single paid draw uses up
  // everything.
  Login(RichSave(Text(R"({"base": {"money1": 0, "money2": )", price, R"(, "money3": 0}})")));
  // The order that is due comes first: it is free, and a paid draw is refused as long as one is
  // due.
  ASSERT_TRUE(Refresh(true, 60));
  EXPECT_TRUE(Refresh(false, 1));
  EXPECT_EQ(base().nMoney2, 0);
  EXPECT_FALSE(Act(action::REFRESH_GARDEN_ORDER, OrderRefresh{1, false})) << "neither a ticket nor the diamonds";
}

// An order's garden experience is shown to the other players; an order without any changes nothing they see. Here
// the first type's order 101 brings no experience and the second type's order 201 its 30.
TEST_F(GardenOrderTest, OnlyAnOrdersGardenExperienceIsShownToOthers) {
  // Takes the 10 garden experience out of the row of order 101 and leaves the rest of the file as
  // it is. ReplaceAll works on the exact text, so a changed sample row needs the same change here.
  files.Override(ORDERS, ReplaceAll(*files.GetSetting(ORDERS), "101,1,,,60,6221,3,,,,,300,,5,10,",
                                    "101,1,,,60,6221,3,,,,,300,,5,,"));
  Login();
  for (const int type : {1, 2}) {
    const OrderRefresh request{type, true};
    ASSERT_TRUE(Act(action::REFRESH_GARDEN_ORDER, request) &&
                Receive(message::REFRESH_GARDEN_ORDER, {request, now, 1}));
  }
  // Three flowers for order 101 and eight for order 201.
  Give(FLOWER, 3 + 8);
  Wait({.hours = 2});
  for (const auto& [id, shown, exp] : {std::tuple(101, false, 0), {201, true, 30}}) {
    // The mark has to be cleared before each finish; otherwise the check could see one left by an
    // earlier step.
    OnBoth([](Core& side) { side.Get<Me>().ResetUpdatePublic(); });
    ASSERT_TRUE(Act(action::FINISH_GARDEN_ORDER, {id})) << id;
    EXPECT_EQ(core.Get<Me>().IsUpdatePublic(), shown) << id;
    EXPECT_EQ(garden().nExp, exp) << id;
  }
}

// An order's log names every item it took and the first two it gave.
TEST_F(GardenOrderTest, AnOrdersLogNamesTwoOfItsRewardItems) {
  // Fills the three reward pairs of order 101: one of 6241, two of 6222 and three of 6223. The
  // third is really granted, as the count held shows, but it isn't among the logged fields.
  files.Override(ORDERS, ReplaceAll(*files.GetSetting(ORDERS), "101,1,,,60,6221,3,,,,,300,,5,10,,,,,,",
                                    "101,1,,,60,6221,3,,,,,300,,5,10,6241,1,6222,2,6223,3"));
  Login();
  ASSERT_TRUE(Refresh(true, 1));
  Give(FLOWER, 3);
  Wait({.hours = 2});
  ASSERT_TRUE(Act(action::FINISH_GARDEN_ORDER, {101}));
  EXPECT_EQ(Held(6223), 3);
  EXPECT_EQ(LoggedFields("finish_garden_order"), Value(Record{{"id", 101},
                                                              {"type", 1},
                                                              {"moeny1", 300},
                                                              {"moeny2", 0},
                                                              {"garden_coin", 5},
                                                              {"garden_exp", 10},
                                                              {"cost_item1_id", FLOWER},
                                                              {"cost_item1_count", 3},
                                                              {"reward_item1_id", FERTILIZER},
                                                              {"reward_item1_count", 1},
                                                              {"reward_item2_id", 6222},
                                                              {"reward_item2_count", 2}}));
}

TEST_F(GardenOrderTest, AnOrderIsFinishedOnceWithinItsPeriod) {
  Login();
  ASSERT_TRUE(Refresh(true, 1));
  // Two flowers are one short of what order 101 takes.
  Give(FLOWER, 2);
  EXPECT_FALSE(Act(action::FINISH_GARDEN_ORDER, {101}));
  Give(FLOWER, 10);
  // Order 102 is of the same type, but 101 is the one that was drawn.
  EXPECT_FALSE(Act(action::FINISH_GARDEN_ORDER, {102}));
  Wait({.hours = 2});
  EXPECT_TRUE(Act(action::FINISH_GARDEN_ORDER, {101}));
  EXPECT_FALSE(Act(action::FINISH_GARDEN_ORDER, {101}));
  // Of 2 + 10 flowers, three are gone: the second try, refused because the order is finished, took
  // nothing.
  EXPECT_EQ(Held(FLOWER), 9);
  EXPECT_EQ(core.Get<Me>().GetGardenCoin(), 5);
  EXPECT_EQ(core.Get<Me>().GetGardenOrderCount(now), 1);
  EXPECT_EQ(LoggedFields("finish_garden_order"), Value(Record{{"id", 101},
                                                              {"type", 1},
                                                              {"moeny1", 300},
                                                              {"moeny2", 0},
                                                              {"garden_coin", 5},
                                                              {"garden_exp", 10},
                                                              {"cost_item1_id", FLOWER},
                                                              {"cost_item1_count", 3}}));

  ASSERT_TRUE(Refresh(false, 1));
  Wait({.hours = 1});
  // This request is left without an answer on purpose. The order can't be finished while it may
  // still be replaced, although nine flowers are at hand.
  ASSERT_TRUE(Act(action::REFRESH_GARDEN_ORDER, OrderRefresh{1, false}));
  EXPECT_FALSE(Act(action::FINISH_GARDEN_ORDER, {101})) << "while its type is drawn anew";
  Wait({.hours = 1, .msec = 1});
  EXPECT_FALSE(Act(action::FINISH_GARDEN_ORDER, {101}));
  // One finish was accepted and the refused ones add nothing to the day's progress.
  EXPECT_EQ(core.Get<Me>().GetSignalDailyCount(now, DAILY_TYPE_GARDEN_ORDER).progress, 1);
}

TEST_F(GardenTest, OnlyFlowersAreSentToStars) {
  Login();
  Give(FLOWER, 10);
  Give(SEED, 10);
  // In turn: an item that is no flower, a count of 0, one more than she holds, and two stars that
  // take no flowers.
  for (const FlowerGift& gift :
       {FlowerGift{1, SEED, 1}, {1, FLOWER, 0}, {1, FLOWER, 11}, {6, FLOWER, 1}, {999, FLOWER, 1}}) {
    EXPECT_FALSE(Act(action::SEND_FLOWER, gift));
  }
  const Number fame = base().nFame;
  // The last value is the star's points so far. Ten flowers of 3 points make 30, so the log's
  // total is 130; her fame grows by one for each flower.
  EXPECT_TRUE(Act(action::SEND_FLOWER, {1, FLOWER, 10, 100}));
  EXPECT_EQ(base().nFame - fame, 10);
  EXPECT_EQ(Logged("send_flower").at(0)["total_point"], 130);
  EXPECT_EQ(LoggedFields("send_flower"),
            Json(R"({"add_point": 30, "flower_count": 10, "flower_id": 6221, "star_id": 1, "total_point": 130})"));
  EXPECT_EQ(core.Get<Garden>().GetSendFlowerPoint(1, FLOWER, 10), 30);
  EXPECT_EQ(core.Get<Garden>().GetSendFlowerPoint(1, SEED, 10), 0) << "a seed is worth no points";
}

// Flowers for the spouse earn a fifth more points, rounded down; the log names the points with the share.
TEST_F(GardenTest, TheSpouseGainsAShareMoreOfTheFlowersPoints) {
  // Star 2 is the spouse in this save, while star 1 serves as the comparison. Fourteen flowers are
  // enough for both gifts of seven.
  Login(RichSave(R"({"star": {"list": [{"id": 2, "favor": 120, "favor_lv": 6, "married": true}]}})"));
  Give(FLOWER, 14);
  const std::pair<int, Number> gifts[] = {{1, 21}, {2, 21 + 4}};  // seven flowers of 3 points; a fifth of 21 is 4.2
  for (const auto& [star, points] : gifts) {
    EXPECT_TRUE(Act(action::SEND_FLOWER, {star, FLOWER, 7, 100})) << star;
    EXPECT_EQ(LoggedFields("send_flower")["add_point"], points) << star;
    EXPECT_EQ(LoggedFields("send_flower")["total_point"], 100 + points) << star;
  }
}

TEST_F(GardenTest, AGuardianReplacesThePetUntilTheWeekTurns) {
  Login();
  // The pet is brought along first, so that the test can tell whether the star's arrival sends it
  // home.
  OnBoth([](Core& side) { side.Get<Me>().SetPetInfo(1, {.nPetId = 1, .bBring = true}); });
  ASSERT_TRUE(Act(action::STAR_FOLLOW, 2));
  // This answer carries no success, so the pet stays and there is nothing to show to others.
  EXPECT_TRUE(Receive(message::STAR_FOLLOW, {.star_id = 2}));
  EXPECT_TRUE(core.Get<Me>().GetBringPet());
  EXPECT_FALSE(core.Get<Me>().IsUpdatePublic()) << "a refusal changes nobody's view";
  // The change comes with the answer: this one succeeds without a second request. The time in it
  // starts the following, which the week's turn ends.
  EXPECT_TRUE(Receive(message::STAR_FOLLOW, {true, 2, now}));
  EXPECT_FALSE(core.Get<Me>().GetBringPet());
  EXPECT_TRUE(core.Get<Me>().IsUpdatePublic()) << "others see the guardian";
  EXPECT_FALSE(Act(action::STAR_FOLLOW, 2));

  // One second before the following ends, star 2 is still there, also after a new login. With the
  // next second she is gone, and the request to send her away is refused because nobody follows.
  Relogin({.days = 6, .hours = -2, .seconds = GARDEN_STAR_REWARD_DELAY_TIME - 1});
  EXPECT_EQ(core.Get<Garden>().GetFollowStar(now), 2);
  Wait({.seconds = 1});
  EXPECT_FALSE(Act(action::STAR_UNFOLLOW));
  EXPECT_TRUE(Receive(message::STAR_FOLLOW, {true, 3, now}));
  EXPECT_TRUE(core.Get<Me>().IsUpdatePublic()) << "with no pet to send home";
  EXPECT_TRUE(Act(action::STAR_UNFOLLOW));
  EXPECT_TRUE(core.Get<Me>().IsUpdatePublic());
  // Once the star is sent away, the save keeps no entry for her.
  EXPECT_TRUE(Save()["garden"]["follow_star"].IsNull());

  // A pet taken along sends the star away.
  EXPECT_TRUE(Receive(message::STAR_FOLLOW, {true, 3, now}));
  ASSERT_EQ(core.Get<Garden>().GetFollowStar(now), 3);
  // The pair excludes each other both ways: above, the star replaced the pet, and here the pet
  // replaces the star without any request to unfollow.
  OnBoth([](Core& side) { side.Get<Me>().SetPetInfo(1, {.nPetId = 1, .bBring = true}); });
  EXPECT_EQ(core.Get<Garden>().GetFollowStar(now), std::nullopt);
}

TEST_F(GardenTest, TheStarExchangeGrantsOnlyWhatItsRowSells) {
  // Needed for the raw request below, whose count of 0.2 can't be read as a whole number.
  AllowUnreadableData();
  Login();
  Give(GARDEN_STAR_EXCHANGE_COIN, 200);
  EXPECT_FALSE(ActRaw("garden_star_exchange", Json(R"({"item_id": 6242, "item_count": 0.2})")));
  EXPECT_FALSE(Act(action::GARDEN_STAR_EXCHANGE, {.item_id = 6242, .item_count = -1}));
  EXPECT_FALSE(Act(action::GARDEN_STAR_EXCHANGE, {})) << "no goods named";
  EXPECT_FALSE(Act(action::GARDEN_STAR_EXCHANGE, {.costume_id = 190010})) << "not sold here";
  EXPECT_FALSE(Act(action::GARDEN_STAR_EXCHANGE, {.item_id = 6263, .item_count = 1})) << "nor the coin itself";
  // The request names a costume too, but the row that sells the item has none, so only the items
  // are granted. Three at 5 coins each take 15 of the 200.
  EXPECT_TRUE(Act(action::GARDEN_STAR_EXCHANGE, {.costume_id = 190010, .item_id = 6242, .item_count = 3}));
  EXPECT_FALSE(core.Get<Me>().GetCostumeStatus(190010));
  EXPECT_EQ(Held(6242), 3);
  EXPECT_EQ(Held(GARDEN_STAR_EXCHANGE_COIN), 185);

  EXPECT_TRUE(Act(action::GARDEN_STAR_EXCHANGE, {.star_costume_id = 545002}));
  EXPECT_FALSE(Act(action::GARDEN_STAR_EXCHANGE, {.star_costume_id = 545002}));
  EXPECT_TRUE(Act(action::GARDEN_STAR_EXCHANGE, {.costume_id = 190019}));
  // The star costume and the costume cost 180 together, and the refused second try took nothing.
  EXPECT_EQ(Held(GARDEN_STAR_EXCHANGE_COIN), 5);
  // The oldest entry is the exchange of the three items. It leaves out the costume that was asked
  // for but not granted.
  EXPECT_EQ(LoggedFields("garden_star_exchange", 0),
            Json(R"({"cost_count": 15, "cost_item": 6263, "item_count": 3, "item_id": 6242})"));
}

// A unique item is exchanged one at a time, and only while she holds none.
TEST_F(GardenTest, TheStarExchangeSellsAUniqueItemOnceAndOneAtATime) {
  constexpr int BADGE = 6;  // unique
  // The new row sells the item for 10 coins and leaves both costume columns empty. It has to be in
  // the file before Login.
  files.AppendTo("/common/garden/star_exchange.csv", Text(BADGE, ",,,6263,10\n"));
  Login();
  Give(GARDEN_STAR_EXCHANGE_COIN, 100);
  // 100 coins would pay for ten, so it isn't the price that refuses two.
  EXPECT_FALSE(Act(action::GARDEN_STAR_EXCHANGE, {.item_id = BADGE, .item_count = 2}));
  EXPECT_TRUE(Act(action::GARDEN_STAR_EXCHANGE, {.item_id = BADGE, .item_count = 1}));
  EXPECT_EQ(Held(BADGE), 1);
  EXPECT_FALSE(Act(action::GARDEN_STAR_EXCHANGE, {.item_id = BADGE, .item_count = 1})) << "she holds one";
  EXPECT_EQ(Held(GARDEN_STAR_EXCHANGE_COIN), 90);
}

TEST_F(GardenTest, ListsLogsAndRanksArePacedByType) {
  Login();
  EXPECT_TRUE(Act(action::GARDEN_CARE_LIST, GARDEN_CARE_LIST_TYPE_FRIEND));
  // While the friends' list is awaited, the other type is refused as well. After the answer each
  // type has its own pace: the friends' list has to wait, the other may be asked for.
  EXPECT_FALSE(Act(action::GARDEN_CARE_LIST, GARDEN_CARE_LIST_TYPE_FOLLOW));
  EXPECT_TRUE(Receive(message::GARDEN_CARE_LIST));
  EXPECT_FALSE(Act(action::GARDEN_CARE_LIST, GARDEN_CARE_LIST_TYPE_FRIEND));
  EXPECT_TRUE(Act(action::GARDEN_CARE_LIST, GARDEN_CARE_LIST_TYPE_FOLLOW));

  EXPECT_TRUE(Act(action::GET_GARDEN_LOG, "water"));
  EXPECT_TRUE(Receive(message::GET_GARDEN_LOG, {.type = "water"}));
  Wait({.seconds = 1});
  EXPECT_FALSE(Act(action::GET_GARDEN_LOG, "water"));
  EXPECT_TRUE(Act(action::GET_GARDEN_LOG, "like"));
  // The time of looking at the log is set by the request itself, before its answer arrives.
  EXPECT_EQ(garden().tbSeeRecordTime, now);
  Wait({.seconds = GARDEN_LOG_REFRESH_TIME});
  // The refresh time has passed, but an answer still awaited holds back the next request for the
  // same log. Once it is received, no further wait is needed.
  EXPECT_FALSE(Act(action::GET_GARDEN_LOG, "like")) << "its answer is still awaited";
  EXPECT_TRUE(Receive(message::GET_GARDEN_LOG, {.type = "like"}));
  EXPECT_TRUE(Act(action::GET_GARDEN_LOG, "like"));

  EXPECT_TRUE(Act(action::GET_GARDEN_RANK, {GARDEN_RANK_SWEAT}));
  // A second behind the test's clock, so that the check below can tell the answer's time from the
  // player's own.
  const TimeStamp ranked = Time::AddTime(now, {.seconds = -1});  // the server's clock
  const std::optional<AsyncDropId> drop =
      Receive(message::GET_GARDEN_RANK, {{GARDEN_RANK_SWEAT, ranked, 1}, {}, {}, ItemStack{SEED, 5}});
  Wait({.seconds = GARDEN_RANK_REFRESH_TIME});
  // The refresh time is over, yet the drop with the reward hasn't been picked. Until then neither
  // the seeds nor the reward's time are hers, and no new request is let through.
  EXPECT_FALSE(Act(action::GET_GARDEN_RANK, {GARDEN_RANK_SWEAT, true}));
  EXPECT_EQ(Held(SEED), 0);
  EXPECT_NE(garden().tbGetSweatRewardTime, ranked);
  EXPECT_TRUE(Pick(drop, "get_garden_rank"));
  EXPECT_EQ(Held(SEED), 5);
  EXPECT_EQ(garden().tbGetSweatRewardTime, ranked) << "the answer's time, kept once its drop is picked";
  EXPECT_TRUE(Act(action::GET_GARDEN_RANK, {GARDEN_RANK_SWEAT, true}));

  // The stars' standings, of all or of one, are asked for one at a time.
  EXPECT_FALSE(Act(action::GARDEN_STAR, {.star_id = 999}));
  EXPECT_TRUE(Act(action::GARDEN_STAR, {.star_id = 1}));
  EXPECT_FALSE(Act(action::GARDEN_STAR, {}));
  EXPECT_TRUE(Receive(message::GARDEN_STAR, {}));
  EXPECT_TRUE(Act(action::GARDEN_STAR, {}));
  EXPECT_FALSE(Act(action::GARDEN_STAR, {.star_id = 1}));

  // The board, the time of the last visit and a rank's check are asked for at any time, again and again.
  for (int twice = 0; twice < 2; ++twice) {
    EXPECT_TRUE(Act(action::GARDEN_RECORD_TIME));
    EXPECT_TRUE(Act(action::CHECK_GARDEN_RANK, {GARDEN_RANK_SWEAT}));
    EXPECT_TRUE(Act(action::QUERY_GARDEN_CHAT, {.account = "p1"}));
    EXPECT_TRUE(Act(action::QUERY_GARDEN_CHAT_TIME));
  }
}

TEST_F(GardenTest, AFailedWhisperCostsNothingInTheEnd) {
  Login();
  OnBoth([](Core& side) { side.Get<Me>().AddRecharge(1'000'000); });
  const auto answer = [&](const GardenChatPost& post, bool status) {
    return Receive(message::SEND_GARDEN_CHAT, {post, status, false, false, now});
  };
  // A whisper paid with the item; the one below is sent without it and counts against the day's
  // whispers instead.
  const GardenChatPost byItem{NEIGHBOUR, "嘘", true, true};
  const GardenChatPost free{NEIGHBOUR, "嘘", true};
  EXPECT_FALSE(Act(action::SEND_GARDEN_CHAT, byItem));
  Give(ITEM_ID_GARDEN_WHISPER, 1);
  EXPECT_FALSE(Act(action::SEND_GARDEN_CHAT, {ACCOUNT, "嘘", true, true})) << "to herself";
  EXPECT_TRUE(Act(action::SEND_GARDEN_CHAT, byItem));
  // The item is taken when the whisper is sent, before the outcome is known.
  EXPECT_EQ(Held(ITEM_ID_GARDEN_WHISPER), 0);
  // While one waits, no other is sent, and none is paid for.
  for (const GardenChatPost& post : {free, GardenChatPost{NEIGHBOUR, "嘘"}}) {
    EXPECT_FALSE(Act(action::SEND_GARDEN_CHAT, post)) << post.whisper;
  }
  EXPECT_EQ(core.Get<Vip>().GetDailyWhisper(now).used, 0);
  EXPECT_TRUE(answer(byItem, false));
  // The failed answer settled the request, so the same answer a second time is refused and the
  // item is given back just once.
  EXPECT_FALSE(answer(byItem, false));
  EXPECT_EQ(Held(ITEM_ID_GARDEN_WHISPER), 1);

  // The free whisper fails first and then succeeds. Only the success stays in the day's count and
  // reaches the log.
  for (const bool status : {false, true}) {
    EXPECT_TRUE(Act(action::SEND_GARDEN_CHAT, free));
    EXPECT_TRUE(answer(free, status));
  }
  EXPECT_EQ(core.Get<Vip>().GetDailyWhisper(now).used, 1);
  EXPECT_EQ(Logged("garden_chat").size(), 1U);
  EXPECT_EQ(LoggedFields("garden_chat"),
            Value(Record{{"name", "小星"}, {"whisper", true}, {"garden_account", NEIGHBOUR}, {"msg", "嘘"}}));
  // One paid with the item names the item it cost.
  Give(ITEM_ID_GARDEN_WHISPER, 1);
  EXPECT_TRUE(Act(action::SEND_GARDEN_CHAT, byItem));
  EXPECT_TRUE(answer(byItem, true));
  EXPECT_EQ(LoggedFields("garden_chat"), Value(Record{{"name", "小星"},
                                                      {"whisper", true},
                                                      {"cost_item", ITEM_ID_GARDEN_WHISPER},
                                                      {"garden_account", NEIGHBOUR},
                                                      {"msg", "嘘"}}));
}

TEST_F(GardenTest, OnlyTheOwnBoardIsClearedOrMarkedRead) {
  Login();
  // A whole board can be cleared only if it is her own. The next request is for her own board but
  // names neither a message nor the whole, and it is refused too. A single message named by its id
  // may be asked for on a neighbour's board.
  EXPECT_FALSE(Act(action::CLEAR_GARDEN_CHAT, {.clear_all = true, .account = NEIGHBOUR}));
  EXPECT_FALSE(Act(action::CLEAR_GARDEN_CHAT, {.account = ACCOUNT}));
  EXPECT_TRUE(Act(action::CLEAR_GARDEN_CHAT, {.id = 3, .account = NEIGHBOUR}));
  // Reading a neighbour's board leaves the time of her last look alone; only the answer for her
  // own account sets it, and to the answer's time.
  Receive(message::QUERY_GARDEN_CHAT, {.account = NEIGHBOUR, .time = now});
  EXPECT_FALSE(garden().tbViewChatTime);
  Receive(message::QUERY_GARDEN_CHAT, {.account = ACCOUNT, .time = now});
  EXPECT_EQ(garden().tbViewChatTime, now);
}

}  // namespace
}  // namespace perlan::core
