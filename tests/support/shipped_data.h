// The data files that ship in data/, as the tests read them.
#pragma once

#include <set>
#include <string>

// The full path of data/<name> in the source tree.
std::string ShippedPath(const std::string& name);
// Every word of the six shipped dictionary files, in capitals.
std::set<std::string> ShippedDictionaryWords();
