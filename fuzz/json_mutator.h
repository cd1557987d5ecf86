// Mutations of JSON inputs that keep them JSON: a field replaced by a hostile value, removed, added or copied from
// elsewhere, a list grown or cut. Most of what a byte-level mutation makes of JSON is no longer JSON, and only
// reaches the parser.
#pragma once

#include <string>
#include <vector>

namespace perlan::fuzz {

// Texts that the mutations may put in, such as the names of the actions; the input's own texts and keys are used too.
void AddMutationWords(std::vector<std::string> words);

}  // namespace perlan::fuzz
