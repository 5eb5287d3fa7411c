// Where the program's own pages (the product page, the help page, the art page) are installed.
#pragma once

#include <string>

namespace platform {

// The folder holding "help.html", ending with "/": "share/tintwall/site/" below the folder of the
// executable `executablePath` or below one of the two folders above it (an installed program in
// PREFIX/bin, or a program in the build tree, which holds a copy of the pages); empty when none
// of them has the help page.
std::string DocumentationFolderBeside(const std::string& executablePath);

// DocumentationFolderBeside for the running executable.
std::string DocumentationFolder();

}  // namespace platform
