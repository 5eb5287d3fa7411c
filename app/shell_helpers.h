// Opening documents and web addresses, and the program's own icons.
#pragma once

#include <QIcon>
#include <QUrl>

#include <functional>
#include <string>
#include <vector>

// What OpenDocument hands to the desktop for `target`: the address itself, but a local folder
// holding "index.html" is that page.
QUrl DocumentAddress(const std::string& target);

// Opens a web address, a "mailto:" address or a file with the desktop's handler. When no
// program takes it (no browser), the failure handler is told the address.
void OpenDocument(const std::string& target);
// What a failed OpenDocument does with the address it could not open; nothing by default.
void SetDocumentFailureHandler(std::function<void(const QString& address)> handler);
// The text that says a link could not be opened and gives its address to copy.
std::string LinkFailureText(const QString& address);

// The program's ten icons in their fixed order: the main icon, then the nine pack icons.
std::vector<QIcon> LoadProgramIcons();

// The application icon in the sizes window frames and task bars draw it at, up to 128 pixels.
QIcon LoadApplicationIcon();
