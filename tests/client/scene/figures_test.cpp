#include "client/npc/npc.h"
#include "client/npc/painters.h"
#include "client/relation/relation.h"
#include "client/scene/scene.h"
#include "common/time.h"
#include "core/me/me.h"
#include "core/npc/npc.h"
#include "core/pet/record.h"
#include "support/client/scene_journey.h"

namespace perlan::client {
namespace {

constexpr char SHADOW[] = "image/scene/obj/img_player_shadow";
constexpr int BUSKER = 317;    // a picture NPC drawn without a shadow, whose frames keep step with the scene
constexpr int CAT = 4401;      // a picture NPC whose folder has no frames listed
constexpr int WINGS = 390001;  // a separate wing

// What reaches a scene script's hooks.
struct HookLog {
  int shown = 0;
  std::vector<std::pair<SceneId, int>> played;
};

class RecordingScript final : public SceneClass {
 public:
  RecordingScript(Game& owner, HookLog* log) : SceneClass(owner), log_(log) {}
  void ShowAllNpc() override { ++log_->shown; }
  void OnNpcActionOver(SceneId figure, int part) override { log_->played.emplace_back(figure, part); }

 private:
  HookLog* log_;
};

class Figures : public SceneJourney {
 protected:
  void SetUp() override {
    SceneJourney::SetUp();
    files.AppendTo("/client/npc/res.csv", "busker,1,2\npet_corgi,7\n");
    files.AppendTo("/common/npc/npclist.csv", "99001,无名,1,1,no_such_class,,,,,,,,,,,,,,,,\n");
    Enter();
  }
  Npc& npc() const { return game().Get<Npc>(); }
  const standin::Scenes::Thing& Drawn(SceneId figure) const { return host.scenes.things.at(figure); }
  static auto Of(const core::BubbleAnchor& anchor) { return std::tuple(anchor.x, anchor.flip_x, anchor.y); }
  static constexpr ScenePosition PLACE{{.layer = 1, .x = 100, .y = 200}, true, 0.5};
};

// A picture NPC's frames are its folder's, after the shadow unless its row has none; an unlisted folder gives the
// shadow alone.
TEST_F(Figures, APictureNpcIsDrawnFromTheFramesOfItsFolder) {
  EXPECT_EQ(npc().GetNpcPictures(BUSKER), (std::vector<std::string>{"image/npc/busker/ani1", "image/npc/busker/ani2"}));
  EXPECT_EQ(npc().GetNpcPictures(BUSKER, Shadow::Drawn),
            (std::vector<std::string>{SHADOW, "image/npc/busker/ani1", "image/npc/busker/ani2"}));
  EXPECT_EQ(npc().GetNpcPictures(CAT), std::vector<std::string>{SHADOW});
  EXPECT_TRUE(npc().GetNpcPictures(CAT, Shadow::None).empty());

  EXPECT_FALSE(npc().CreateNpc(999999));
  EXPECT_FALSE(npc().CreateNpc(99001)) << "a row whose class is not registered";
}

// Asked for a start delay, a picture NPC starts 1 to 6 seconds later, the busker always at once.
TEST_F(Figures, APictureNpcAskedToWaitStartsOneToSixSecondsLater) {
  const std::shared_ptr<NpcObject> busker = npc().CreateNpc(BUSKER);
  const std::shared_ptr<NpcObject> corgi = npc().CreateNpc(4402);
  ASSERT_TRUE(busker && corgi);
  EXPECT_EQ(Drawn(busker->Show(PLACE, Start::Delayed)).delay, 0);
  EXPECT_EQ(Drawn(corgi->Show(PLACE, Start::AtOnce)).delay, 0);
  EXPECT_EQ(Drawn(corgi->figure()).parts, (AvatarPartList{{SHADOW}, {"image/npc/pet_corgi/ani7"}}));
  EXPECT_EQ(Drawn(corgi->figure()).pose.flip, true);
  for (int draw = 0; draw < 50; ++draw) {
    const Number delay = Drawn(corgi->Show(PLACE, Start::Delayed)).delay;
    EXPECT_GE(delay, 1);
    EXPECT_LT(delay, 6);
  }
}

// Each face part plays its expression after a delay of its own: 3 to 6 seconds for a woman, 4 to 8 for a man; the
// still parts have none. Drawing again through the same painter keeps the figure; another layer or a hide makes a new
// one.
TEST_F(Figures, EachFacePartPlaysAfterADelayOfTheFiguresSex) {
  struct Case {
    core::Sex sex;
    Number from, to;
  };
  const std::vector<int> worn = core().Get<core::Me>().GetWearing();
  for (const Case& c : {Case{core::PLAYER_FEMALE, 3, 6}, Case{core::PLAYER_MALE, 4, 8}}) {
    ScenePaintNpc painter(game());
    Number longest = 0;
    for (int draw = 0; draw < 40; ++draw) {
      int moving = 0;
      for (const host::ActionPart& part : Drawn(painter.Show(c.sex, worn, PLACE)).parts) {
        if (!part.Moves()) {
          EXPECT_EQ(part.fDalay, 0);
          continue;
        }
        ++moving;
        EXPECT_GE(part.fDalay, c.from);
        EXPECT_LT(part.fDalay, c.to);
        longest = std::max(longest, part.fDalay);
      }
      EXPECT_GT(moving, 0);
    }
    EXPECT_GT(longest, c.to - 0.5) << "the delays spread over the whole span";
    const SceneId first = painter.figure();
    EXPECT_EQ(painter.Show(c.sex, worn, PLACE), first);
    EXPECT_NE(painter.Show(c.sex, worn, {{.layer = 2}}), first);
    EXPECT_FALSE(host.scenes.things.contains(first));
    const SceneId second = painter.figure();
    painter.Hide();
    EXPECT_FALSE(host.scenes.things.contains(second));
    EXPECT_FALSE(painter.figure());
  }
}

// With the wing drawn apart, the figure leaves out that wing and nothing else.
TEST_F(Figures, AWingDrawnApartIsLeftOutOfTheFigure) {
  std::vector<int> worn = core().Get<core::Me>().GetWearing();
  worn.push_back(WINGS);
  const auto wingParts = [](const AvatarPartList& parts) {
    return std::ranges::count_if(
        parts, [](const host::ActionPart& part) { return part.sStaticImg.find("/wings/") != std::string::npos; });
  };
  ScenePaintNpc painter(game());
  const AvatarPartList whole = Drawn(painter.Show(core::PLAYER_FEMALE, worn, PLACE)).parts;
  EXPECT_GT(wingParts(whole), 0);
  const AvatarPartList apart = Drawn(painter.Show(core::PLAYER_FEMALE, worn, PLACE, Shadow::Drawn, WINGS)).parts;
  EXPECT_EQ(wingParts(apart), 0);
  EXPECT_EQ(apart.size() + wingParts(whole), whole.size());
  EXPECT_EQ(apart.front(), host::ActionPart{SHADOW});
  EXPECT_NE(Drawn(painter.Show(core::PLAYER_FEMALE, worn, PLACE, Shadow::None)).parts.front(),
            host::ActionPart{SHADOW});
}

// A configured NPC wears its row's costume and appearance sets, in that order; the grown-up child wears the child's
// look whatever its row says.
TEST_F(Figures, ANpcWearsItsRowsSetsAndTheGrownUpChildTheChildsLook) {
  constexpr int CARTOONIST = 4306;  // costume set 1, appearance set 3
  std::vector<int> sets;
  for (const int piece : core().Get<core::Npc>().GetNpcCostume(1, core::PLAYER_FEMALE)) sets.push_back(piece);
  for (const int piece : core().Get<core::Npc>().GetNpcAppearance(3, core::PLAYER_FEMALE)) sets.push_back(piece);
  ASSERT_FALSE(sets.empty());
  EXPECT_EQ(npc().CreateNpc(CARTOONIST)->tbWearing, sets);

  game().Get<Npc>().SetBabyLook([](core::Sex sex) { return std::vector<int>{sex == core::PLAYER_FEMALE ? 1 : 2}; });
  EXPECT_EQ(npc().CreateNpc(283)->tbWearing, std::vector<int>{1});
  EXPECT_EQ(npc().CreateNpc(284)->tbWearing, std::vector<int>{2});
}

// A new look of the grown-up child is put on the one standing in the scene, where she stands; the other child's look
// leaves her as she is.
TEST_F(Figures, TheGrownUpChildStandingInTheSceneTakesHerNewLook) {
  const auto wings = [](const AvatarPartList& parts) {
    return std::ranges::count_if(
        parts, [](const host::ActionPart& part) { return part.sStaticImg.find("/wings/") != std::string::npos; });
  };
  const SceneId girl = game().Get<Scene>().PlaceNpc(283, PLACE)->figure();
  ASSERT_EQ(wings(Drawn(girl).parts), 0);
  game().Get<Npc>().SetBabyLook([](core::Sex) { return std::vector<int>{WINGS}; });
  game().Get<Scene>().RefreshBaby(core::PLAYER_MALE);
  EXPECT_EQ(wings(Drawn(girl).parts), 0) << "the boy's look";
  game().Get<Scene>().RefreshBaby(core::PLAYER_FEMALE);
  EXPECT_GT(wings(Drawn(girl).parts), 0);
  EXPECT_EQ(std::tuple(Drawn(girl).spot.layer, Drawn(girl).spot.x, Drawn(girl).spot.y), std::tuple(1, 100.0, 200.0));
}

// An encounter player's follow star without clothes of its own wears its follow NPC's appearance and costume sets;
// with clothes, those first; never a piece twice.
TEST_F(Figures, AFollowStarWithoutClothesWearsItsNpcsSets) {
  const core::NpcSetting& star = *core().Get<core::Npc>().GetNpcSetting(4101);  // costume set 1, appearance set 2
  std::vector<int> sets;
  for (const int piece : core().Get<core::Npc>().GetNpcAppearance(2, star.sex)) sets.push_back(piece);
  for (const int piece : core().Get<core::Npc>().GetNpcCostume(1, star.sex)) {
    if (std::ranges::find(sets, piece) == sets.end()) sets.push_back(piece);
  }
  EXPECT_EQ(npc().CompleteStarOutfit(star, {}), sets);
  const std::vector<int> own = npc().CompleteStarOutfit(star, {150001});
  EXPECT_EQ(own.front(), 150001);
}

// The host's report that a face part has played re-arms that part while the figure is shown; after a hide, a figure
// drawn still through the same painter is not re-armed.
TEST_F(Figures, APlayedPartIsReArmedWhileItsFigureIsShown) {
  ScenePaintNpc painter(game());
  const SceneId figure = painter.Show(core::PLAYER_FEMALE, core().Get<core::Me>().GetWearing(), PLACE);
  const auto& parts = Drawn(figure).parts;
  const int face = int(std::ranges::find_if(parts, &host::ActionPart::Moves) - parts.begin());
  ASSERT_LT(face, int(parts.size()));
  const auto armed = Drawn(figure).playing.at(face);
  painter.ShowCallback(face);
  EXPECT_NE(Drawn(figure).playing.at(face), armed);

  painter.Hide();
  const SceneId still = painter.ShowStaticNpc({SHADOW}, PLACE);
  painter.ShowCallback(0);
  EXPECT_TRUE(Drawn(still).playing.empty());
}

// The player and an encounter player stand as themselves, with the anchors of their sex and their outfit first; an
// encounter id beyond the list leaves an empty figure.
TEST_F(Figures, ThePlayerAndAnEncounterPlayerAreDrawnAsThemselves) {
  const std::shared_ptr<NpcObject> player = npc().CreatePlayer();
  EXPECT_EQ(player->sName, core().Get<core::Me>().GetPlayerName());
  EXPECT_EQ(player->nSex, core().Get<core::Me>().GetPlayerSex());
  EXPECT_EQ(player->nRank, core().Get<core::Me>().GetBaseAttrib().nRank);
  EXPECT_EQ(Of(player->tbTalkPos), Of(core::NPC_DEFALUT_TALKPOS[player->nSex]));
  const std::vector<int> worn = core().Get<core::Me>().GetWearing();
  ASSERT_GE(player->tbWearing.size(), worn.size());
  EXPECT_TRUE(std::equal(worn.begin(), worn.end(), player->tbWearing.begin()));

  game().Get<Relation>().DownloadEncounter();
  Settle();
  const auto& list = core().Get<core::Me>().GetEncounterList().tbAvailable;
  ASSERT_FALSE(list.empty());
  const std::shared_ptr<NpcObject> met = npc().CreateNeighbor(1);
  EXPECT_EQ(std::tuple(met->sName, met->sAccount, met->nSex, met->nRank, met->nNeighborId),
            std::tuple(list.front().sName, list.front().sAccount, list.front().nSex, list.front().nRank, 1));
  EXPECT_EQ(Of(met->tbEmojiPos), Of(core::NPC_DEFALUT_EMOJIPOS[met->nSex]));
  EXPECT_FALSE(met->tbWearing.empty());
  EXPECT_EQ(npc().CreateNeighbor(int(list.size()) + 1)->sName, "");
}

// Holding a child the player is drawn again in what she holds it in, with a talk bubble to chat; without a list she
// goes back to what she wears.
TEST_F(Figures, ThePlayerHoldingAChildIsRedrawnWithATalkBubble) {
  const auto player = game().Get<Scene>().GetPlayerNpc();
  ASSERT_TRUE(player && player->figure());
  const auto drawn = [&] { return standin::FigureText(Drawn(player->figure()).parts); };
  ASSERT_THAT(drawn(), Not(HasSubstr("hairstyle_common_3")));
  std::vector<int> holding = core().Get<core::Me>().GetWearing();
  std::ranges::replace(holding, 348012, 340002);  // the long curls for her ponytail
  EXPECT_TRUE(game().Get<Scene>().RefreshPlayerWithBabyChat(holding));
  EXPECT_THAT(drawn(), HasSubstr("hairstyle_common_3"));
  EXPECT_EQ(Drawn(player->figure()).bubble, "image/scene/obj/chatpop");
  EXPECT_TRUE(game().Get<Scene>().RefreshPlayerWithBabyChat());
  EXPECT_THAT(drawn(), AllOf(HasSubstr("hairstyle_common_1"), Not(HasSubstr("hairstyle_common_3"))));
}

// In the pet shop a pet for sale has a talk bubble and opens its dialogue; one the player owns and leaves at home
// still stands there, without bubble, and touching it opens nothing.
TEST_F(Figures, InThePetShopAnOwnedPetIsOnlyAPicture) {
  Enter(PastGuideSave(R"({"pet": [{"id": 1}]})"));
  GoTo("hk_pets");
  const auto figure = [this](int npcId) { return game().Get<Scene>().GetNpc(npcId)->figure(); };
  ASSERT_TRUE(host.scenes.things.contains(figure(CAT))) << Screen();
  EXPECT_FALSE(Drawn(figure(CAT)).bubble);
  EXPECT_TRUE(Drawn(figure(4402)).bubble);
  const std::string before = Screen();
  game().Get<Scene>().OnMessage({.message = host::SCENE_CHAT_POP_TOUCHED, .target = figure(CAT)});
  Settle();
  EXPECT_EQ(Screen(), before) << "the owned pet opens no dialogue";
  const size_t sounds = host.sound.effects.size();
  game().Get<Scene>().OnMessage({.message = host::SCENE_CHAT_POP_TOUCHED, .target = figure(4402)});
  ASSERT_EQ(host.sound.effects.size(), sounds + 1) << "the touch clicks";
  EXPECT_EQ(host.sound.effects.back(), "audio/sound/sound_btn_on");
  Settle();
  EXPECT_NE(Screen(), before);
}

// A pet left at home asks to be fed while it is hungry, to be cared for once an interval is over and rewards are left,
// and to talk once it likes the player enough; otherwise it stands without a bubble.
class PetAtHome : public SceneJourney {};

TEST_F(PetAtHome, ThePetsBubbleSaysWhatItWants) {
  constexpr TimeStamp NOW = START_TIME;
  const TimeStamp lately = Time::AddTime(NOW, {.seconds = -3500});
  const TimeStamp longAgo = Time::AddTime(NOW, {.seconds = -3700});  // its interval is an hour
  struct Case {
    int favor, keep;
    std::optional<TimeStamp> time;
    std::string bubble;
  };
  const Case cases[] = {
      {0, 2, lately, "image/scene/obj/img_npc_feeding"},  // never fed
      {25, 0, longAgo, "image/scene/obj/img_npc_feeding"},
      {25, 2, longAgo, "image/scene/obj/img_npc_invite"},
      {25, 2, std::nullopt, "image/scene/obj/img_npc_invite"},
      {25, 0, lately, "image/scene/obj/chatpop"},
      {20, 2, lately, "image/scene/obj/chatpop"},  // the favour it needs to talk
      {19, 2, lately, "none"},
  };
  Enter(PastGuideSave(R"({"pet": [{"id": 1, "favor": 25, "keep": 2, "time": {"week": 2922, "msec": 266000000}}]})"));
  GoTo("sh_home");
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_home");
  for (const Case& pet : cases) {
    OnBoth([&pet](core::Core& side) {
      side.Get<core::Me>().SetPetInfo(1, {.nPetId = 1, .nFavor = pet.favor, .nKeep = pet.keep, .tbTime = pet.time});
    });
    Wait({.seconds = 0.5});
    const std::shared_ptr<NpcObject> figure = game().Get<Scene>().GetNpc(CAT);
    ASSERT_TRUE(figure && host.scenes.things.contains(figure->figure())) << Screen();
    const standin::Scenes::Thing& drawn = host.scenes.things.at(figure->figure());
    EXPECT_EQ(drawn.bubble.value_or("none"), pet.bubble) << pet.favor << " " << pet.keep << " " << pet.time.has_value();
  }
}

// A separate wing is drawn apart from the player's figure: its parts behind her, but the part at her head in front of
// her; the special wing stays part of the figure.
class WingedPlayer : public SceneJourney {
 protected:
  static constexpr int HEAD_WING = 390098, SPECIAL_WING = 390003;

