// The program's fixed identity: name, title, version, notice, web addresses, settings location.
#pragma once

#include <string>

class TProduct {
  public:
    std::string Notice;
    std::string Site;
    std::string SupportEmail;
    std::string ArtPage;
    std::string Name;
    std::string Title;
    std::string Version;
    std::string RegistryKey;
    std::string OptionsKey;

    // Assigns the values, each derived one from those assigned before it.
    void Fill();
};

// The one product record; its texts are empty until start-up fills it.
extern TProduct Product;
