// The product record's values.
#include "app/foundation/product.h"

// Its fields stay empty until Fill has run.
TProduct Product;

namespace {

// These are the URL characters that need no escaping, plus '/' so that path separators stay
// readable.
bool StaysAsIs(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~' || c == '/';
}

}  // namespace

// Encodes byte by byte, so each byte of a multi-byte UTF-8 character becomes its own %XX; a space,
// for example, becomes %20.
std::string FileAddress(const std::string& folder) {
    constexpr const char* kHexDigits = "0123456789ABCDEF";
    std::string address = "file://";
    for (const unsigned char c : folder) {
        if (StaysAsIs(c)) {
            address += static_cast<char>(c);
        } else {
            address += '%';
            address += kHexDigits[c >> 4];
            address += kHexDigits[c & 0x0F];
        }
    }
    return address;
}

void TProduct::Fill(const std::string& pagesFolder) {
    Notice = "\u00A9 2025\u20132026 Quillmar";
    Name = "Tintwall";
    Title = Name + "\u2122";
    Version = "2.00";
    RegistryKey = "\\Software\\Quillmar\\Tintwall";
    OptionsKey = RegistryKey + "\\Options";
    // Tintwall has no web site: its pages ship with it and are opened from the disk.
    Site = FileAddress(pagesFolder.empty() ? TINTWALL_INSTALLED_PAGES : pagesFolder);
    SupportEmail = "tintwall@quillmar.net";
    // "art/" is appended directly, so ArtPage names a subfolder only when the folder ends in '/'.
    ArtPage = Site + "art/";
}
