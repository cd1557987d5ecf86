/*
 * Stores news that hold a reward until DelNews takes them out and pays it. AddCostumeNews chooses
 * between paying a costume's fame directly and passing a record on to AddNews, which adjusts the
 * reward and stores it.
 */
#include "core/avatar/avatar.h"
#include "core/baby/baby.h"
#include "core/news/record.h"
#include "core/rules.h"
#include "core/star/star.h"

namespace perlan::core {

const std::map<int, NewsRecord>& MeNews::GetNews() const { return player().news->tbNews; }

void MeNews::AddNews(NewsRecord news) {
  if (news.nExp && core().Get<Me>().IsExpFull()) {
    // Both kinds of experience join the fame already there: fame 5, nExp 10 and nRecruitExp 3 give
    // fame 18. The sum has to be taken before the two resets.
    news.nFame = news.nFame.value_or(0) + (*news.nExp + news.nRecruitExp.value_or(0));
    news.nExp.reset();
    news.nRecruitExp.reset();
  }
  news.sScene = core().Get<Me>().GetCurrentScene();
  // Through its save form, so that it holds now just what it will hold after the next login.
  player().news->Store(Decode<NewsRecord>(Encode(news)));
}

void MeNews::AddCostumeNews(int costumeId, NewsType type, bool isBabyCostume, bool isStarCostume) {
  // Held in a local because costume may point into it until the end of the method.
  const auto starCostume = isStarCostume ? core().Get<Me>().GetStarCostumeSettingInfo(costumeId) : std::nullopt;
  // The baby flag wins when both flags are set.
  const CostumeSetting* costume = isBabyCostume   ? core().Get<Baby>().GetBabyCostumeSetting(costumeId)
                                  : isStarCostume ? Peek(starCostume)
                                                  : core().Get<Avatar>().GetCostumeSetting(costumeId);
  if (!costume) return;

  if (costume->no_news || (costume->price2 <= 0 && !(costume->news_title && costume->news_content))) {
    core().Get<Me>().AddFame(costume->fame);
    return;
  }
  AddNews({.nType = type,
           .nCostumeId = costumeId,
           .bIsBabyCostume = isBabyCostume,
           .bIsStarCostume = isStarCostume,
           .nFame = costume->fame});
}

bool MeNews::DelNews(int index, TimeStamp now) {
  // Taking the entry out first means a second call with the same index finds nothing and pays
  // nothing. The node handle keeps the record alive while the rewards are granted.
  const auto taken = player().news->tbNews.extract(index);
  if (!taken) return false;

  const NewsRecord& news = taken.mapped();
  if (news.nExp) core().Get<Me>().AddExp(*news.nExp, now);
  if (news.nRecruitExp) core().Get<Me>().AddExp(*news.nRecruitExp, now);
  if (news.nFame) core().Get<Me>().AddFame(*news.nFame);
  if (news.nFans) core().Get<Baby>().AddFans(*news.nFans, news.nBabySex);
  return true;
}

}  // namespace perlan::core
