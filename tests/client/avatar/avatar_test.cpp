#include "client/avatar/avatar.h"
#include "client/avatar/dress_up.h"
#include "client/avatar/dressing.h"
#include "client/avatar/windows.h"
#include "core/avatar/avatar.h"
#include "core/vip/vip.h"

namespace perlan::client {
namespace {

constexpr int DRESS = 190001;
constexpr int SOCKS = 120001;
constexpr int SHOES = 410001;
constexpr int TOP = 150001;
constexpr int SKIRT = 200001;
constexpr int WIDE_TOP = 370001;
constexpr int JUMPSUIT = 380001;
constexpr int HAT = 400001;
constexpr int RING = 180001;
constexpr int NECKLACE = 420001;
constexpr int TATTOO = 110001;
const core::WornList HEAD{290001, 300001, 310001, 330017, 348012};

class Costumes : public Dressing {
 protected:
  Avatar& avatar() const { return game().Get<Avatar>(); }
  std::string Picture(int costumeId) const { return core().Get<core::Avatar>().GetCostumeSetting(costumeId)->picture; }
};

// A boy's wings are cut out where a man's are.
TEST_F(Costumes, ABoysWingsAreCutOutLikeAMans) {
  files.AppendTo("/common/avatar/costume.csv", "736001,136,2,童话小翅膀,wing_child_1,300,,,1,,,,,,,,,,,,,,,,,,,,\n");
  Enter(PastGuideSave());
  const std::optional<Rect> wings = avatar().GetCostumeIcon(736001).rect;
  ASSERT_TRUE(wings);
  EXPECT_EQ(std::tuple(wings->x, wings->y, wings->width, wings->height),
            std::tuple(0.244755245, 0.465517241, 0.187988281, 0.358072917));
}

// A garment marked with an outline has its silhouette picture; one without, or no garment, has none.
TEST_F(Costumes, OnlyAGarmentMarkedWithAnOutlineHasASilhouette) {
  Enter(PastGuideSave());
  const std::optional<ImageStack> outline = avatar().GetCostumeOutline(100015);
  ASSERT_TRUE(outline);
  EXPECT_EQ(outline->images, std::vector<std::string>{Picture(100015) + "outline"});
  EXPECT_EQ(avatar().GetCostumeOutline(RING), std::nullopt);
  EXPECT_EQ(avatar().GetCostumeOutline(999999), std::nullopt);
}

TEST_F(Costumes, FiguresAndIconsAreDrawnFromTheCostumesImages) {
  Enter(PastGuideSave());
  EXPECT_EQ(avatar().GetStaticImageList({}).size(), 1u);
  EXPECT_TRUE(avatar().GetStaticImageList({}, true).empty());
  EXPECT_FALSE(avatar().GetActionImageList(HEAD, "no such action"));
  EXPECT_TRUE(avatar().GetActionImageList(HEAD, "wave"));

  const ImageStack ring = avatar().GetCostumeIcon(RING);
  EXPECT_EQ(ring.images, (std::vector<std::string>{"image/ui/common/showcase1", Picture(RING) + "icon"}));
  ASSERT_TRUE(ring.rect);
  EXPECT_EQ(ring.rect->width, 0.136718750);
  // A bracelet and earrings stand in the ring's showcase; a coat has none.
  for (const int piece : {230001, 280001}) {
    EXPECT_EQ(avatar().GetCostumeIcon(piece).images,
              (std::vector<std::string>{"image/ui/common/showcase1", Picture(piece) + "icon"}))
        << piece;
  }
  EXPECT_NE(avatar().GetCostumeIcon(220001).images.front(), "image/ui/common/showcase1");
  // A necklace stands in the other showcase, a little further left.
  const ImageStack necklace = avatar().GetCostumeIcon(NECKLACE);
  EXPECT_EQ(necklace.images, (std::vector<std::string>{"image/ui/common/showcase2", Picture(NECKLACE) + "icon"}));
  ASSERT_TRUE(necklace.rect);
  EXPECT_EQ(necklace.rect->x, 0.011718750);
  EXPECT_EQ(necklace.rect->y, 0.0253906250);
  const ImageStack tattoo = avatar().GetCostumeIcon(TATTOO);
  EXPECT_EQ(tattoo.images, std::vector<std::string>{Picture(TATTOO) + "icon"});
  EXPECT_FALSE(tattoo.rect);
  // A hat is cut out of a head model wearing it.
  const ImageStack hat = avatar().GetCostumeIcon(HAT);
  EXPECT_EQ(hat.images, avatar().GetFigureImages({305001, 345001, HAT}));
  ASSERT_TRUE(hat.rect);
  EXPECT_EQ(hat.rect->x, 0.399006623);
  // A child's eyes, mouth or hair are cut out of the model head of that child's sex wearing them.
  struct Feature {
    int id;
    int model;
    Rect crop;
  };
  const Rect girls{0.324503311258278, 0.326655052264808, 0.1025390625, 0.1953125};
  const Rect boys{0.380794701986755, 0.381533101045296, 0.1025390625, 0.1953125};
  for (const Feature& feature :
       {Feature{704601, 345002, girls}, Feature{706601, 345002, girls}, Feature{729601, 345002, girls},
        Feature{804601, 345003, boys}, Feature{806601, 345003, boys}, Feature{829601, 345003, boys}}) {
    const ImageStack icon = avatar().GetCostumeIcon(feature.id);
    EXPECT_EQ(icon.images, avatar().GetFigureImages({feature.model, feature.id})) << feature.id;
    EXPECT_EQ(icon.rect, feature.crop) << feature.id;
  }
  // A costume's own rectangle, given whole, crops it in place of its group's.
  const std::optional<Rect> angelWings = avatar().GetCostumeIcon(390002).rect;
  ASSERT_TRUE(angelWings);
  EXPECT_EQ(std::tuple(angelWings->x, angelWings->y, angelWings->width, angelWings->height),
            std::tuple(0.1, 0.4, 0.3, 0.45));
  const std::optional<Rect> wings = avatar().GetCostumeIcon(390001).rect;
  ASSERT_TRUE(wings);
  EXPECT_EQ(std::tuple(wings->x, wings->y, wings->width, wings->height),
            std::tuple(0.221854305, 0.47728223, 0.187988281, 0.358072917));

  EXPECT_EQ(Avatar::CalcCostumeIconScale(Rect{0, 0, 0.2, 0.4}, 0.1, 0.1), 0.25);
  EXPECT_FALSE(Avatar::CalcCostumeIconScale(std::nullopt, 0.1, 0.1));
}

// Slot by slot, the pieces in the order of their classes, whatever the outfit's order; a reversed slot the other way
// round. An expression swaps in the moving image of the classes that have one, and an action its moving parts.
TEST_F(Costumes, AFigureStacksEachSlotInClassOrder) {
  Enter(PastGuideSave());
  constexpr int WINGS = 390001;
  const core::WornList worn{348012, WINGS, 330017, 310001, 300001, 290001, 999999};
  const auto image = [](std::string_view folder, std::string_view file) {
    return Text("image/avatar/", folder, "_common_1/", file);
  };
  const host::ActionPart hairBack{image("hairstyle/hairstyle", "back")};
  const host::ActionPart wingsBack{image("wings/wings", "back")};
  const host::ActionPart body{image("body/body", "main")};
  const host::ActionPart face{image("face/face", "main")};
  const host::ActionPart eyes{image("eyes/eyes", "main")};
  const host::ActionPart mouth{image("mouth/mouth", "main")};
  const host::ActionPart hair{image("hairstyle/hairstyle", "main")};
  const host::ActionPart shadow{"image/scene/obj/img_player_shadow"};

  EXPECT_EQ(avatar().GetStaticImageList(worn),
            (AvatarPartList{shadow, hairBack, wingsBack, body, face, eyes, mouth, hair}));
  EXPECT_EQ(avatar().GetActionImageList(worn, "wave", true),
            (AvatarPartList{hairBack,
                            wingsBack,
                            body,
                            face,
                            eyes,
                            mouth,
                            hair,
                            {image("body/body", "arm"), image("body/body", "arm_wave")}}));
  EXPECT_EQ(avatar().GetExpressionImageList(worn, "smile", true),
            (AvatarPartList{hairBack,
                            wingsBack,
                            body,
                            face,
                            {eyes.sStaticImg, image("eyes/eyes", "main_smile")},
                            {mouth.sStaticImg, image("mouth/mouth", "main_smile")},
                            hair}));
}

TEST_F(Costumes, AnOutfitIsDecentWithShoesAndATopAndBottomThatGoTogether) {
  Enter(PastGuideSave());
  const std::vector<std::pair<core::WornList, std::optional<WearingFault>>> cases{
      {{SOCKS, DRESS}, WEARING_NO_SHOES},           {{SHOES, DRESS}, std::nullopt}, {{SHOES, TOP, SKIRT}, std::nullopt},
      {{SHOES, WIDE_TOP, JUMPSUIT}, WEARING_NAKED}, {{SHOES, TOP}, WEARING_NAKED},
  };
  for (const auto& [outfit, fault] : cases) EXPECT_EQ(avatar().CheckWearing(outfit), fault) << outfit.size();

  const core::WornList noHair{290001, 300001, 310001, 330017, SHOES, DRESS};
  EXPECT_EQ(avatar().CheckIntactAvatar(noHair), core::CLASS_HAIR);
  avatar().SetWearing(noHair);
  EXPECT_TRUE(Sent("change_wearing").empty());

  core::WornList full = HEAD;
  full.insert(full.end(), {SHOES, DRESS, HAT});
  EXPECT_EQ(avatar().UnwearAll(full), HEAD);
  // The other pose's body of the same tone.
  EXPECT_EQ(avatar().IsWearGoof(290001, 290017), 290002);
  EXPECT_FALSE(avatar().IsWearGoof(290001, 290002));
  // The posed bodies run from 290004 to 290033.
  EXPECT_EQ(avatar().IsWearGoof(290001, 290004), 290001);
  EXPECT_EQ(avatar().IsWearGoof(290001, 290033), 290003);
}

TEST_F(Costumes, TheVipPriceCountsInWholeHundredths) {
  Enter(PastGuideSave(R"({"base": {"recharge": 5000}})"));
  EXPECT_EQ(avatar().vip_sale(999), 949);
  Relogin();
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddRecharge(25000); });
  EXPECT_EQ(core().Get<core::Vip>().GetOwnVipSetting().avatar_discounts, 0.9);
  EXPECT_EQ(avatar().vip_sale(99), 89);
}