  WingedPlayer() {
    files.AppendTo("/common/avatar/costume.csv",
                   "390098,36,1,纸鸢头翼,wings_common_9,200,,2,1,,,,,,,,,,1,,,,,,,,,,\n"
                   "390003,36,1,特别翅膀,wings_common_1,200,,2,1,,,,,,,,,,1,,,,,,,,,,\n");
    files.AppendTo("/client/avatar/res.csv", "wings/wings_common_9,back,stand_head\n");
    // A still figure of three files, the last at the head.
    files.Override("/client/avatar/action.json",
                   R"({"stand": [{"file": "back", "reverse": true}, {"file": "main"}, {"file": "stand_head"}],
                       "wave": [{"file": "back", "reverse": true}, {"file": "main"}, {"file": "arm_wave", "standby": "arm"}]})");
  }
};

TEST_F(WingedPlayer, TheWingIsDrawnAroundHerWithItsHeadPartInFront) {
  Enter();
  // The wing's pictures in the order they lie, the figure among them as "her".
  const auto around = [this](int wing) {
    OnBoth([wing](core::Core& side) {
      side.Get<core::Me>().AddCostume(wing);
      std::vector<int> worn = side.Get<core::Me>().GetWearing();
      std::erase_if(worn, [](int id) { return id / 10000 == 39; });
      worn.push_back(wing);
      side.Get<core::Me>().SetWearing(worn);
    });
    game().Get<Scene>().RefreshPlayer();
    const SceneId her = game().Get<Scene>().GetPlayerNpc()->figure();
    std::vector<std::string> order;
    for (const auto& [id, thing] : host.scenes.things) {
      if (id == her) order.push_back("her");
      if (id.layer == her.layer && thing.content.starts_with("image/avatar/wings/")) order.push_back(thing.content);
    }
    return order;
  };
  EXPECT_EQ(around(WINGS), (std::vector<std::string>{"image/avatar/wings/wings_common_1/back", "her"}));
  EXPECT_EQ(around(HEAD_WING), (std::vector<std::string>{"image/avatar/wings/wings_common_9/back", "her",
                                                         "image/avatar/wings/wings_common_9/stand_head"}));
  EXPECT_EQ(around(SPECIAL_WING), std::vector<std::string>{"her"});
}

// With a follow star, the backs of both wings lie behind both figures; each head part lies in front of its wearer.
TEST_F(WingedPlayer, TheBacksOfHerWingAndHerStarsLieBehindThemBoth) {
  Enter(PastGuideSave(R"({"garden": {"follow_star": {"star_id": 1, "time": {"week": 2922, "msec": 266000000}}}})"));
  constexpr int FOLLOWER = 4101;
  const std::shared_ptr<NpcObject> star = game().Get<Scene>().GetNpc(FOLLOWER);
  ASSERT_TRUE(star && host.scenes.things.contains(star->figure())) << Screen();
  OnBoth([](core::Core& side) {
    side.Get<core::Me>().AddCostume(HEAD_WING);
    std::vector<int> worn = side.Get<core::Me>().GetWearing();
    worn.push_back(HEAD_WING);
    side.Get<core::Me>().SetWearing(worn);
  });
  star->tbWearing.push_back(WINGS);
  ASSERT_TRUE(game().Get<Scene>().RefreshPlayer());
  const SceneId her = game().Get<Scene>().GetPlayerNpc()->figure();
  std::vector<std::string> order;
  for (const auto& [id, thing] : host.scenes.things) {
    if (id == her) order.push_back("her");
    if (id == star->figure()) order.push_back("star");
    if (id.layer == her.layer && thing.content.starts_with("image/avatar/wings/")) order.push_back(thing.content);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"image/avatar/wings/wings_common_9/back",
                                             "image/avatar/wings/wings_common_1/back", "her",
                                             "image/avatar/wings/wings_common_9/stand_head", "star"}));
}

