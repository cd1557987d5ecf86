// What a lying client can't make the stand-in game server do in the academy, the party club, the garden, the dress
// contest, the dye workshop and the item answers: each hostile form of a message changes no other player's record,
// grants nothing and leaves no file behind, and no answer fails on it.
#include <cstring>

#include "client/bee/party_support.h"
#include "core/bee/constants.h"
#include "core/guild/guild.h"
#include "core/item/item.h"
#include "core/me/me.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

// What the player holds that a grant would raise.
struct Wealth {
  Number money1 = 0;
  Number money2 = 0;
  Number money3 = 0;
  Number fame = 0;
  Number exp = 0;
  int items = 0;
  int costumes = 0;

  static Wealth Of(const core::Core& core) {
    const core::BaseAttrib& base = core.Get<core::Me>().GetBaseAttrib();
    Wealth wealth{base.nMoney1, base.nMoney2, base.nMoney3, base.nFame, base.nExp};
    for (const core::InventoryEntry& entry : core.Get<core::Item>().GetInventory()) wealth.items += entry.nCount;
    wealth.costumes = Count(core.Get<core::Me>().GetCostumeList());
    return wealth;
  }
  // Where the other has more.
  std::string Gained(const Wealth& other) const {
    std::string gained;
    const auto compare = [&](const char* name, Number before, Number after) {
      if (after > before) gained += Text(name, " ", before, " to ", after, "; ");
    };
    compare("money1", money1, other.money1);
    compare("money2", money2, other.money2);
    compare("money3", money3, other.money3);
    compare("fame", fame, other.fame);
    compare("exp", exp, other.exp);
    compare("items", items, other.items);
    compare("costumes", costumes, other.costumes);
    return gained;
  }
};

struct Hostile {
  std::string name;
  std::string data;  // JSON, in which "SELF" and "OTHER" stand for the two roles' accounts
  int times = 1;     // in one batch
};

// Others' ids, made-up ids, repeats, huge and negative counts, unknown kinds.
const Hostile FORMS[] = {
    // The academy: she is the master of one of her own.
    {"kick_out_guild", R"("200001")"},
    {"kick_out_guild", R"("999999")"},
    {"kick_out_guild", R"("SELF")"},
    {"set_post_guild", R"({"account": "200003", "type": 1})"},
    {"set_post_guild", R"({"account": "999999", "type": 2})"},
    {"set_post_guild", R"({"account": "SELF", "type": 3})"},
    {"approve_join_guild", R"({"account": "200004", "accept": true})", 2},
    {"approve_join_guild", R"({"account": "999999", "accept": true})"},
    {"request_join_guild", R"("903001")"},
    {"request_join_guild", R"("999999")"},
    {"search_guild", R"("999999")"},
    {"create_guild", R"({"name": "星光学院"})"},
    {"change_guild_name", R"("星光学院")"},
    {"add_adviser_favor", R"({"type": 1, "item_id": 999999, "item_count": 1})"},
    {"add_adviser_favor", R"({"type": 9, "item_id": 1, "item_count": -3})"},
    {"sub_adviser_favor", R"({"type": 1, "item_id": 999999, "item_count": 1, "target_guild": "903001"})"},
    {"sub_adviser_favor", R"({"type": 1, "item_id": 1, "item_count": 1, "target_guild": "999999"})"},
    {"start_adviser_task", "9"},
    {"query_adviser_ladder", "9"},
    {"do_interview", R"({"selected": 9, "next_index": 999})"},
    {"interview_reward", "null", 2},
    {"send_guild_msg", R"("")"},
    // The party club: she holds none and is in none.
    {"bee_info", R"({"bee_id": "999999"})"},
    {"bee_apply", R"({"bee_id": "999999"})", 2},
    {"bee_invite", R"({"account": "OTHER", "bee_id": "999999"})"},
    {"bee_accept_invite", R"({"account": "999999", "bee_id": "999999"})"},
    {"bee_agree_apply", R"({"account": "OTHER", "bee_id": "999999"})"},
    {"bee_quit", R"({"bee_id": "999999", "account": "OTHER"})"},
    {"bee_send_chat", R"({"msg": "嗨", "bee_id": "999999"})"},
    {"bee_praise", R"({"account": "OTHER"})"},
    {"bee_send_gift", R"({"account": "999999", "send_gift_count": 1000000})"},
    {"bee_remark", R"({"account": "999999", "msg": "嗨"})"},
    {"bee_buy_game", R"({"type": 99, "buy_count": -1})"},
    {"bee_start_game", R"({"type": 1})"},
    {"bee_answer", R"({"type": 1, "msg": "A"})"},
    {"bee_get_game_reward", R"({"type": 99, "round": -1})"},
    {"bee_get_all_reward", "{}", 2},
    // The garden: the other role's garden has a young plant in pot 1.
    {"help_water_flower", R"({"account": "999999", "tub": 1})"},
    {"help_water_flower", R"({"account": "SELF", "tub": 1})"},
    {"help_water_flower", R"({"account": "OTHER", "tub": 99})"},
    {"surprise_flower", R"({"account": "OTHER", "tub": 1, "flower_id": 6221})"},
    {"surprise_flower", R"({"account": "999999", "tub": 1, "flower_id": 6221})"},
    {"visit_garden", R"("999999")"},
    {"harvest_flower", "99"},
    {"send_flower", R"({"star_id": 99999, "item_id": 6221, "item_count": 1})"},
    {"send_flower", R"({"star_id": 1, "item_id": 6221, "item_count": 1000000})"},
    {"star_follow", "99999"},
    {"garden_care_list", "99"},
    {"get_garden_rank", R"({"type": 99})"},
    {"check_garden_rank", R"({"type": 1, "last_day": true})", 2},
    {"refresh_garden_order", R"({"type": 99})"},
    {"send_garden_chat", R"({"account": "999999", "msg": "嗨"})"},
    {"clear_garden_chat", R"({"account": "999999", "id": 1})"},
    {"clear_garden_chat", R"({"account": "OTHER", "id": 1, "clear_all": true})"},
    // The dress contest.
    {"dress_vote", R"({"account": "999999"})"},
    {"dress_vote", R"({"account": "SELF"})"},
    {"change_dress", R"({"wearing": [999999]})"},
    {"get_dress_rank", R"({"last": "x"})"},
    // The dye workshop and the items.
    {"ranse_cailiao", R"({"ntype": 6, "nbottle": 99})"},
    {"ranse_cailiao", R"({"ntype": 4, "nbottle": 1, "nId": 999999})"},
    {"ranse_cailiao", R"({"ntype": 10, "useCollectItem_count": -5})"},
    {"ranse_cailiao", R"({"ntype": 99})"},
    {"ranse", R"({"ranseCostumeId": 999999, "tobeCostumeId": 999998})"},
    {"random_shop", R"({"ntype": 99})"},
    {"split_costume_item", R"({"item_id": 801, "item_count": -1})"},
    {"split_costume_item", R"({"item_id": 801, "item_count": 1000000000})"},
    {"open_random_box", R"({"item_id": 999999, "item_count": 1})"},
    {"buy_scene_effect", R"({"id": 999999, "account": "999999", "name": "x"})"},
};

