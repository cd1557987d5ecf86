// The settings rows read every column under the name that the files give it.
#include "core/achievement/settings.h"
#include "core/avatar/avatar.h"
#include "core/avatar/settings.h"
#include "core/bee/settings.h"
#include "core/bestie/settings.h"
#include "core/date/date.h"
#include "core/date/settings.h"
#include "core/estimate/settings.h"
#include "core/garden/settings.h"
#include "core/gift/gift.h"
#include "core/home/home.h"
#include "core/home/settings.h"
#include "core/ibshop/settings.h"
#include "core/lottery/settings.h"
#include "core/party/settings.h"
#include "core/pet/settings.h"
#include "core/player/settings.h"
#include "core/pray/pray.h"
#include "core/recruit/settings.h"
#include "core/red_envelope/red_envelope.h"
#include "core/red_envelope/settings.h"
#include "core/share/settings.h"
#include "core/shop/record.h"
#include "core/shop/settings.h"
#include "core/stage/settings.h"
#include "core/star/settings.h"
#include "core/star/star.h"
#include "core/whisper/settings.h"
#include "support/rules/checks.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

using SettingsColumnsTest = RulesTest;
using test::ColumnsLost;
using testing::ElementsAre;
using testing::IsEmpty;

// One sample file with the check for its row type. FILES fills it by brace lists, so the order
// path, check, apart matters. An entry without a third list gets an empty one from the default
// member initializer.
struct SettingsFile {
  std::string_view path;
  // A plain function pointer lets rows of unrelated types share one table: each entry names the
  // check template with its own row type, and this signature has to match the template's exactly.
  void (*check)(const SettingsReader&, std::string_view, const std::vector<std::string_view>&);
  // Columns read otherwise than as a member (flags set by any value, cells read by their column's number), or named
  // by the rules and absent from the sample file.
  std::vector<std::string_view> apart = {};
};