// Sending away a follow star that does not stand in the scene leaves the player where she was moved to.
TEST_F(Figures, SendingAwayNoFollowStarLeavesThePlayerWhereSheStands) {
  const ScenePosition aside{{.layer = 2, .x = 0.7, .y = 0.4}, false, 1};
  ASSERT_TRUE(game().Get<Scene>().MovePlayer(aside));
  const SceneId moved = game().Get<Scene>().GetPlayerNpc()->figure();
  game().Get<Scene>().UnStarFollow();
  const SceneId now = game().Get<Scene>().GetPlayerNpc()->figure();
  EXPECT_EQ(now, moved);
  EXPECT_EQ(std::tuple(Drawn(now).spot.x, Drawn(now).spot.y), std::tuple(0.7, 0.4));
}

// The scene's own NPCs, which the automatic task talk looks among, are those of its list, as they stand now: none is
// left over from the scene before.
TEST_F(Figures, TheScenesOwnNpcsAreThoseOfItsList) {
  GoTo("sh_nanjing_road");
  GoTo("sh_shop");
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_shop");
  std::vector<int> standing;
  for (const auto& npc : game().Get<Scene>().GetSceneNpcList()) {
    standing.push_back(npc->nNpcId);
    EXPECT_TRUE(host.scenes.things.contains(npc->figure())) << npc->nNpcId;
  }
  EXPECT_EQ(standing, std::vector<int>{3});
}

