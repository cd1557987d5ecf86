// The stand-in game server's answers for the academy, the garden, the dress contest and the dye workshop, sent to it
// directly as a client that may lie would send them.
#include "core/avatar/avatar.h"
#include "core/dress/dress.h"
#include "core/dress/protocol.h"
#include "core/garden/garden.h"
#include "core/guild/guild.h"
#include "core/item/protocol.h"
#include "core/lottery/protocol.h"
#include "core/me/me.h"
#include "core/player/player.h"
#include "core/player/protocol.h"
#include "core/shop/protocol.h"
#include "core/shop/shop.h"
#include "host/http.h"
#include "support/client/journey.h"

namespace perlan::client {
namespace {

class ServerAnswers : public Journey {
 protected:
  ServerAnswers() {
    server.Connect([this](const ProtocolMessage& message) { heard.push_back(message); });
    EndsUncompared("the test speaks for the client, which holds no save");
  }

  void Enter(const Value& save) {
    role = server.AddPlayer(save);
    Send("login", Encode(core::LoginRequest{role}));
    ASSERT_EQ(server.account(), role.account);
  }
  void Send(std::string name, Value data) {
    heard.clear();
    server.Receive({std::move(name), std::move(data)});
  }
  template <class Data, class Result>
  SyncRecord Action(perlan::Action<Data, Result> action, const std::type_identity_t<Data>& data = {}) const {
    return {std::string(action.name), Encode(data), server.Now()};
  }
  void Batch(const std::vector<SyncRecord>& actions) { Send("sync", Encode(actions)); }
  // The answers of that name to the last batch, in order.
  std::vector<Value> Heard(std::string_view name) const {
    std::vector<Value> answers;
    for (const ProtocolMessage& message : heard) {
      if (message.name == name) answers.push_back(message.data);
    }
    return answers;
  }
  Value Last(std::string_view name) const {
    const std::vector<Value> answers = Heard(name);
    return answers.empty() ? Value() : answers.back();
  }
  // What the client does with each answer's async drop.
  void PickDrops() { server.core.Get<core::Me>().PickAllAsyncDrop(); }
  List Entries() const {
    const Value contest = host.world.ReadJson("server/dress_contest.json");
    return contest["entries"].AsList() ? *contest["entries"].AsList() : List();
  }
  Number Diamonds() const {
    return server.core.Get<core::Me>().GetBaseAttrib().nMoney2 + server.core.Get<core::Me>().GetBaseAttrib().nMoney3;
  }

