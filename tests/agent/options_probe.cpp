// Prints the bytes of one binary settings value as hex: options_probe KEY VALUE.
#include "platform/system/registry_key.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        return 2;
    }
    platform::RegistryKey key;
    unsigned char bytes[64];
    if (!key.openKeyReadOnly(argv[1])) {
        return 1;
    }
    const size_t size = key.readBinaryData(argv[2], bytes, sizeof bytes);
    for (size_t i = 0; i < size; ++i) {
        std::printf("%02x", bytes[i]);
    }
    std::printf("\n");
    return 0;
}