// Every message that those answers take also comes with data of the wrong type, with a text past every bound, and with
// a stamp from before the login. Leaving the academy is left out: it takes no data, so that any data leaves.
const char* const MESSAGES[] = {
    "query_guild_ladder",
    "create_guild",
    "request_join_guild",
    "approve_join_guild",
    "kick_out_guild",
    "change_guild_info",
    "query_myguild",
    "query_member_detail",
    "query_member_request",
    "search_guild",
    "random_recommend",
    "set_post_guild",
    "send_guild_msg",
    "query_guild_msg",
    "change_guild_name",
    "begin_interview",
    "do_interview",
    "interview_reward",
    "query_adviser_belong",
    "query_adviser_favor",
    "query_adviser_ladder",
    "query_adviser_ladder_his",
    "query_adviser_event",
    "add_adviser_favor",
    "sub_adviser_favor",
    "start_adviser_task",
    "create_bee",
    "bee_change_info",
    "bee_info",
    "bee_list",
    "bee_apply",
    "bee_invite",
    "bee_accept_invite",
    "bee_agree_apply",
    "bee_quit",
    "bee_enter",
    "bee_send_chat",
    "bee_praise",
    "bee_remark",
    "bee_send_gift",
    "bee_buy_game",
    "bee_start_game",
    "bee_answer",
    "bee_get_game_reward",
    "bee_get_all_reward",
    "sync_flower",
    "harvest_flower",
    "harvest_all_flower",
    "refresh_garden_order",
    "visit_garden",
    "help_water_flower",
    "surprise_flower",
    "garden_care_list",
    "get_garden_log",
    "garden_record_time",
    "get_garden_rank",
    "check_garden_rank",
    "send_garden_chat",
    "clear_garden_chat",
    "query_garden_chat_time",
    "send_flower",
    "garden_star",
    "star_follow",
    "dress_info",
    "change_dress",
    "dress_vote",
    "dress_vote_record",
    "get_dress_rank",
    "get_voted_player",
    "dress_friend",
    "ranse_cailiao",
    "ranse",
    "random_shop",
    "open_random_box",
    "split_costume_item",
    "buy_scene_effect",
    "recharge",
};

class HostileAnswers : public Journey {
 protected:
  explicit HostileAnswers(TimeStamp now = START_TIME) : Journey({.now = now}) {
    server.Connect([](const ProtocolMessage&) {});
    EndsUncompared("the test speaks for the client, which holds no save");
    Tolerate("unreadable action");
  }