  core::GameAccount role;
  std::vector<ProtocolMessage> heard;
};

// The sample academy keeps its lines without their writers' ranks, portraits and VIP levels: they go out with them as
// the writers have them now, as the world chat's lines do.
TEST_F(ServerAnswers, AKeptChatLineGoesOutWithItsWritersRankAndPortrait) {
  host.AddSampleRole("veteran");
  role = server.FindBoundRole("player").value();
  Send("login", Encode(core::LoginRequest{role}));
  Batch({Action(core::action::QUERY_GUILD_MSG)});
  const Value lines = Last("query_guild_msg");
  ASSERT_TRUE(lines.AsList() && !lines.AsList()->empty()) << Content(lines);
  const Value& first = lines.AsList()->front();
  ASSERT_EQ(first["account"], Value("200003"));
  EXPECT_EQ(first["rank"], Value(server.core.Get<core::Player>().FameToRank(900000).rank));
  EXPECT_NE(first["rank"], Value(1));
  EXPECT_EQ(first["vip"], Value(6));
  ASSERT_TRUE(first["portrait"].AsText());
  EXPECT_THAT(*first["portrait"].AsText(), HasSubstr("200003-1"));
}

// The first rename of an academy is free and the later ones cost diamonds, which the answer takes: a master who can't
// pay them keeps the name.
TEST_F(ServerAnswers, AMasterWhoCantPayARenameKeepsTheName) {
  Enter(PastGuideSave(R"({"base": {"level": 35, "money2": 0, "money3": 200}})"));
  Batch({Action(core::action::CREATE_GUILD, {.name = "晨光学院", .photo = 2})});
  ASSERT_EQ(Last("create_guild"), Value(core::GUILD_COMMON_SUCESS));
  ASSERT_EQ(Diamonds(), 0);

  Batch({Action(core::action::CHANGE_GUILD_NAME, "暮光学院")});
  const auto free = Decode<core::GuildAnswer<core::GuildRenaming>>(Last("change_guild_name"));
  ASSERT_TRUE(std::holds_alternative<core::GuildRenaming>(free));
  EXPECT_FALSE(std::get<core::GuildRenaming>(free).renamed);
  for (const char* name : {"星辰学院", "朝阳学院"}) {
    Batch({Action(core::action::CHANGE_GUILD_NAME, name)});
    EXPECT_EQ(Last("change_guild_name"), Value(core::GUILD_COMMON_ERROR)) << name;
    EXPECT_TRUE(Heard("refresh_guild_info").empty()) << "the name didn't change";
  }
  EXPECT_EQ(server.core.Get<core::Me>().GetPlayerGuildInfo()->sGuildName, "暮光学院");
  Batch({Action(core::action::SEARCH_GUILD, *server.core.Get<core::Me>().GetPlayerGuildInfo()->sGuildId)});
  const Value found = Last("search_guild");
  ASSERT_TRUE(found.AsList() && Count(*found.AsList()) == 1);
  EXPECT_EQ(found.AsList()->front()["name"], Value("暮光学院"));
  EXPECT_EQ(Diamonds(), 0);
}

// The name filter turns an academy's name down, at its founding as at a rename, and an academy takes so many
// applications and no more.
TEST_F(ServerAnswers, AnAcademyNameOfTheFilterAndAnApplicationPastTheLimitAreTurnedDown) {
  Enter(PastGuideSave(R"({"base": {"level": 35, "money2": 0, "money3": 200}})"));
  Batch({Action(core::action::CREATE_GUILD, {.name = "管理员学院"})});
  EXPECT_EQ(Last("create_guild"), Value(host::KV_HTTP_NOT_ACCEPTABLE));
  PickDrops();
  EXPECT_EQ(Diamonds(), 200) << "the price comes back";
  Batch({Action(core::action::CREATE_GUILD, {.name = "晨光学院"})});
  ASSERT_EQ(Last("create_guild"), Value(core::GUILD_COMMON_SUCESS));
  Batch({Action(core::action::CHANGE_GUILD_NAME, "客服学院")});
  EXPECT_EQ(Last("change_guild_name"), Value(host::KV_HTTP_NOT_ACCEPTABLE));
  EXPECT_EQ(server.core.Get<core::Me>().GetPlayerGuildInfo()->sGuildName, "晨光学院");

  Record table = *host.world.ReadJson("server/academies.json").AsRecord();
  List academies = *table.Find("academies")->AsList();
  List waiting;
  for (int n = 0; n < 20; ++n) waiting.push_back(Record{{"account", Text("3000", n)}});
  academies.at(1).AsRecord()->Set("requests", waiting);
  table.Set("academies", academies);
  host.world.WriteJson("server/academies.json", table);
  Batch({Action(core::action::QUIT_GUILD)});
  Batch({Action(core::action::REQUEST_JOIN_GUILD, "903002")});
  EXPECT_EQ(Last("request_join_guild")["status"], Value(core::REQUEST_JOIN_GUILD_LIMIT));
}

// A contest entry wears what the player could put on herself; a refused one gives its price back.
TEST_F(ServerAnswers, AContestEntryWearsOnlyCostumesOfHerOwn) {
  Enter(PastGuideSave());
  ASSERT_TRUE(core::Dress::InDressRange(server.Now()));
  const core::WornList worn = server.core.Get<core::Me>().GetWearing();
  std::optional<int> stranger;
  for (const auto& [id, costume] : server.core.Get<core::Avatar>().GetCostumeSetting()) {
    if (!server.core.Get<core::Me>().GetCostumeStatus(id) && !stranger) stranger = id;
  }
  ASSERT_TRUE(stranger);
  core::WornList borrowed = worn;
  borrowed.back() = *stranger;
  Batch({Action(core::action::DRESS_INFO)});
  const Number cash = server.core.Get<core::Me>().GetBaseAttrib().nMoney1;

  for (const core::WornList& outfit : {borrowed, core::WornList{*stranger}, core::WornList{}}) {
    Batch({Action(core::action::CHANGE_DRESS, {.wearing = outfit})});
    EXPECT_EQ(Last("change_dress")["status"], Value(core::MSG_STATUS_INVALID_PARAM)) << Content(Encode(outfit));
    PickDrops();
    EXPECT_EQ(server.core.Get<core::Me>().GetBaseAttrib().nMoney1, cash);
  }
  for (const Value& entry : Entries()) EXPECT_NE(entry["account"], Value(role.account));
  Batch({Action(core::action::CHANGE_DRESS, {.wearing = worn})});
  EXPECT_EQ(Last("change_dress")["status"], Value(core::MSG_STATUS_SUCCESS));
  EXPECT_EQ(Decode<core::WornList>(Last("change_dress")["info"]["wearing"]), worn);
}

// A bottle that is emptied and filled again in one batch yields the dye of the powder that was in it.
TEST_F(ServerAnswers, ABottleYieldsTheDyeOfThePowderThatWasInIt) {
  constexpr int RED_POWDER = 2001;
  constexpr int RED_DYE = 2101;
  constexpr int PURPLE_POWDER = 2009;
  Enter(PastGuideSave(Text(R"({"ransecailiao": {"guide": 6, "vim": 70, "bottleList": [{"owner": true, "style": 2,
                           "item": )",
                           RED_POWDER, R"(, "time": {"week": 2922, "msec": 200000000}},
                           {"owner": false, "style": 0}, {"owner": false, "style": 0}]},
                           "item": {"inventory": [{"id": )",
                           PURPLE_POWDER, R"(, "count": 1}]}})")));
  const core::RanliaoRequest empty{.ntype = core::TYPE_RANLIAO_GETT3, .nbottle = 1};
  Batch({Action(core::action::RANSE_CAILIAO, empty),
         Action(core::action::RANSE_CAILIAO, {.ntype = core::TYPE_RANLIAO_ADDT2, .nbottle = 1, .nId = PURPLE_POWDER})});
  ASSERT_EQ(Count(server.problems), 0) << server.problems.front();
  const std::vector<Value> answers = Heard("ranse_cailiao");
  ASSERT_EQ(Count(answers), 2);
  EXPECT_EQ(answers[0]["reward_item_id"], Value(RED_DYE));
  EXPECT_EQ(server.core.Get<core::Me>().GetItemCount(RED_DYE), 1);
  EXPECT_EQ(server.core.Get<core::Shop>().GetRanSeCaiLiao().bottle_list[0].item, PURPLE_POWDER);
}

// Help-watering is for other players' gardens: her own pots neither take it nor count against the day's help.
TEST_F(ServerAnswers, APlayerCantHelpWaterHerOwnGarden) {
  Enter(PastGuideSave(R"({"garden": {"exp": 350, "tubs": [1, 2, 3], "plants": [
                         {"tub": 1, "plant_time": {"week": 2922, "msec": 266400000}, "garden_seed": 6201}]}})"));
  const int helped = server.core.Get<core::Garden>().GetGardenHelpWaterCount(server.Now());
  Batch({Action(core::action::HELP_WATER_FLOWER, {.account = role.account, .tub = 1})});
  ASSERT_EQ(Count(Heard("help_water_flower")), 1);
  EXPECT_NE(Last("help_water_flower")["status"], Value(core::GARDEN_COMMON_SUCESS));
  PickDrops();
  EXPECT_EQ(server.core.Get<core::Garden>().GetGardenHelpWaterCount(server.Now()), helped);
  EXPECT_TRUE(host.world.ReadJson("server/garden.json")["waters"][role.account].IsNull());
}

