#include "client/news/news.h"

namespace perlan::client {

void News::SetLoading(bool) {}

}  // namespace perlan::client