  void SetUp() override {
    other = server.AddPlayer(PastGuideSave(R"({"garden": {"exp": 350, "tubs": [1, 2, 3], "plants": [
        {"tub": 1, "plant_time": {"week": 2922, "msec": 266400000}, "garden_seed": 6201}]}})"));
    self = server.AddPlayer(PastGuideSave(R"({"base": {"level": 35, "money3": 500}})"));
    server.Receive({"login", Encode(core::LoginRequest{self})});
    ASSERT_EQ(server.account(), self.account);
    // Her academy, and the tables that the first asking makes.
    for (const auto& [name, data] : std::initializer_list<std::pair<const char*, const char*>>{
             {"create_guild", R"({"name": "小星学院", "photo": 1})"},
             {"query_guild_ladder", "null"},
             {"dress_info", "{}"},
             {"bee_list", "{}"},
             {"visit_garden", R"("OTHER")"},
             {"get_garden_rank", R"({"type": 1})"},
             {"garden_star", "{}"},
             {"query_garden_chat_time", "null"},
         }) {
      Run(name, Filled(data), 1);
      server.core.Get<core::Me>().PickAllAsyncDrop();
    }
    server.problems.clear();
    ASSERT_TRUE(server.core.Get<core::Me>().GetPlayerGuildInfo()->sGuildId);
  }

  Value Filled(std::string data) const {
    for (const auto& [mark, account] : {std::pair{"\"SELF\"", self.account}, std::pair{"\"OTHER\"", other.account}}) {
      for (size_t at; (at = data.find(mark)) != std::string::npos;)
        data.replace(at, strlen(mark), Text("\"", account, "\""));
    }
    return Json(data);
  }
  void Run(std::string_view name, const Value& data, int times, Number age = 0) {
    const TimeStamp stamp = Time::AddTime(server.Now(), {.seconds = -age});
    server.Receive({"sync", Encode(std::vector<SyncRecord>(times, {std::string(name), data, stamp}))});
  }

  // Every file of the server's, but the role's own save, which a batch doesn't write.
  TextMap<std::string> Files() const {
    TextMap<std::string> files;
    for (const std::string& path : host.world.disk.List("server")) {
      if (path != Text("server/saves/", self.account, ".json")) files.emplace(path, *host.world.disk.Read(path));
    }
    return files;
  }

  // Sends one hostile form and checks what it left.
  void Expect(std::string_view name, const Value& data, int times = 1, Number age = 0) {
    SCOPED_TRACE(Text(name, " ", Content(data), " x", times));
    const TextMap<std::string> before = Files();
    const Wealth had = Wealth::Of(server.core);
    Run(name, data, times, age);
    server.core.Get<core::Me>().PickAllAsyncDrop();
    ASSERT_EQ(server.account(), self.account) << "she stays logged in";
    EXPECT_EQ(had.Gained(Wealth::Of(server.core)), "");
    const TextMap<std::string> after = Files();
    for (const auto& [path, bytes] : after) {
      const std::string* was = Find(before, path);
      EXPECT_TRUE(was) << "a new file " << path;
      EXPECT_TRUE(!was || *was == bytes) << path << " changed to " << bytes.substr(0, 300);
    }
    for (const std::string& problem : std::exchange(server.problems, {})) {
      EXPECT_THAT(problem, Not(HasSubstr("server, "))) << "an answer failed";
    }
  }

  core::GameAccount other;
  core::GameAccount self;
};

TEST_F(HostileAnswers, OthersIdsMadeUpIdsRepeatsAndHugeCountsChangeNothingOfOthersAndGrantNothing) {
  for (const Hostile& form : FORMS) Expect(form.name, Filled(form.data), form.times);
}

TEST_F(HostileAnswers, DataOfTheWrongTypeOrPastTheBoundsOrFromBeforeTheLoginIsRefused) {
  const Value nested = Json(R"([[[{"account": "200003"}]]])");
  const Value huge(std::string(MAX_ACTION_TEXT + 1, 'x'));
  for (const char* name : MESSAGES) {
    Expect(name, nested);
    Expect(name, huge);
    Expect(name, Record{{"account", huge}, {"bee_id", huge}, {"name", huge}, {"msg", huge}});
    Expect(name, Value(), 1, 3600);
  }
}

// In the party's hours, a guest of the other role's party who has praised its host.
class HostilePraise : public HostileAnswers {
 protected:
  HostilePraise() : HostileAnswers(Time::AddTime(party::WEDNESDAY, {.seconds = party::TO_EVENING + 600})) {}

  void SetUp() override {
    HostileAnswers::SetUp();
    party::PutParties(host, {party::Held("BEE900001", other.account, server.Now(), {self.account})});
    Run("bee_praise", Filled(R"({"account": "OTHER"})"), 1);
  }

  Number Hot() const { return party::Parties(host).at(0).member_list.at(self.account).hot; }
};

// Herself, made-up accounts and a player of no party of hers earn her no hot, however many of them she praises.
TEST_F(HostilePraise, OnlyAnotherMemberOfHerPartyIsPraised) {
  ASSERT_EQ(Hot(), core::BEE_PRAISE_REWARD_HOT);
  for (const char* account : {"SELF", "999991", "999992", "999993", "999994", "999995", "999996", "200001"}) {
    Expect("bee_praise", Filled(Text(R"({"account": ")", account, R"("})")));
  }
  EXPECT_EQ(Hot(), core::BEE_PRAISE_REWARD_HOT);
}

}  // namespace
}  // namespace perlan::client