// A cut-up duplicate yields the common stuff that its rows name; one that no row cuts up comes back whole.
TEST_F(ServerAnswers, ACutUpDuplicateYieldsItsRowsStuffOrComesBackWhole) {
  constexpr int GAUZE_DRESS = 801;  // of a costume of grade 3 that the rows cut up
  constexpr int FINE_DRESS = 806;   // of one of grade 4 whose diamond price no row cuts up
  Enter(PastGuideSave(Text(R"({"item": {"inventory": [{"id": )", GAUZE_DRESS, R"(, "count": 2}, {"id": )", FINE_DRESS,
                           R"(, "count": 1}]}})")));
  Batch({Action(core::action::SPLIT_COSTUME_ITEM, {.item_id = GAUZE_DRESS, .item_count = 2})});
  const auto pieces = Decode<std::vector<core::ItemStack>>(Last("split_costume_item"));
  ASSERT_FALSE(pieces.empty());
  EXPECT_EQ(pieces.front(), (core::ItemStack{11, 2 * 3})) << "the first family's stuff, three of it a cut at grade 3";

  Batch({Action(core::action::SPLIT_COSTUME_ITEM, {.item_id = FINE_DRESS, .item_count = 1})});
  EXPECT_EQ(Decode<std::vector<core::ItemStack>>(Last("split_costume_item")),
            (std::vector<core::ItemStack>{{FINE_DRESS, 1}}));
  EXPECT_EQ(server.core.Get<core::Me>().GetItemCount(FINE_DRESS), 1);
}

// A batch has the bounds of an action's lists: one longer is refused whole and ends the login with the save as it
// stood. Of many refusals in one batch a few are told and the rest counted.
TEST_F(ServerAnswers, ABatchIsBoundedAndItsRefusalsAreCounted) {
  Enter(RichSave());
  const auto lottery = [&](int type) { return Action(core::action::LOTTERY, {type, 1}); };
  std::vector<SyncRecord> refused(1000, lottery(999));
  refused.push_back(lottery(1));
  Batch(refused);
  EXPECT_EQ(Count(Heard("lottery")), 1) << "the accepted one is answered";
  EXPECT_THAT(std::exchange(server.problems, {}),
              testing::ElementsAre(HasSubstr("lottery"), HasSubstr("lottery"), HasSubstr("lottery"),
                                   HasSubstr("refused 997 more actions")));

  const Value before = server.StoredSave(role.account);
  Batch(std::vector<SyncRecord>(MAX_ACTION_ELEMENTS + 1, Action(core::action::GOTO_SCENE, "bj_wangfujing")));
  ASSERT_EQ(Count(heard), 1);
  EXPECT_EQ(heard[0].name, "logout");
  EXPECT_TRUE(server.account().empty());
  EXPECT_EQ(server.StoredSave(role.account)["scene"], before["scene"]);
  EXPECT_EQ(Count(std::exchange(server.problems, {})), 1);
}

}  // namespace
}  // namespace perlan::client