// The bill on leaving names the cash and the diamonds that are due, each only when some is.
TEST(PayText, NamesEachMoneyThatIsDue) {
  struct Case {
    core::Price price;
    std::string says;
  };
  const Case cases[] = {{{.cash = 1, .diamonds = 1}, "你需要支付1现金1钻石离开。"},
                        {{.cash = 1, .diamonds = 0}, "你需要支付1现金离开。"},
                        {{.cash = 0, .diamonds = 1}, "你需要支付1钻石离开。"},
                        {{.cash = 120, .diamonds = 30}, "你需要支付120现金30钻石离开。"}};
  for (const Case& c : cases) EXPECT_EQ(PayText(c.price, "离开。"), c.says);
}

TEST_F(Costumes, ACostumeIsNewFromTheLevelAfterTheOneSeenUntilItIsMarked) {
  Enter(PastGuideSave());
  EXPECT_FALSE(avatar().CheckNewCostumeStatus(true).bAvatar);
  // The first check takes the player's level as seen in both rooms.
  EXPECT_EQ(ui().GetNewCostumeLevel().avatar_level, 30);
  EXPECT_EQ(ui().GetNewCostumeLevel().diy_level, 30);
  const int dress = 190006;  // level 10, on sale
  EXPECT_FALSE(avatar().IsNewCostume(dress, true));
  ui().SaveNewCostume({}, {.avatar_level = 10});
  EXPECT_FALSE(avatar().IsNewCostume(dress, true));
  ui().SaveNewCostume({}, {.avatar_level = 9});
  EXPECT_TRUE(avatar().IsNewCostume(dress, true));
  EXPECT_TRUE(avatar().CheckNewCostumeStatus(true).bAvatar);
  game().Get<Client>().GetSystemSetting().new_costume = false;
  EXPECT_FALSE(avatar().IsNewCostume(dress, true));
  EXPECT_FALSE(avatar().CheckNewCostumeStatus(true).bAvatar);
  game().Get<Client>().GetSystemSetting().new_costume = true;
  ui().SaveNewCostume({dress});
  EXPECT_FALSE(avatar().IsNewCostume(dress, true));
}

