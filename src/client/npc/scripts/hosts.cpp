// The butler, the wedding emcee, the cartoonist and the celebrity.
#include "client/guild/guild.h"
#include "client/npc/scripts/scripts.h"
#include "client/pet/pet.h"
#include "client/player/player.h"
#include "client/relation/relation.h"
#include "client/runtime/client.h"
#include "client/scene/script.h"
#include "client/wedding/wedding.h"
#include "core/guild/constants.h"
#include "core/me/homes.h"
#include "core/star/constants.h"
#include "core/star/protocol.h"
#include "core/star/star.h"
#include "host/phone.h"

namespace perlan::client {
namespace {

// The home in Japan, where the butler serves.
constexpr int BUTLER_HOME = 8;
// Guide step at which the cartoonist starts to offer the link: at 49 the row is missing, from 50
// on it is there.
constexpr int GUIDE_CARTOONIST_WEIBO = 50;
constexpr char CARTOONIST_WEIBO[] = "https://weibo.com/perlan_cartoonist";

enum ButlerService { CARE_PET = 1, FEED_PET };

// Both menus open without the home; the home is asked for when a service is chosen, so a refusal
// comes with its reason.
class Butler final : public NpcClass {
 public:
  using NpcClass::NpcClass;

  std::vector<std::string> GetNpcChatList() const override {
    return {"小姐，您的宠物们都很乖。", "小姐，今天想为宠物们做些什么？", "小姐，一切都已准备妥当。",
            "为小姐效劳是我的荣幸。", "小姐，宠物们在等您呢。"};
  }

  Dialogue OnDialog() override {
    // The care row acts and closes the talk. The feed row stays open and its second callback
    // builds the next menu.
    return {GetRandomChat(),
            {{"关爱宠物", Keep([this] { return Serve(CARE_PET); })},
             {"喂养宠物", [] { return AfterRow::Stay; }, Keep([this] { return FoodMenu(); })},
             CancelRow("取消")}};
  }

 private:
  // Asked afresh at each use and not kept in a field, so a home bought during the talk counts at
  // once.
  bool HasHome() const { return core.Get<core::Me>().GetHomeInfo(BUTLER_HOME) != nullptr; }

  void Refuse(const char* title) const { game.Get<Ui>().Notice(title, "你还没有购买日本的家，暂时不能为您服务"); }

  AfterRow Serve(ButlerService service) {
    if (!HasHome()) {
      Refuse("关爱宠物");
    } else if (service == CARE_PET) {
      game.Get<Pet>().CareAllPets();
    }
    return AfterRow::Close;
  }

  // Without the home the box says why, and the first menu stays.
  Dialogue FoodMenu() {
    if (!HasHome()) {
      Refuse("喂养宠物");
      return {};
    }
    Dialogue menu{"小姐想用哪种口粮喂养宠物呢？每喂养三只宠物需要花费一颗钻石。"};
    const char* grades[] = {"普通口粮", "中级口粮", "高级口粮"};
    // Grades run from 1 to 3 and go to FeedAllPets as they are, while the names are indexed from
    // 0: grade 2 takes grades[1], "中级口粮".
    for (int grade = 1; grade <= 3; ++grade) {
      // The grade is captured by value, because the callback runs after the loop variable is gone.
      menu.rows.push_back({grades[grade - 1], Keep([this, grade] {
                             // FoodMenu has checked the home already, but this runs later, when
                             // the row is chosen, so it checks again.
                             if (HasHome()) {
                               game.Get<Pet>().FeedAllPets(grade);
                             } else {
                               Refuse("喂养宠物");
                             }
                             return AfterRow::Close;
                           })});
    }
    menu.rows.push_back(CancelRow("取消"));
    return menu;
  }
};

// OnDialog picks one of two talks: the candy for the star whose wedding it is, or the vows. Both
// ways through the candy talk that hand something out end in HandOut, which is the place that
// charges, grants and closes the wedding.
class Emcee final : public NpcClass {
 public:
  using NpcClass::NpcClass;

  Dialogue OnDialog() override {
    const core::WeddingProvenceInfo& wedding = core.Get<core::Me>().GetWeddingProvenceInfo();
    // The star id is tested before the comparison, so that an unset id on both sides does not pass
    // for a match.
    if (game.Get<Wedding>().CanRewardCandy() && wedding.nStarId &&
        wedding.nStarId == core.Get<core::Star>().GetWeddingStar()) {
      return Candy(wedding);
    }
    const bool female = core.Get<core::Me>().GetPlayerSex() == core::PLAYER_FEMALE;
    // The line is put to the player, so it speaks of the other partner. The only row is consent,
    // which leads on to Pronouncement.
    return {female ? "你愿意嫁给你身边的这个男人，无论贫穷还是富有，无论健康还是疾病，都不离不弃，直到永远吗？"
                   : "你愿意娶你身边的这个女人，无论贫穷还是富有，无论健康还是疾病，都不离不弃，直到永远吗？",
            {{"我愿意", [] { return AfterRow::Stay; }, Keep([this] { return Pronouncement(); })}}};
  }

 private:
  Dialogue Pronouncement() {
    return {"我宣布，你们正式结为夫妻！现在，新郎可以亲吻新娘了！",
            {{"（害羞）", Keep([this] {
                game.Get<Wedding>().StarSpeak();
                return AfterRow::CloseNoBubble;
              })},
             CancelRow("取消")}};
  }

