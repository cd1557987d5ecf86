#include "core/avatar/avatar.h"
#include "core/baby/baby.h"
#include "core/news/record.h"
#include "core/rules.h"
#include "core/star/star.h"

namespace perlan::core {

const std::map<int, NewsRecord>& MeNews::GetNews() const { return player().news->tbNews; }

void MeNews::AddNews(NewsRecord news) {
  if (news.nExp && core().me.IsExpFull()) {
    news.nFame = news.nFame.value_or(0) + (*news.nExp + news.nRecruitExp.value_or(0));
    news.nExp.reset();
    news.nRecruitExp.reset();
  }
  news.sScene = core().me.GetCurrentScene();
  // Through its save form, so that it holds now just what it will hold after the next login.
  player().news->Store(Decode<NewsRecord>(Encode(news)));
}

void MeNews::AddCostumeNews(int costumeId, NewsType type, bool isBabyCostume, bool isStarCostume) {
  const auto starCostume = isStarCostume ? core().me.GetStarCostumeSettingInfo(costumeId) : std::nullopt;
  const CostumeSetting* costume = isBabyCostume   ? core().baby.GetBabyCostumeSetting(costumeId)
                                  : isStarCostume ? Peek(starCostume)
                                                  : core().avatar.GetCostumeSetting(costumeId);
  if (!costume) return;

  if (costume->no_news || (costume->price2 <= 0 && !(costume->news_title && costume->news_content))) {
    core().me.AddFame(costume->fame);
    return;
  }
  AddNews({.nType = type,
           .nCostumeId = costumeId,
           .bIsBabyCostume = isBabyCostume,
           .bIsStarCostume = isStarCostume,
           .nFame = costume->fame});
}

bool MeNews::DelNews(int index, TimeStamp now) {
  const auto taken = player().news->tbNews.extract(index);
  if (!taken) return false;

  const NewsRecord& news = taken.mapped();
  if (news.nExp) core().me.AddExp(*news.nExp, now);
  if (news.nRecruitExp) core().me.AddExp(*news.nRecruitExp, now);
  if (news.nFame) core().me.AddFame(*news.nFame);
  if (news.nFans) core().baby.AddFans(*news.nFans, news.nBabySex);
  return true;
}

}  // namespace perlan::core
