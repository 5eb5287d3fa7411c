// The program's fixed identity: name, title, version, notice, addresses, settings location.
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

    // Assigns the values, each derived one from those assigned before it. The site is the
    // program's own pages in `pagesFolder` (an absolute folder path ending with "/") as a file
    // address; without a folder, those of the installed program.
    void Fill(const std::string& pagesFolder = std::string());
};

// The one product record; its texts are empty until start-up fills it.
extern TProduct Product;

// `folder`, an absolute path, as a "file://" address; every byte but letters, digits, "-._~" and
// "/" is written as "%" and two hexadecimal digits.
std::string FileAddress(const std::string& folder);
