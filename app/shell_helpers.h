// Opening documents and web addresses, and the program's own icons.
#pragma once

#include <QIcon>

#include <string>
#include <vector>

// Opens a web address, a "mailto:" address or a file with the desktop's handler; a failure
// shows nothing.
void OpenDocument(const std::string& target);

// The program's ten icons in their fixed order: the main icon, then the nine pack icons.
std::vector<QIcon> LoadProgramIcons();
