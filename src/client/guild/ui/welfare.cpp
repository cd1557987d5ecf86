// The academy's welfare points of the day against the tiers of its welfare envelope, which the master or a counsellor
// sends once a day in the evening window.
#include <algorithm>

#include "client/guild/guild.h"
#include "client/guild/ui/screens.h"
#include "client/guild/windows.h"
#include "client/red_envelope/red_envelope.h"
#include "client/ui/screen.h"
#include "client/ui/windows.h"
#include "common/time.h"
#include "core/guild/guild.h"
#include "core/red_envelope/red_envelope.h"
#include "core/view.h"

namespace perlan::client {
namespace {

constexpr int MARKERS = 6;
constexpr const char* NUMERALS[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
constexpr char TITLE[] = "提示";
constexpr char GREY[] = "image/ui/guild/img_red_packets_grey";
constexpr char LIT[] = "image/ui/guild/img_red_packets_hl";

// A tier outside the table is written in digits, so ten tiers or more do not read past the array.
std::string Numeral(int tier) { return tier >= 1 && tier <= 9 ? NUMERALS[tier - 1] : Text(tier); }

bool IsStaff(const core::GuildRecord& record) {
  return record.member_type == core::GUILD_MEMBER_TYPE_MASTER || record.member_type == core::GUILD_MEMBER_TYPE_ELDERS;
}

// OnOpen builds tiers_ once in rising order of points, and every other method counts on that
// order. Tier numbers shown to the player are places in this list, starting at 1.
class GuildWelfare final : public Window {
 public:
  using Window::Window;

  void OnOpen() {
    // Emptied so that the first Update draws whatever the points are.
    shown_.reset();
    for (const auto& [id, row] : core.Get<core::RedEnvelope>().GetRedEnvelopeSetting()) {
      // Envelopes that need no academy points are no welfare tiers and are left out.
      if (row.need_guild_point > 0) tiers_.push_back(row);
    }
    // The rising order lets Update and Send stop at the first tier not reached, and makes back()
    // the top of the bar.
    std::stable_sort(tiers_.begin(), tiers_.end(),
                     [](const auto& a, const auto& b) { return a.need_guild_point < b.need_guild_point; });
    const Control bar = Bind<Control>("PrgStar");
    for (int k = 1; k <= MARKERS; ++k) {
      const Control marker = Bind<Control>("ImgStar", k);
      // Markers without a tier are hidden. With no tiers at all this holds for each marker, so
      // back() below is not called on an empty list.
      if (k > Count(tiers_)) {
        marker.Hide();
        continue;
      }
      // The share of the highest tier, placed from the bar's middle: the highest tier has 1 and
      // lands half a width to the right. Tiers beyond the sixth get no marker but still count for
      // the scale.
      const Number fraction = tiers_[k - 1].need_guild_point / tiers_.back().need_guild_point;
      marker.SetPosition({bar.GetPosition().x + bar.GetSize().width * (fraction - 0.5), bar.GetPosition().y});
      SetImage(marker.name(), GREY);
      marker.Show();
    }
    const auto welfare = [](int item) { return FindOr(core::GUILD_ADVISER_ADD_WELFARE_POINT, item); };
    Bind<Label>("TxtTipsContent")
        .SetTxt(
            Text("1）每日福利值达到指定数值可以由校长或者辅导员发放红包福利。\n2）福利值可以通过星访谈以及星顾问获得，"
                 "星访谈单次获得",
                 core::GUILD_INTERVIEW_ADD_WELFARE_POINT, "点福利值。限定亲密券获得",
                 welfare(core::ADVISER_ITEM_ADD_FAVOR_DIRECT), "点福利值，友好券获得",
                 welfare(core::ADVISER_ITEM_ADD_FAVOR_TASK),
                 "点福利值（需完成任务即可）。\n3）当天福利发放时间：晚上18:00-次日7:59。先到先得哦。"));
    game.Get<Guild>().QueryMyGuild();
    // Draws from the record at hand; a change that arrives later is picked up by OnRefresh.
    Update();
    OnClick("BtnClose", [this] {
      Close();
      game.Get<Ui>().OpenWindow(UI_GUILD_HOME);
    });
    OnClick("BtnOrder", [this] { Send(); });
    OnClick("BtnInfo", [this] { OpenBreakdown(); });
    OnClick("BtnTips", [this] { OpenTips(); });
  }

 private:
  void OnRefresh() override { Update(); }

  bool SentToday(const core::GuildRecord& record) const {
    return record.welfare_time && Time::CompareDay(*record.welfare_time, game.Now()) >= 0;
  }

  void Update() {
    const core::GuildRecord* record = game.Get<Guild>().GetGuildInfo();
    // An empty shown_ equals no number, so the first record found is drawn even if it has 0
    // points.
    if (!record || shown_ == record->welfare_point) return;
    shown_ = record->welfare_point;
    const Number points = record->welfare_point;
    const Button order = Bind<Button>("BtnOrder");
    const bool sent = SentToday(*record);
    order.SetEnabled(!sent);
    order.SetLabel(sent ? "已发送" : "发送红包");
    SetTxt("TxtViewTitle", "星福利");
    // The bar and the progress text need a highest tier, so both are left alone without one.
    if (tiers_.empty()) return;
    // The first tier not reached, counted from 1. With tiers at 100, 200 and 300 and 250 points it
    // is 3, and the text says 50 are missing.
    std::optional<int> next;
    for (int k = 1; k <= Count(tiers_); ++k) {
      const bool reached = tiers_[k - 1].need_guild_point <= points;
      // Only the first six tiers have a marker, but the search for the next tier goes through them
      // all.
      if (k <= MARKERS) SetImage(Text("ImgStar", k), reached ? LIT : GREY);
      if (!reached && !next) next = k;
    }
    if (next) {
      SetTxt("TxtFinishProgress", Text("学院目前福利值：", points, "    距离", *next,
                                       "档福利奖励还差:", tiers_[*next - 1].need_guild_point - points));
    } else {
      SetTxt("TxtFinishProgress", Text("祝贺全体学员已达成", Numeral(Count(tiers_)), "档目标，最高奖励属于你们！"));
    }
    const Number top = tiers_.back().need_guild_point;
    // Points can pass the highest tier, so the bar is held at full.
    Bind<Progress>("PrgStar").SetProgress(points > top ? 1 : points / top);
  }

  void Send() {
    // The checks go from the time of day to the record, the player's rank and today's sending, and
    // the first failure gives the notice. The record must be known before the rank and the date
    // can be read from it.
    if (!core::Guild::InGuildSelfareTime(game.Now())) {
      return game.Get<Ui>().Notice(TITLE,
                                   "发送失败，当前不在发送福利红包区间！（仅在晚上18:00-次日7:59可发送福利红包）");
    }
    const core::GuildRecord* record = game.Get<Guild>().GetGuildInfo();
    if (!record) return game.Get<Ui>().Notice(TITLE, "发送失败，您没有加入学院或学院信息未同步！");
    if (!IsStaff(*record)) return game.Get<Ui>().Notice(TITLE, "发送失败，只有校长和辅导员才能发送过福利红包！");
    if (SentToday(*record)) return game.Get<Ui>().Notice(TITLE, "发送失败，今天已经发送过福利红包！");
    // Counts the tiers reached from the lowest up, which also numbers the highest one reached:
    // with tiers at 100, 200 and 300 and 250 points it becomes 2, and the tier is tiers_[1].
    int reached = 0;
    while (reached < Count(tiers_) && tiers_[reached].need_guild_point <= record->welfare_point) ++reached;
    // Also keeps the index below from becoming -1, and covers an empty list of tiers.
    if (reached == 0) return game.Get<Ui>().Notice(TITLE, "当然福利值过低，无法发送福利红包！");
    const core::RedEnvelopeSetting& tier = tiers_[reached - 1];
    game.Get<Ui>().Confirm("发送红包",
                           Text("确定要发送福利红包吗？（当前能够发送第", Numeral(reached), "档红包，红包内含",
                                tier.content_money2, "钻石，共", tier.limit, "份)"),
                           {"立即发送", "再等等"}, Keep([this] {
                             game.Get<RedEnvelope>().CreateRedEnvelope(
                                 {.id = tiers_.front().id, .type = core::RED_ENVELOPE_CHANNEL_TYPE_GUILD, .msg = ""});
                             Close();
                           }));
  }

  void OpenBreakdown() {
    const core::GuildRecord* record = game.Get<Guild>().GetGuildInfo();
    if (!record) return game.Get<Ui>().Notice(TITLE, "您的当前没有加入学院！");
    // The breakdown is for the same ranks that may send the envelope.
    if (!IsStaff(*record)) return game.Get<Ui>().Notice(TITLE, "只有校长和辅导员才能查看星福利信息！");
    // Taken before Close, so that opening the hall does not go through the closed window.
    Game& owner = game;
    Close();
    owner.Get<Ui>().OpenWindow(UI_GUILD_HALL, {.nShowType = SHOW_TYPE_WELFARE});
  }

  void OpenTips() {
    std::vector<std::string> lines{
        "1、进度条显示的是学院每日福利值。",
        "2、每日学院达到指定福利值可以点亮红包福利。点亮的红包档次越高奖励越好（每次只能发放一种）",
        "3、福利发放时间：晚上18:00-次日7:59，系统将在次日8:30-10:00自动发送（提示：已发放当日福利后达到新档位的不予计"
        "算）",
        "4、个人福利值大于0才能领取福利红包。",
        " ",
        "奖励说明："};
    // Lists every tier, also those beyond the six markers, under the numbers that Update and Send
    // use.
    for (int k = 1; k <= Count(tiers_); ++k) {
      const core::RedEnvelopeSetting& tier = tiers_[k - 1];
      lines.push_back(Text(Numeral(k), "档奖励：需达到", tier.need_guild_point, "福利值，总共发放", tier.content_money2,
                           "钻红包福利，分成", tier.limit, "份。"));
    }
    game.Get<Ui>().OpenWindow(UI_LESSONRULE, {.sTitle = "奖励说明", .tbContent = {Join(lines, "\n")}});
  }

  std::vector<core::RedEnvelopeSetting> tiers_;
  std::optional<Number> shown_;
};

}  // namespace

void RegisterGuildWelfare(Ui& ui) { ui.AddClass<GuildWelfare>(UI_GUILD_WELFARE); }

}  // namespace perlan::client
