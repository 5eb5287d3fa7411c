// Start-up: the switches of the command line and the process-wide objects in their order.
#pragma once

#include <memory>
#include <string>

class TOptions;
class TPackList;

// What the first command-line argument asks for; only the first counts, compared exactly.
struct StartupSwitches {
    bool startup = false;  // "/startup": start hidden in the notification area
    bool install = false;  // "/install": compose on every activation of the main window

    static StartupSwitches FromArguments(int argc, const char* const* argv);
};

// The process-wide objects the main window owns, created by InitGlobals.
struct ProcessObjects {
    std::unique_ptr<TOptions> options;
    std::unique_ptr<TPackList> packList;
};

// In order: idle priority, the platform probe, the random generator, Product, Options (loaded
// and saved back) and an empty PackList; sets the globals Options and PackList. Errors of the
// settings store pass to the caller.
ProcessObjects InitGlobals();

// The one pack library, while the main window lives.
extern TPackList* PackList;
