#include "client/news/windows.h"
#include "support/client/window_rows.h"

namespace perlan::client {
namespace {

// The news pop-up for a rich player with `save`, showing `news`.
WindowCase NewsShowing(std::string state, UiNewsRecord news, std::string save = "{}") {
  return RowOpenedBy(UI_NEWS, std::move(state), [news = std::move(news), save = std::move(save)](EveryWindow& test) {
    test.Login(RichSave(save));
    test.game().Get<Ui>().CloseOtherWindow();
    test.game().Get<Ui>().OpenWindow(UI_NEWS, {.tbNews = news});
  });
}

}  // namespace

WINDOW_ROWS(
    News, Row(UI_NEWS, {.tbNews = {.nType = core::NEWS_TASK, .sTitle = "新人专访", .sContent = "一则新闻"}}),
    // A reward of fans shows the child's fans in the header and on the button.
    NewsShowing("Fans", {.nNewsIdx = 3,
                         .nFans = 20,
                         .nType = core::NEWS_TASK,
                         .sTitle = "宝宝出镜",
                         .sContent = "宝宝上了新闻",
                         .nBabySex = core::PLAYER_MALE}),
    // Experience with a recruitment share: the share is in colour on the button, not in the bar.
    NewsShowing("RecruitExp", {.nNewsIdx = 4,
                               .nExp = 30,
                               .nType = core::NEWS_TASK,
                               .sTitle = "新人专访",
                               .sContent = "一则新闻",
                               .nRecruitExp = 6}),
    // A magazine shoot can always be shown off; its reward line is above the two buttons.
    NewsShowing("Estimate", {.nNewsIdx = 5,
                             .nExp = 12,
                             .nType = core::NEWS_ESTIMATE,
                             .sTitle = "杂志封面",
                             .sContent = "拍摄大获成功",
                             .nStar = 2,
                             .nEstimateId = 1}),
    // A date of three stars is worth showing off, with its fame.
    NewsShowing("DateThreeStars", {.nNewsIdx = 6,
                                   .nFame = 15,
                                   .nType = core::NEWS_DATE,
                                   .sTitle = "约会新闻",
                                   .sContent = "两人在外滩约会",
                                   .nStarId = 1,
                                   .nStar = 3,
                                   .sScene = "sh_nanjing_road"}),
    // Two stars are not: the plain dialog, with the fame on its button.
    NewsShowing("DateTwoStars", {.nNewsIdx = 7,
                                 .nFame = 15,
                                 .nType = core::NEWS_DATE,
                                 .sTitle = "约会新闻",
                                 .sContent = "两人在外滩约会",
                                 .nStarId = 1,
                                 .nStar = 2,
                                 .sScene = "sh_nanjing_road"}),
    // At guide step 12 on Nanjing Road the dialog flickers to be touched.
    NewsShowing("GuideOnNanjingRoad",
                {.nNewsIdx = 1, .nExp = 1, .nType = core::NEWS_TASK, .sTitle = "新人专访", .sContent = "一则新闻"},
                R"({"guide": {"status": 12}, "scene": "sh_nanjing_road"})"));

}  // namespace perlan::client
