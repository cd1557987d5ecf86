#include "client/news/news.h"

namespace perlan::client {

void News::SetLoading(bool) {}

bool News::LeftCanShow() const { return true; }

}  // namespace perlan::client
