// The art packs compiled into the program, seeded into a new pack folder.
#pragma once

#include <string>
#include <vector>

// Resource paths (":/packs/<file name>") of the packs that ship with the program.
std::vector<std::string> BundledPacks();