// Hiding every figure tells whether it hid the player, once: a second hiding hid nothing, one showing undoes it and a
// second does nothing. Where there is no player figure the figures hide all the same, and the hiding says it hid no
// player.
TEST_F(Figures, HidingAllFiguresSaysOnceWhetherItHidThePlayer) {
  GoTo("sh_nanjing_road");
  const int shown = host.scenes.CountFigures();
  ASSERT_GT(shown, 1);
  EXPECT_TRUE(game().Get<Scene>().HideAllNpc());
  EXPECT_EQ(host.scenes.CountFigures(), 0);
  EXPECT_FALSE(game().Get<Scene>().HideAllNpc());
  game().Get<Scene>().ShowAllNpc();
  EXPECT_EQ(host.scenes.CountFigures(), shown);
  EXPECT_FALSE(game().Get<Scene>().AreAllNpcHidden());
  game().Get<Scene>().ShowAllNpc();
  EXPECT_EQ(host.scenes.CountFigures(), shown);

  GoTo("competition_scene");
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "competition_scene");
  EXPECT_FALSE(game().Get<Scene>().HideAllNpc());
  EXPECT_TRUE(game().Get<Scene>().AreAllNpcHidden());
  EXPECT_EQ(host.scenes.CountFigures(), 0);
}

