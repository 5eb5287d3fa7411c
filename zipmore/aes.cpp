// AE-2 entry decryption with the published primitives from libcrypto.
#include "aes.h"

#include "crypto_library.h"

#include <openssl/core_names.h>
#include <string.h>

#include <algorithm>
#include <cstring>

namespace zipmore {

namespace {

constexpr int iterations = 1000;

const EVP_CIPHER* cipher_for(const crypto_library& library, int strength) {
    switch (strength) {
        case 1:
            return library.aes_128_ecb();
        case 2:
            return library.aes_192_ecb();
        default:
            return library.aes_256_ecb();
    }
}

// The counter is little-endian over its first eight bytes; a carry out of them is dropped.
void increment(std::array<std::uint8_t, aes_state::block>& counter) {
    for (std::size_t i = 0; i < 8; ++i) {
        if (++counter[i] != 0) {
            return;
        }
    }
}

}  // namespace

aes_state::aes_state() = default;

// Whatever was made came from the library, which is then open: a state that made nothing does
// not open it.
aes_state::~aes_state() {
    wipe();
    if (hmac || mac || cipher) {
        const crypto_library* library = crypto();
        library->mac_ctx_free(hmac);
        library->mac_free(mac);
        library->cipher_ctx_free(cipher);
    }
}

void aes_state::wipe() {
    ::explicit_bzero(keystream.data(), keystream.size());
    ::explicit_bzero(counter.data(), counter.size());
    position = keystream.size();
}

aes_state::start aes_state::begin(const std::string& password, int entry_strength,
                                  const std::uint8_t* salt, const std::uint8_t* verifier) {
    wipe();
    const crypto_library* library = crypto();
    if (library == nullptr) {
        return start::no_library;
    }
    library->mac_ctx_free(hmac);
    hmac = nullptr;
    strength = entry_strength;
    password_length = password.size();
    if (password.size() > max_password) {
        return start::refused;
    }
    // Fetched on first use: most archives hold no AES entry, and the look-up is not cheap.
    if (!cipher) {
        cipher = library->cipher_ctx_new();
    }
    if (!mac) {
        mac = library->mac_fetch(nullptr, "HMAC", nullptr);
    }
    if (!cipher || !mac) {
        return start::refused;
    }
    const std::size_t key_length = 8 * static_cast<std::size_t>(strength) + 8;
    std::array<std::uint8_t, 66> derived{};
    bool ready =
        library->pbkdf2_hmac_sha1(password.data(), static_cast<int>(password.size()), salt,
                                  static_cast<int>(salt_length(strength)), iterations,
                                  static_cast<int>(2 * key_length + 2), derived.data()) == 1;
    // Even a wrong password gets its keys, so the one chunk read before the entry stops is
    // decrypted as the reader would decrypt it.
    if (ready) {
        ready = start_keys(*library, derived.data(), key_length);
    }
    const bool matches = std::memcmp(derived.data() + 2 * key_length, verifier, 2) == 0;
    ::explicit_bzero(derived.data(), derived.size());
    return ready && matches ? start::ready : start::refused;
}

bool aes_state::start_keys(const crypto_library& library, const std::uint8_t* derived,
                           std::size_t key_length) {
    hmac = library.mac_ctx_new(mac);
    char digest[] = "SHA1";
    const OSSL_PARAM params[] = {library.param_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
                                 library.param_end()};
    const EVP_CIPHER* kind = cipher_for(library, strength);
    return hmac && library.mac_init(hmac, derived + key_length, key_length, params) == 1 &&
           library.encrypt_init(cipher, kind, nullptr, derived, nullptr) == 1 &&
           library.cipher_ctx_set_padding(cipher, 0) == 1;
}

void aes_state::refill() {
    for (std::size_t b = 0; b < batch_blocks; ++b) {
        increment(counter);
        std::memcpy(keystream.data() + b * block, counter.data(), block);
    }
    int produced = 0;
    crypto()->encrypt_update(cipher, keystream.data(), &produced, keystream.data(),
                             static_cast<int>(keystream.size()));
    position = 0;
}

void aes_state::decrypt(std::uint8_t* bytes, std::size_t count) {
    if (!hmac) {
        return;
    }
    crypto()->mac_update(hmac, bytes, count);
    for (std::size_t i = 0; i < count;) {
        if (position == keystream.size()) {
            refill();
        }
        const std::size_t n = std::min(count - i, keystream.size() - position);
        for (std::size_t k = 0; k < n; ++k) {
            bytes[i + k] ^= keystream[position + k];
        }
        i += n;
        position += n;
    }
}

bool aes_state::authentic(const std::uint8_t* stored) {
    std::array<std::uint8_t, EVP_MAX_MD_SIZE> code{};
    std::size_t length = 0;
    if (!hmac || crypto()->mac_final(hmac, code.data(), &length, code.size()) != 1 ||
        length < code_length) {
        return false;
    }
    return crypto()->memcmp(code.data(), stored, code_length) == 0;
}

}  // namespace zipmore
