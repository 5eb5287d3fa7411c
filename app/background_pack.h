// Making a pack for the window: the work runs on a thread of its own while the window's events
// run, and its progress comes back to the window's thread.
#pragma once

#include "packmaker/pack_maker.h"

#include <functional>
#include <string>
#include <vector>

// The name a pack made from `path` is offered under: the folder's name, or a file's folder's.
std::string SuggestedPackName(const std::string& path);

struct BackgroundPackResult {
    std::string file;   // the pack written; empty when none was
    std::string error;  // why none was
    std::vector<packmaker::SkippedSource> skipped;
};

// Plans and writes the pack of `request` into `packFolder` (ending with "/") under a file name
// made from the pack's name, never over an existing file. The calling thread's events run until
// it is done; `progress` (0 to 100, per picture) is called on the calling thread.
BackgroundPackResult MakePackWhileEventsRun(const packmaker::PackRequest& request,
                                            const std::string& packFolder,
                                            const std::function<void(int)>& progress);

// Up to a few skipped files with their reasons, one a line, and how many more there are.
std::string SkippedText(const std::vector<packmaker::SkippedSource>& skipped);
