// Writing the exposition as "tintwall.bmp" and handing it to the desktop.
#include "expo.h"

#include "atomic_file.h"
#include "bmp_file.h"
#include "folders.h"
#include "wallpaper.h"

std::string TExpo::WriteWallpaperFile() {
    const std::string folder = DataFolder();
    platform::CreateFolders(folder);
    const std::string path = folder + "tintwall.bmp";
    // The file is replaced through a temporary one, so a failure keeps the previous exposition.
    if (!platform::ReplaceFileAtomically(path, EncodeBmp(bitmap_))) {
        throw FileCreateError("Cannot create file " + path);
    }
    Report(100);
    return path;
}

void TExpo::InstallWallpaper() {
    const std::string path = WriteWallpaperFile();
    // A desktop that refuses the change keeps its old background; the exposition still counts.
    platform::SetDesktopWallpaper(path);
}
