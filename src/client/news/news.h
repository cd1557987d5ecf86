// News pop-ups: once a frame the next news that may air in this scene is built from the text tables and read by the
// anchor; once a day an academy is asked for to feature. The loading flag lets scene loads, news, achievements and
// stars take turns.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/time_stamp.h"
#include "client/group.h"
#include "client/news/windows.h"
#include "client/runtime/handles.h"
#include "core/news/record.h"

namespace perlan::client {

// A title and a text with their placeholders, from a table of the client settings.
struct NewsText {
  std::string news_title;
  std::string news_content;

  void Describe(auto& io) {
    io.Optional("news_title", news_title);
    io.Optional("news_content", news_content);
  }
};

class News final : public Group {
 public:
  static constexpr int SLOT = 25;
  using Group::Group;

  void Register() override;
  void Init() override;
  void OnEnterGame() override;
  void OnLeaveGame() override;

  // True while a scene loads: nothing airs then. Clearing it airs a waiting news at once.
  void SetLoading(bool loading);
  // No news pop-up, achievement banner or star banner is showing, so one of them may.
  bool LeftCanShow() const;
  // A news pop-up is on air.
  bool Showing() const { return state_ == NEWS_ON_AIR; }
  // The pop-up closed.
  void CloseNews();
  // The player confirmed the academy news: no other is asked for today.
  void SaveLastGuildNewsTime();

  // Each frame while logged in.
  void OnRefresh();
  // The news as the anchor reads it.
  UiNewsRecord BuildUiNews(const core::NewsRecord& news) const;

 private:
  enum NewsState { NEWS_INIT = 1, NEWS_ON_AIR };
  using StarTexts = std::map<int, std::vector<NewsText>>;

  void OnQueryLastGuildInNews(const std::optional<std::string>& academy);
  bool MayAir(const core::NewsRecord& news) const;
  std::optional<NewsText> Random(const std::vector<NewsText>* texts) const;
  std::optional<NewsText> JobText(const core::NewsRecord& news) const;
  std::optional<NewsText> CostumeText(const core::NewsRecord& news) const;
  std::optional<NewsText> DateText(const core::NewsRecord& news, UiNewsRecord& popup) const;
  UiNewsRecord BuildGuildNews(const std::string& academy) const;
  std::string GuildNewsKey() const;

  NewsState state_ = NEWS_INIT;
  RefreshId refresh_;
  bool loading_ = true;
  std::optional<TimeStamp> lastGuildNews_;
  std::optional<std::string> guildNews_;  // the academy to feature, waiting to air

  std::vector<NewsText> costumePay_;
  std::vector<NewsText> babyCostumePay_;
  std::vector<NewsText> starCostumePay_;
  std::vector<NewsText> hairdressingPay_;
  std::vector<NewsText> furniture_;
  StarTexts job_;
  StarTexts jobOnce_;
  StarTexts sameSexDate_;
  StarTexts otherSexDate_;
  std::vector<NewsText> appraise_;
  std::map<int, NewsText> task_;
  std::vector<NewsText> guild_;
};

}  // namespace perlan::client
