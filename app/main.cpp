// Tintwall's entry point. The main window is not built yet: the program prepares its settings
// and says where it keeps its files.
#include "folders.h"
#include "options.h"
#include "product.h"
#include "random.h"
#include "registry_error.h"
#include "settings_store.h"

#include <cstdio>
#include <memory>

int main() {
    platform::SeedRandomFromClock();
    Product.Fill();
    try {
        auto options = std::make_unique<TOptions>();
        Options = options.get();
        const std::string notice = platform::ProcessSettings().takeRecoveryNotice();
        if (!notice.empty()) {
            std::fprintf(stderr, "%s\n", notice.c_str());
        }
        std::printf("%s %s: the main window is not built yet.\n", Product.Title.c_str(),
                    Product.Version.c_str());
        std::printf("Settings: %s\nData folder: %s\nPack folder: %s\n",
                    platform::ProcessSettings().filePath().c_str(), DataFolder().c_str(),
                    ProgramFolder().c_str());
        Options = nullptr;
    } catch (const platform::RegistryError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