// Showing the figures again undoes a hiding in force, and only that: the scene's script hears of it once, and not at
// all when nothing was hidden.
TEST_F(Figures, OnlyAHidingInForceIsUndone) {
  HookLog log;
  game().Get<Scene>().AddClass<RecordingScript>("dress", &log);
  GoTo("competition_scene");
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "competition_scene");
  game().Get<Scene>().ShowAllNpc();
  EXPECT_EQ(log.shown, 0) << "nothing was hidden";
  game().Get<Scene>().HideAllNpc();
  game().Get<Scene>().ShowAllNpc();
  game().Get<Scene>().ShowAllNpc();
  EXPECT_EQ(log.shown, 1);
}

// The host's report that a face part of a figure has played re-arms it when the scene placed that figure; a report of
// a figure that the scene's script drew itself goes to the script, with its part.
TEST_F(Figures, AReportOfAPlayedPartGoesToWhoeverDrewTheFigure) {
  HookLog log;
  game().Get<Scene>().AddClass<RecordingScript>("dress", &log);
  GoTo("competition_scene");
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "competition_scene");
  const SceneId placed = game().Get<Scene>().PlaceNpc(4306, PLACE)->figure();
  const auto& parts = Drawn(placed).parts;
  const int face = int(std::ranges::find_if(parts, &host::ActionPart::Moves) - parts.begin());
  ASSERT_LT(face, int(parts.size()));
  const auto armed = Drawn(placed).playing.at(face);
  game().Get<Scene>().OnMessage({.message = host::SCENE_NPC_ACTION_OVER, .target = placed, .detail = face});
  EXPECT_NE(Drawn(placed).playing.at(face), armed);
  EXPECT_TRUE(log.played.empty());

  ScenePaintNpc own(game());
  const SceneId drawn = own.Show(core::PLAYER_FEMALE, core().Get<core::Me>().GetWearing(), PLACE);
  game().Get<Scene>().OnMessage({.message = host::SCENE_NPC_ACTION_OVER, .target = drawn, .detail = 2});
  EXPECT_EQ(log.played, (std::vector<std::pair<SceneId, int>>{{drawn, 2}}));
}