// A type may stand for more than one file, as ShareRewardSetting does for the job and the share
// rewards. The names in an apart list are spelled as in the file's header. The views point at
// string literals, which live as long as the program, so the table owns no text.
const SettingsFile FILES[] = {
    {"/common/achievement/achievement.csv", test::ExpectColumnsRead<AchievementLevel>, {"audit"}},
    {"/common/avatar/class.csv", test::ExpectColumnsRead<CostumeClass>},
    {"/common/avatar/costume.csv",
     test::ExpectColumnsRead<CostumeSetting>,
     {"spec_x", "spec_y", "spec_width", "spec_height"}},
    {"/common/bee/bee_game_buy.csv", test::ExpectColumnsRead<BeeOpening>},
    {"/common/bee/bee_game_type.csv", test::ExpectColumnsRead<BeeGameSetting>},
    {"/common/bee/bee_scene.csv", test::ExpectColumnsRead<BeeSceneSetting>},
    {"/common/bee/bee_type.csv", test::ExpectColumnsRead<BeeTypeSetting>},
    {"/common/bestie/bestie_photo_bg.csv", test::ExpectColumnsRead<BestiePhotoBgSetting>},
    {"/common/bestie/care_tree.csv", test::ExpectColumnsRead<BestieCareSetting>},
    {"/common/bestie/item_exchange.csv",
     test::ExpectColumnsRead<BestieGoods>,
     {"item_id", "costume_id", "baby_costume_id"}},
    {"/common/date/gu_yanzhou/event.csv",
     test::ExpectColumnsRead<DateEvent>,
     {"right1", "right2", "wrong1", "wrong2", "right1_emoji", "right2_emoji", "wrong1_emoji", "wrong2_emoji"}},
    {"/common/date/spotlist.csv", test::ExpectColumnsRead<SpotSetting>},
    {"/common/date/huo_yunshen/help.csv",
     test::ExpectColumnsRead<DateTroubleSetting>,
     {"require_item1_id", "require_item1_count", "require_item2_id", "require_item2_count"}},
    {"/common/estimate/campus/clear_reward.csv", test::ExpectColumnsRead<EstimateRewardRow>},
    {"/common/estimate/estimate.csv", test::ExpectColumnsRead<EstimateTheme>, {"baby_sex"}},
    {"/common/gift/giftlist.csv", test::ExpectColumnsRead<GiftSetting>, {"is_show", "is_return"}},
    {"/common/home/hk_home_1/decorate.csv", test::ExpectColumnsRead<DecorateLevel>},
    {"/common/home/hk_home_1/furniture.csv", test::ExpectColumnsRead<FurnitureSetting>},
    {"/common/home/hk_home_1/pet.csv", test::ExpectColumnsRead<HomePetPlace>},
    {"/common/home/homelist.csv", test::ExpectColumnsRead<HomeSetting>},
    {"/common/ibshop/ibgoods.csv", test::ExpectColumnsRead<IbGoods>},
    {"/common/ibshop/recharge.csv", test::ExpectColumnsRead<RechargeGoods>},
    {"/common/item/dye_power.csv", test::ExpectColumnsRead<DyePowder>},
    {"/common/dye/costume_illutrate.csv", test::ExpectColumnsRead<IllutrateSet>},
    {"/common/dye/random_shop.csv", test::ExpectColumnsRead<RandomShopGoods>},
    {"/common/lottery/lottery.csv",
     test::ExpectColumnsRead<LotterySetting>,
     {"daily_free", "guarantee_interval", "guarantee_level", "times_force1", "times_force2"}},
    {"/common/party/premiere/event.csv",
     test::ExpectColumnsRead<PartyEvent>,
     {"question_1", "answer_1", "question_2", "right1", "right2", "wrong1", "wrong2", "right1_emoji", "wrong1_emoji",
      "right1_reply", "wrong1_reply"}},
    {"/common/party/party.csv", test::ExpectColumnsRead<PartyEntry>},
    {"/common/pet/food.csv", test::ExpectColumnsRead<PetFoodSetting>},
    {"/common/pet/pet.csv",
     test::ExpectColumnsRead<PetSetting>,
     {"bring", "birth_scene", "birth_scene_layer", "birth_scene_x", "birth_scene_y", "home_scene", "home_scene_layer",
      "home_scene_x", "home_scene_y"}},
    {"/common/player/level.csv", test::ExpectColumnsRead<LevelSetting>},
    {"/common/player/photo_frame.csv", test::ExpectColumnsRead<PhotoFrameSetting>},
    {"/common/pray/pray.csv", test::ExpectColumnsRead<PraySetting>},
    {"/common/recruit/recruit_level.csv", test::ExpectColumnsRead<RecruitLevelSetting>},
    {"/common/recruit/recruit_reward.csv", test::ExpectColumnsRead<RecruitRewardSetting>},
    {"/common/red_envelope/red_envelope.csv", test::ExpectColumnsRead<RedEnvelopeSetting>},
    {"/common/scene/scene_price.csv", test::ExpectColumnsRead<ScenePriceSetting>},
    {"/common/share/job_daily_reward.csv", test::ExpectColumnsRead<ShareRewardSetting>},
    {"/common/share/share_daily_reward.csv", test::ExpectColumnsRead<ShareRewardSetting>},
    {"/common/share/star.csv", test::ExpectColumnsRead<ShareStarSetting>},
    {"/common/shop/shoplist.csv", test::ExpectColumnsRead<ShopInfo>},
    {"/common/stage/stage_1.csv", test::ExpectColumnsRead<StageRankSetting>},
    {"/common/stage/stagelist.csv", test::ExpectColumnsRead<StageSetting>},
    {"/common/star/special_star_list.csv", test::ExpectColumnsRead<SpecialStarSetting>},
    {"/common/star/star_costume.csv", test::ExpectColumnsRead<StarCostumeSetting>, {"star_exclusive_1"}},
    {"/common/star/star_list.csv", test::ExpectColumnsRead<StarSetting>},
    {"/common/star/gu_yanzhou/date_news.csv",
     test::ExpectColumnsRead<StarDateNews>,
     {"news_star0_content", "news_star1_content", "news_star2_content", "news_star3_content", "news_star4_content",
      "news_star5_content"}},
    {"/common/star/gu_yanzhou/party_chat.csv", test::ExpectColumnsRead<StarPartyChat>},
    {"/common/message/msg_list.csv", test::ExpectColumnsRead<WhisperSetting>},
};

// A further settings file is covered by one more entry in FILES; the loop stays as it is. Start()
// comes first because the checks read through the running core's settings.
TEST_F(SettingsColumnsTest, EveryRowWritesOnlyColumnsOfItsFile) {
  Start();
  for (const SettingsFile& file : FILES) {
    // All the files are checked from the same line, so the path is added to each failure to tell
    // them apart.
    SCOPED_TRACE(file.path);
    file.check(core.settings, file.path, file.apart);
  }
}