  // Given once: a second touch opens nothing and ends the wedding.
  Dialogue Candy(const core::WeddingProvenceInfo& wedding) {
    if (wedding.bCandy) {
      game.Get<Wedding>().SetWeddingFinal(true);
      return {};
    }
    // The number in the text is the constant that HandOut starts from, so the promise and the free
    // gift stay equal.
    return {Text("这是", core::WEDDING_CANDY_DEFAULT, "份喜糖，拿去和没能到场的亲朋好友分享吧！"),
            {{"谢谢", Keep([this] { return HandOut(0); })},
             {"我可以再要几份吗？", [] { return AfterRow::Stay; }, Keep([this] { return MoreCandy(); })}}};
  }

  Dialogue MoreCandy() {
    Dialogue menu{"还想再要几份呢？"};
    // Each price is also the key by which HandOut finds the number of portions. The three prices
    // must therefore differ from each other and from 0, or a row would give another row's amount.
    const std::pair<const char*, Number> offers[] = {{"5份", core::WEDDING_CANDY_5_MONEY2},
                                                     {"10份", core::WEDDING_CANDY_10_MONEY2},
                                                     {"20份", core::WEDDING_CANDY_20_MONEY2}};
    for (const auto& [label, price] : offers) {
      // The price is copied into the callback, which outlives both the loop and the array of
      // offers.
      menu.rows.push_back({.label = label,
                           .select = Keep([this, price = price] { return HandOut(price); }),
                           .icon = CHAT_MONEY2_URL,
                           .iconText = Text(price)});
    }
    menu.rows.push_back({"还是算了", Keep([this] { return HandOut(0); })});
    return menu;
  }

  // Works out the portions from the price, then pays, grants and ends the wedding in that order.
  // The paid portions come on top of the free ones: with a default of 3, the ten-portion offer
  // would give 13.
  AfterRow HandOut(Number price) {
    int count = core::WEDDING_CANDY_DEFAULT;
    if (price == core::WEDDING_CANDY_5_MONEY2) {
      count += 5;
    } else if (price == core::WEDDING_CANDY_10_MONEY2) {
      count += 10;
    } else if (price == core::WEDDING_CANDY_20_MONEY2) {
      count += 20;
    } else {
      // A price that matches no offer, 0 included, becomes the free gift with the default count.
      price = 0;
    }
    // The price is in the second currency, hence the 0 in first place. Without enough of it the
    // talk closes and the wedding is not marked final, so the candy can still be asked for.
    if (price > 0 && !game.Get<Player>().CheckMoney(0, price)) return AfterRow::Close;
    // The count and the final mark are set only after the reward is granted; a refusal leaves both
    // as they were.
    if (!game.Get<Wedding>().RewardCandy(price)) return AfterRow::Close;
    game.Get<Wedding>().SetCandyCount(count);
    game.Get<Wedding>().SetWeddingFinal(true);
    return AfterRow::CloseNoBubble;
  }
};

class Cartoonist final : public NpcClass {
 public:
  using NpcClass::NpcClass;

  std::vector<std::string> GetNpcChatList() const override {
    return {"我的新漫画连载啦，记得来微博看哦！",
            "今天又画到半夜，快来微博给我打气！",
            "主角的原型就是你哦，去微博找找看！",
            "下一话的剧情已经想好了，微博上先剧透一点点～",
            "画漫画最开心的就是收到大家的留言，来微博找我吧！",
            "我在微博上画了新的四格漫画，快去关注！"};
  }

  Dialogue OnDialog() override {
    Dialogue dialogue{GetRandomChat()};
    if (core.Get<core::Me>().GetGuideInfo() >= GUIDE_CARTOONIST_WEIBO) {
      dialogue.rows.push_back({"关注我的微博", Keep([this] {
                                 game.host.phone.OpenURL(CARTOONIST_WEIBO);
                                 return AfterRow::Close;
                               })});
    }
    dialogue.rows.push_back(CancelRow("取消"));
    return dialogue;
  }
};

class Perlan final : public NpcClass {
 public:
  using NpcClass::NpcClass;

  Dialogue OnDialog() override {
    Dialogue dialogue;
    // An academy's name here means that she is its adviser, and the lines then name it. They carry
    // no voice clip, unlike the general lines below.
    if (const std::optional<std::string> academy = game.Get<Guild>().GetAdviserBelong(core::ADVISER_REWARD_DATE)) {
      const std::string lines[] = {Text("我现在是", *academy, "的约会顾问，有空来学院找我吧。"),
                                   Text("这周我在", *academy, "当顾问，约会上有什么不懂的都可以问我。")};
      // The bounds are the first and last index of the array, so a new line also needs a higher
      // upper bound.
      dialogue.message = lines[game.random.Random(0, 1)];
    } else {
      const std::pair<const char*, const char*> lines[] = {{"又见面了，最近过得怎么样？", "perlan_voice_2"},
                                                           {"想成为大明星，可要付出很多努力哦。", "perlan_voice_5"},
                                                           {"加油，我看好你！", "perlan_voice_7"}};
      // Text and clip are drawn as one pair, which keeps the voice in step with the words.
      const auto& [line, voice] = lines[game.random.Random(0, 2)];
      dialogue.message = line;
      dialogue.voice = voice;
    }
    dialogue.rows = {{"膜拜前辈", Keep([this] {
                        game.Get<Relation>().OnRespectPerlan();
                        return AfterRow::Close;
                      })},
                     CancelRow("取消")};
    return dialogue;
  }
};

}  // namespace

// The strings are the keys by which the NPC settings name a script, so renaming one here means
// renaming it there.
void RegisterHostScripts(Npc& npc) {
  npc.AddClass<Butler>("butler");
  npc.AddClass<Emcee>("emcee");
  npc.AddClass<Cartoonist>("cartoonist");
  npc.AddClass<Perlan>("perlan");
}

}  // namespace perlan::client
