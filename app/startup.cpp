// The command-line switches and the creation of the process-wide objects.
#include "startup.h"

#include "agent/options.h"
#include "app/foundation/product.h"
#include "packs/pack_list.h"
#include "platform/system/documentation_folder.h"
#include "platform/system/process_priority.h"
#include "platform/system/random.h"
#include "zipmore/file.h"

#include <cstring>

// Null until InitGlobals. It points into the ProcessObjects returned, so it is valid only while
// those live.
TPackList* PackList = nullptr;

StartupSwitches StartupSwitches::FromArguments(int argc, const char* const* argv) {
    StartupSwitches switches;
    if (argc < 2) {
        return switches;
    }
    // Only the first argument is compared, and exactly, so "/Startup" sets nothing and at most one
    // switch is true.
    switches.startup = std::strcmp(argv[1], "/startup") == 0;
    switches.install = std::strcmp(argv[1], "/install") == 0;
    return switches;
}

ProcessObjects InitGlobals() {
    platform::LowerToIdlePriority();
    zipmore::detect_platform();
    platform::SeedRandomFromClock();
    Product.Fill(platform::DocumentationFolder());
    ProcessObjects objects;
    // Each global is set right after its object is made, while the unique_ptrs in the returned
    // value keep the ownership.
    objects.options = std::make_unique<TOptions>();
    Options = objects.options.get();
    objects.packList = std::make_unique<TPackList>();
    PackList = objects.packList.get();
    return objects;
}
