/*
 * Turns a message into a thrown Error, copying its text.
 */
#include "base/error.h"

#include <string>

namespace perlan {

void Fail(std::string_view message) { throw Error(std::string(message)); }

}  // namespace perlan
