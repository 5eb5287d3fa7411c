// The product record's values.
#include "app/foundation/product.h"

TProduct Product;

void TProduct::Fill() {
    Notice = "\u00A9 2025\u20132026 Quillmar";
    Name = "Tintwall";
    Title = Name + "\u2122";
    Version = "2.00";
    RegistryKey = "\\Software\\Quillmar\\Tintwall";
    OptionsKey = RegistryKey + "\\Options";
    Site = "https://www.quillmar.net/tintwall/";
    SupportEmail = "tintwall@quillmar.net";
    ArtPage = Site + "art/";
}
