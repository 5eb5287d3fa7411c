// Writing the exposition as "tintwall.bmp".
#include "expo/expo.h"

#include "expo/bmp_file.h"
#include "platform/system/atomic_file.h"
#include "platform/system/folders.h"

std::string WriteExpositionFile(const QImage& bitmap, const std::string& name) {
    const std::string folder = DataFolder();
    platform::CreateFolders(folder);
    const std::string path = folder + name;
    // A bitmap that could not be made would be an empty picture in place of the wallpaper.
    if (bitmap.isNull()) {
        throw FileCreateError("Cannot create file " + path + ": the picture could not be made");
    }
    // The file is replaced through a temporary one, so a failure keeps the previous exposition.
    const auto content = [&bitmap](const platform::ByteSink& put) { return WriteBmp(bitmap, put); };
    if (!platform::ReplaceFileAtomically(path, content)) {
        throw FileCreateError("Cannot create file " + path);
    }
    return path;
}

std::string TExpo::WriteWallpaperFile() {
    const std::string path = WriteExpositionFile(bitmap_, "tintwall.bmp");
    Report(100);
    return path;
}