// A switch column is on when it holds anything but 0, as a number or as a text.
TEST(SettingsSwitchTest, AnyCellButZeroTurnsASwitchOn) {
  // Value() is the unset cell. It is never written into the row below, so its pair covers a
  // missing column, while 0 and "0" cover a column that is there and off.
  const std::pair<Value, bool> cells[] = {
      {Value(), false}, {0, false}, {"0", false}, {1, true}, {2, true}, {"1", true}, {"x", true}, {true, true},
  };
  for (const auto& [cell, on] : cells) {
    // The row is built anew for each pair, so a no_buy set for one cell can't stay on for the
    // next.
    Value row = Json(R"({"pos": 1})");
    if (cell.IsSet()) row.AsRecord()->Set("no_buy", cell);
    // The pairs share this line, so the encoded cell is added to a failure to show which one
    // broke. Encoding also keeps the number 1 and the text "1" distinct there.
    EXPECT_EQ(Decode<FlowerpotSetting>(row, Place::InSettings("row")).no_buy, on) << Encode(cell);
  }
}

// The columns that the sample files leave empty, or don't have, are read under their names too.
TEST(SettingsColumnsLostTest, ColumnsTheFilesLeaveEmptyAreReadUnderTheirNames) {
  // Columns hold nonzero or non-empty values, so one that was skipped can't pass for a zero or an
  // empty text. The fractions 0.5 and 0.25 are exact in binary and lose nothing to rounding.
  // Expecting an empty list, not a plain true, makes a failure print what was lost.
  EXPECT_THAT(ColumnsLost<FurnitureSetting>(Json(R"({"id": 3, "name": "n", "picture": "p", "layer": 2, "x": 0.5,
      "y": 0.25, "price1": 1, "price2": 2, "price_bee_coin": 3, "price_bestie_coin": 4, "fame": 5, "decorate": 6,
      "no_news": true, "news_title": "t", "news_content": "c"})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<WhisperSetting>(Json(R"({"msg_id": 1, "name": "n", "star_id": 2, "npc_id": 3,
      "star_level": 4, "msg_path": "m", "star_img": "s", "wait_time": 5, "cost_item": 6, "cost_count": 7,
      "reward_item": 8, "reward_count": 9, "chat_pop": 10, "frame_pic": 11})")),
              IsEmpty());
  // WhisperLine has no entry in FILES, so among the tests here this row alone checks its column
  // names.
  EXPECT_THAT(ColumnsLost<WhisperLine>(Json(R"({"msg_id": 1, "label": "l", "star_id": 2, "npc_id": 3, "wait_time": 4,
      "content": "c", "chat_pop": 5, "frame_pic": 6})")),
              IsEmpty());
  // Costume columns are split over two rows: sell1 and sell2 here, the body columns further down.
  // Both rows repeat id, classid and picture. The four spec columns are in neither, as they are
  // checked by value in the last test.
  EXPECT_THAT(ColumnsLost<CostumeSetting>(Json(R"({"id": 1, "classid": 2, "picture": "p", "sell1": 3, "sell2": 4})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<BeeTypeSetting>(Json(R"({"id": 1, "hold_count": 2, "icon": "i", "need_hot": 3,
      "reward_fame": 4})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<RedEnvelopeSetting>(Json(R"({"id": 1, "limit": 2, "fame": 3})")), IsEmpty());
  EXPECT_THAT(ColumnsLost<StarSetting>(Json(R"({"id": 1, "name": "n", "npcid": 2, "pic": "p", "dependtask": 3})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<StageRankSetting>(Json(R"({"difficulty": 1, "rank": 2, "score": 3, "wisdom": 4,
      "beauty": 5, "elegance": 6, "acting": 7})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<IllutrateSet>(Json(R"({"id": 1, "reward_fame": 2})")), IsEmpty());
  // One row does for both the job and the share reward file, as they are read into the same type.
  EXPECT_THAT(ColumnsLost<ShareRewardSetting>(Json(R"({"reward_money1": 1, "reward_money2": 2, "reward_energy": 3})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<StarCostumeSetting>(Json(R"({"id": 1, "favor": 2, "req_lv": 3, "req_rank": 4,
      "item_count": 5})")),
              IsEmpty());
  // The birth_scene and home_scene groups are left out of this row: each is gathered into one
  // place object, so they are compared by value below.
  EXPECT_THAT(ColumnsLost<PetSetting>(Json(R"({"id": 1, "npcid": 2, "recover_interval": 3, "req_home": 4,
      "recover_fame": 5, "recover_engrey": 6, "sel_des": "s", "sweet_chat": "c", "offsetx_female": 0.5,
      "offsetx_male": 0.25})")),
              IsEmpty());
  // A pet's two places are read from four columns each, under the place's name.
  const auto pet = Decode<PetSetting>(Json(R"({"id": 1, "npcid": 2, "recover_interval": 3, "birth_scene": "s",
      "birth_scene_layer": 4, "birth_scene_x": 5, "birth_scene_y": 6, "home_scene": "h", "home_scene_layer": 7,
      "home_scene_x": 8, "home_scene_y": 9})"));
  // Turns a place into a tuple that can be compared and printed. An absent place becomes ("", 0,
  // 0, 0), which matches neither expectation, so the test fails with readable values instead of
  // dereferencing an empty optional. Writing out std::string() and Number(0) gives both branches
  // the same tuple type.
  const auto place = [](const std::optional<PetPlace>& at) {
    return at ? std::tuple(at->scene, at->layer, at->x, at->y) : std::tuple(std::string(), 0, Number(0), Number(0));
  };
  // Layer, x and y hold the different numbers 4, 5 and 6, so two columns read in each other's
  // place would show.
  EXPECT_EQ(place(pet.birth_scene), std::tuple("s", 4, 5, 6));
  // None of these values occurs in the birth place, so a home read from the birth columns would
  // fail here.
  EXPECT_EQ(place(pet.home_scene), std::tuple("h", 7, 8, 9));
  EXPECT_THAT(ColumnsLost<RedEnvelopeSetting>(Json(R"({"id": 1, "limit": 2, "item_desc": "d", "need_guild_point": 3,
      "content_money1": 4, "content_energy": 5, "content_money2": 6})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<StarSetting>(Json(R"({"id": 1, "name": "n", "npcid": 2, "pic": "p", "follow_npcid": 3,
      "static_npcid": 4, "care_interval": 5, "care_energy": 6, "married_signal": "m", "marrydesc": "d"})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<StarPartyChat>(Json(R"({"unfamiliar": "u"})")), IsEmpty());
  EXPECT_THAT(ColumnsLost<StageSetting>(Json(R"({"id": 1, "daily_tip": 2, "unlock1": 3, "unlock2": 4})")), IsEmpty());
  // Kept in a variable because the same row is used twice: once to look for lost columns and once
  // to read the pictures.
  const Value recharge = Json(R"({"id": 1, "price": 2, "reward_money3": 3, "return_money2": 4, "first_money2": 5,
      "daily_money2": 6, "picture": "p", "pic_audit": "a"})");
  // The two pictures are excepted because decoding puts a folder before them: "p" becomes
  // "image/ui/ibshop/p", which no longer equals the cell it came from.
  EXPECT_THAT(ColumnsLost<RechargeGoods>(recharge, {"picture", "pic_audit"}), IsEmpty());
  const auto goods = Decode<RechargeGoods>(recharge);
  // The excepted columns are checked by their decoded values instead. The different names p and a
  // also show that pic_audit lands in its own member and not in picture.
  EXPECT_EQ(std::tuple(goods.picture, goods.pic_audit), std::tuple("image/ui/ibshop/p", "image/ui/ibshop/a"));
  EXPECT_THAT(ColumnsLost<HomeSetting>(Json(R"({"id": 1, "scene": "s", "set_layer": 2, "set_x": 0.5,
      "set_y": 0.25})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<BeeSceneSetting>(Json(R"({"scene": "s", "hold_scene": "h", "icon": "i", "pic": "p"})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<BeeGameSetting>(Json(R"({"type": 1, "reward_high_level_exp": 2, "max_open_count": 3,
      "prepare_second": 4, "interval_second": 5, "question_count": 6, "ui": "u", "img": "i"})")),
              IsEmpty());
  // The row leaves out item_id, costume_id and baby_costume_id, which FILES sets apart for this
  // type as well.
  EXPECT_THAT(ColumnsLost<BestieGoods>(Json(R"({"cost_count": 2, "bestie_level": 3, "no_send": true,
      "friendship_point": 4})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<BestiePhotoBgSetting>(Json(R"({"id": 1, "img": "i", "show_img": "s", "bestie_level": 2})")),
              IsEmpty());
  EXPECT_THAT(ColumnsLost<CostumeSetting>(Json(R"({"id": 1, "classid": 2, "picture": "p", "body_style": 3,
      "gift_body": true, "own_body_price": 4})")),
              IsEmpty());
  // baby_sex is left out, as it is among the columns that FILES sets apart for this type.
  EXPECT_THAT(ColumnsLost<EstimateTheme>(Json(R"({"id": 1, "name": "n", "baby_close": 2, "baby_level": 3})")),
              IsEmpty());
  // Read from the first stage of the sample list, not from a row written here. The expected 4, 10
  // and 1 are that stage's own numbers, so changing or reordering the sample's stages means
  // changing them too.
  const auto date = Decode<DateStage>(test::SampleJson("common/date/gu_yanzhou/stage.json").AsList()->front());
  EXPECT_EQ(std::tuple(date.event_right.exp, date.event_right.favor, date.event_wrong.exp), std::tuple(4, 10, 1));
  // Every nested object holds a single, different number, so each compared value shows which one
  // it came from: 2 from reward, 3 from event_right and 4 from event_wrong. The cost in pop is
  // filled in but not compared.
  const auto party = Decode<PartyStage>(Json(R"({"pop": {"cost_energy": 1}, "reward": {"news_fame": 2},
      "event_right": {"exp": 3}, "event_wrong": {"favor": 4}})"));
  EXPECT_EQ(std::tuple(party.reward.news_fame, party.event_right.exp, party.event_wrong.favor), std::tuple(2, 3, 4));
  // DateGrade has no entry in FILES either, so its names are checked by this row.
  EXPECT_THAT(ColumnsLost<DateGrade>(Json(R"({"req_star": 1, "exp": 2, "fame": 3, "favor": 4, "news_fame": 5})")),
              IsEmpty());
  // The reward_item columns are ordinary members and belong here. The numbered require_item
  // columns are gathered into a list of materials, which the last test compares by value.
  EXPECT_THAT(ColumnsLost<DateTroubleSetting>(Json(R"({"display_id": 1, "reward_money1": 2, "reward_money2": 3,
      "reward_energy": 4, "reward_costume": 5, "reward_item_id": 6, "reward_item_count": 7, "favor_level": 8,
      "favor": 9, "date_call": "c", "date_reply": "r"})")),
              IsEmpty());
}

// A party's questions, their voices and the answers are read by their number, and the options with their emoji and
// reply in the order right1, right2, wrong1, wrong2.
TEST(SettingsColumnsLostTest, APartyEventReadsItsNumberedColumnsAndOptions) {
  // wrong2 is written before right1 on purpose of the order check: the options below come out
  // right first, so their order is not taken from the row. right2 is missing altogether.
  const auto event = Decode<PartyEvent>(Json(R"({"partynpc": 2, "question_1": "q1", "question_voice_1": "v1",
      "answer_1": "a1", "question_2": "q2", "question_voice_2": "v2", "wrong2": "w2", "wrong2_reply": "wr",
      "right1": "r1", "right1_emoji": 3, "right1_reply": "rr", "wrong1": "w1", "wrong1_emoji": 4})"));
  EXPECT_EQ(event.partynpc, 2);
  EXPECT_THAT(event.question, ElementsAre("q1", "q2"));
  EXPECT_THAT(event.voice, ElementsAre("v1", "v2"));
  // With no answer_2 the list has one entry for two questions, so an index that is valid in
  // question may lie past the end of answer.
  EXPECT_THAT(event.answer, ElementsAre("a1"));
  // The options are copied into tuples so that one matcher compares all four parts. The optionals
  // stay optionals, which keeps a missing emoji or reply distinct from a 0 or an empty text.
  std::vector<std::tuple<std::string, bool, std::optional<int>, std::optional<std::string>>> options;
  for (const ChatOption& option : event.options)
    options.emplace_back(option.text, option.right, option.emoji, option.reply);
  // The missing right2 leaves no gap: three options come out, not four with an empty one. w1 has
  // an emoji without a reply and w2 a reply without an emoji, so neither depends on the other.
  EXPECT_THAT(options, ElementsAre(std::tuple("r1", true, 3, "rr"), std::tuple("w1", false, 4, std::nullopt),
                                   std::tuple("w2", false, std::nullopt, "wr")));
}

// The columns that a row reads by their number, or only when all of a group are there, are not written back: their
// values are read from the settings that hold them.
TEST_F(SettingsColumnsTest, ColumnsReadByNumberOrInGroupsHoldTheirValues) {
  // The override goes in before Start(), so that the core starts with this file. Its header has no
  // require_item3_count column, which makes the third item the one without a count.
  files.Override("/common/date/huo_yunshen/help.csv",
                 "display_id,favor_level,require_item1_id,require_item1_count,require_item2_id,require_item2_count,"
                 "require_item3_id\n4007,6,2,3,4,2,5\n");
  Start();
  const DateTroubleSetting* trouble = core.Get<Date>().GetTroubleSetting(78, 1);
  // An assertion, not an expectation: it ends the test on a null pointer, which the next line
  // would dereference.
  ASSERT_TRUE(trouble);
  // Each pair of columns gives one stack of id and count: 2 and 3, then 4 and 2. The third item
  // has only its id 5 and counts as 1.
  EXPECT_THAT(trouble->materials, testing::ElementsAre(ItemStack{2, 3}, ItemStack{4, 2}, ItemStack{5, 1}));

  const StarSetting& star = Require(core.Get<Star>().GetStarSetting(1), "no star 1");
  ASSERT_TRUE(star.date_news);
  EXPECT_EQ(star.date_news->news_title, "顾言舟被拍到神秘约会");
  // The keys are the numbers inside the column names, news_star0_content to news_star5_content, so
  // they start at 0. The #PLAYER1# mark is still in the text here: reading the settings doesn't
  // fill it in.
  EXPECT_EQ(star.date_news->content, (std::map<int, std::string>{{0, "#PLAYER1#与顾言舟不欢而散。"},
                                                                 {1, "#PLAYER1#与顾言舟匆匆见了一面。"},
                                                                 {2, "#PLAYER1#与顾言舟客气地聊了几句。"},
                                                                 {3, "#PLAYER1#与顾言舟相谈甚欢。"},
                                                                 {4, "#PLAYER1#与顾言舟有说有笑，十分默契。"},
                                                                 {5, "#PLAYER1#与顾言舟甜蜜同行，羡煞旁人。"}}));

  // spec gathers spec_x, spec_y, spec_width and spec_height, the columns that FILES sets apart for
  // costumes.
  const std::optional<SpecRect> wings = Require(core.Get<Avatar>().GetCostumeSetting(390002), "no wings").spec;
  ASSERT_TRUE(wings);
  EXPECT_EQ(std::tuple(wings->x, wings->y, wings->width, wings->height), std::tuple(0.1, 0.4, 0.3, 0.45));
  // A costume without the group has no rectangle at all, not one of zero size, so code that uses
  // spec has to test it first.
  EXPECT_EQ(Require(core.Get<Avatar>().GetCostumeSetting(290001), "no body").spec, std::nullopt);

  EXPECT_THAT(core.Get<Star>().GetStarSetting(5)->voice_list, ElementsAre("pei_jingxing_1", "pei_jingxing_2"));
  // The list is looked up by a costume's classid, not by its id, hence the step through costume
  // 340005.
  const std::map<int, DiySetting>& tones =
      core.Get<Avatar>().GetDiyList(core.Get<Avatar>().GetCostumeSetting(340005)->classid);
  // Checked first because at() throws for a missing key, while this ends the test with a plain
  // failure.
  ASSERT_TRUE(tones.contains(19));
  EXPECT_TRUE(tones.at(19).non_buyable);
  EXPECT_EQ(core.Get<RedEnvelope>().GetFixedTimeWelfareSetting().at(1).notice_times, 3);

  // A home's places offer the styles of their numbered columns, each pictured from the home's own folder.
  const HomeSetting& flat = Require(core.Get<Home>().GetHomeSetting(1), "no home 1");
  // Only id and picture are kept from the styles of the first place, pos.at(0). The matcher below
  // fixes their number and order too, so a further style column in the sample needs a further
  // pair.
  std::vector<std::pair<int, std::string>> styles;
  for (const FurnitureSetting& style : flat.pos.at(0).style) styles.emplace_back(style.id, style.picture);
  EXPECT_THAT(styles, ElementsAre(std::pair(1, "image/scene/furniture/sh_home/style_1"),
                                  std::pair(2, "image/scene/furniture/sh_home/style_2")));
}

}  // namespace
}  // namespace perlan::core
