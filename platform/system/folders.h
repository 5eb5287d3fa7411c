// The program's folders: where the exposition is written and where the art packs live.
#pragma once

#include <string>

// Folder identifiers understood by SpecialFolder.
constexpr int CSIDL_APPDATA = 0x1A;
constexpr int CSIDL_WINDOWS = 0x24;
constexpr int CSIDL_SYSTEM = 0x25;
constexpr int PROGRAM_FOLDER = 0x400;

// The folder for an identifier, ending with "/", or the empty text when there is none.
// CSIDL_APPDATA gives the per-user data folder ($XDG_DATA_HOME/Quillmar/Tintwall/); PROGRAM_FOLDER
// gives the pack folder ($TINTWALL_PACK_FOLDER made absolute, else the data folder's Packs/).
// Both are empty when no absolute home folder is known. Nothing is created.
std::string SpecialFolder(int folderId);

// Where "tintwall.bmp" is written.
std::string DataFolder();
// Where the installed art packs live.
std::string ProgramFolder();