// An NPC that talks carries a bubble, a shop assistant the shop's, one with nothing to say none; in the mansions a
// woman sees none until the guide's step 17, a man always.
struct MansionCase {
  core::Sex sex;
  int step;
  bool bubbles;
};

class MansionNpcs : public SceneJourney, public testing::WithParamInterface<MansionCase> {};

TEST_P(MansionNpcs, ShowTheBubbleOfWhatTheyOffer) {
  files.AppendTo("/client/scene/sh_sinan_mansions/npc.csv", "3,2,0.5,0.2,0\n4307,2,0.7,0.2,1\n317,2,0.9,0.2,0\n");
  Enter(PastGuideSave(
      Text(R"({"sex": )", static_cast<int>(GetParam().sex), R"(, "guide": {"status": )", GetParam().step, "}}")));
  GoTo("sh_sinan_mansions");
  ASSERT_EQ(game().Get<Scene>().GetCurrentScene(), "sh_sinan_mansions");
  const auto bubble = [this](std::string_view figure) {
    const standin::Scenes::Thing* thing = host.scenes.Named(figure);
    return thing ? thing->bubble.value_or("none") : "no figure";
  };
  const bool on = GetParam().bubbles;
  EXPECT_EQ(bubble("npc/3"), on ? "image/scene/obj/img_npc_buy" : "none");
  EXPECT_EQ(bubble("npc/4307"), on ? "image/scene/obj/chatpop" : "none");
  EXPECT_EQ(bubble("npc/317"), "none");
}

INSTANTIATE_TEST_SUITE_P(Figures, MansionNpcs,
                         testing::Values(MansionCase{core::PLAYER_FEMALE, 16, false},
                                         MansionCase{core::PLAYER_FEMALE, 17, true},
                                         MansionCase{core::PLAYER_MALE, 16, true}));

}  // namespace
}  // namespace perlan::client