// Unforced, the state is worked out once a level: what changes at the same level shows at the next forced check.
TEST_F(Costumes, TheNewCostumeStateIsWorkedOutOnceALevel) {
  Enter(PastGuideSave());
  ui().SaveNewCostume({}, {.avatar_level = 9, .diy_level = 30});
  EXPECT_TRUE(avatar().CheckNewCostumeStatus(true).bAvatar);
  ui().SaveNewCostume({}, {.avatar_level = 30, .diy_level = 30});
  const NewCostumeStatus cached = avatar().CheckNewCostumeStatus();
  EXPECT_TRUE(cached.bAvatar) << "the answer of level 30 stands";
  EXPECT_EQ(cached.nLastLevel, 30);
  EXPECT_FALSE(avatar().CheckNewCostumeStatus(true).bAvatar);
  ui().SaveNewCostume({}, {.avatar_level = 9, .diy_level = 30});
  EXPECT_FALSE(avatar().CheckNewCostumeStatus().bAvatar) << "the cache keeps the level when nothing is new";
}

// A row not for sale counts for nothing, however new its pieces.
TEST_F(Costumes, AMakeUpRowIsNewWhenAnyOfItsCostumesIs) {
  files.AppendTo("/common/avatar/costume.csv",
                 "340099,29,1,晚风卷发,hairstyle_common_5,,50,25,3,5,,,,,,,,,,,,,,,,,,,\n"
                 "340098,29,1,晨雾卷发,hairstyle_common_5,,50,25,3,5,,,,,,,,,,,,,,,,,,,\n");
  files.AppendTo("/common/avatar/diy.csv", "22,340001,340001/340099,\n23,340098,,1\n");
  Enter(PastGuideSave());
  OnBoth([](core::Core& side) { side.Get<core::Me>().AddCostume(310004); });  // the only other make-up above level 4
  ui().SaveNewCostume({}, {.avatar_level = 30, .diy_level = 4});
  EXPECT_TRUE(avatar().CheckNewCostumeStatus(true).bAvatardiy);
  ui().SaveNewCostume({340099});
  ASSERT_TRUE(avatar().IsNewCostume(340098, false));
  EXPECT_FALSE(avatar().CheckNewCostumeStatus(true).bAvatardiy);
}

}  // namespace
}  // namespace perlan::client
