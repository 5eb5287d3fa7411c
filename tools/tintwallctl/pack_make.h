// `tintwallctl pack make`: an art pack from a folder of pictures.
#pragma once

#include <string>
#include <vector>

namespace tintwallctl {

// Runs `pack make` with the arguments after "make"; returns the exit status.
int PackMake(const std::vector<std::string>& arguments);

extern const char* const kPackMakeUsage;
extern const char* const kPackMakeHelp;

}  // namespace tintwallctl
