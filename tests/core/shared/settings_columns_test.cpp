// The settings rows read every column under the name that the files give it.
#include "core/achievement/settings.h"
#include "core/avatar/settings.h"
#include "core/bee/settings.h"
#include "core/bestie/settings.h"
#include "core/date/settings.h"
#include "core/estimate/settings.h"
#include "core/gift/gift.h"
#include "core/home/settings.h"
#include "core/ibshop/settings.h"
#include "core/lottery/settings.h"
#include "core/party/settings.h"
#include "core/pet/settings.h"
#include "core/player/settings.h"
#include "core/pray/pray.h"
#include "core/recruit/settings.h"
#include "core/red_envelope/settings.h"
#include "core/share/settings.h"
#include "core/shop/record.h"
#include "core/shop/settings.h"
#include "core/stage/settings.h"
#include "core/star/settings.h"
#include "support/rules/checks.h"
#include "support/rules/rules_test.h"

namespace perlan::core {
namespace {

using SettingsColumnsTest = RulesTest;

struct SettingsFile {
  std::string_view path;
  void (*check)(const SettingsReader&, std::string_view, const std::vector<std::string_view>&);
  // Columns read otherwise than as a member (flags set by any value, cells read by their column's number), or named
  // by the rules and absent from the sample file.
  std::vector<std::string_view> apart = {};
};

const SettingsFile FILES[] = {
    {"/common/achievement/achievement.csv", test::ExpectColumnsRead<AchievementLevel>, {"audit"}},
    {"/common/avatar/class.csv", test::ExpectColumnsRead<CostumeClass>},
    {"/common/bee/bee_game_buy.csv", test::ExpectColumnsRead<BeeOpening>},
    {"/common/bee/bee_game_type.csv", test::ExpectColumnsRead<BeeGameSetting>},
    {"/common/bee/bee_scene.csv", test::ExpectColumnsRead<BeeSceneSetting>},
    {"/common/bee/bee_type.csv", test::ExpectColumnsRead<BeeTypeSetting>},
    {"/common/bestie/bestie_photo_bg.csv", test::ExpectColumnsRead<BestiePhotoBgSetting>},
    {"/common/bestie/care_tree.csv", test::ExpectColumnsRead<BestieCareSetting>},
    {"/common/date/gu_yanzhou/event.csv",
     test::ExpectColumnsRead<DateEvent>,
     {"right1", "right2", "wrong1", "wrong2", "right1_emoji", "right2_emoji", "wrong1_emoji", "wrong2_emoji"}},
    {"/common/date/spotlist.csv", test::ExpectColumnsRead<SpotSetting>},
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
    {"/common/party/charity/event.csv", test::ExpectColumnsRead<PartyEvent>},
    {"/common/party/party.csv", test::ExpectColumnsRead<PartyEntry>},
    {"/common/pet/food.csv", test::ExpectColumnsRead<PetFoodSetting>},
    {"/common/pet/pet.csv",
     test::ExpectColumnsRead<PetSetting>,
     {"bring", "birth_scene", "birth_scene_layer", "birth_scene_x", "birth_scene_y", "home_scene", "home_scene_layer",
      "home_scene_x", "home_scene_y"}},
    {"/common/player/photo_frame.csv", test::ExpectColumnsRead<PhotoFrameSetting>},
    {"/common/pray/pray.csv", test::ExpectColumnsRead<PraySetting>},
    {"/common/recruit/recruit_level.csv", test::ExpectColumnsRead<RecruitLevelSetting>},
    {"/common/recruit/recruit_reward.csv", test::ExpectColumnsRead<RecruitRewardSetting>},
    {"/common/red_envelope/red_envelope.csv", test::ExpectColumnsRead<RedEnvelopeSetting>},
    {"/common/scene/scene_price.csv", test::ExpectColumnsRead<ScenePriceSetting>},
    {"/common/share/job_daily_reward.csv", test::ExpectColumnsRead<ShareRewardSetting>},
    {"/common/share/share_daily_reward.csv", test::ExpectColumnsRead<ShareRewardSetting>},
    {"/common/shop/shoplist.csv", test::ExpectColumnsRead<ShopInfo>},
    {"/common/stage/stage_1.csv", test::ExpectColumnsRead<StageRankSetting>},
    {"/common/stage/stagelist.csv", test::ExpectColumnsRead<StageSetting>},
    {"/common/star/special_star_list.csv", test::ExpectColumnsRead<SpecialStarSetting>},
    {"/common/star/star_costume.csv", test::ExpectColumnsRead<StarCostumeSetting>, {"star_exclusive_1"}},
    {"/common/star/star_list.csv", test::ExpectColumnsRead<StarSetting>},
};

TEST_F(SettingsColumnsTest, EveryRowWritesOnlyColumnsOfItsFile) {
  Start();
  for (const SettingsFile& file : FILES) {
    SCOPED_TRACE(file.path);
    file.check(core.settings, file.path, file.apart);
  }
}

}  // namespace
}  // namespace perlan::core
