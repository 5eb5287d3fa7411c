// AE-2 entry decryption with the published primitives from libcrypto.
#include "aes.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/params.h>

#include <algorithm>
#include <cstring>

namespace zipmore {

namespace {

constexpr int iterations = 1000;

const EVP_CIPHER* cipher_for(int strength) {
    switch (strength) {
        case 1:
            return EVP_aes_128_ecb();
        case 2:
            return EVP_aes_192_ecb();
        default:
            return EVP_aes_256_ecb();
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

aes_state::~aes_state() {
    wipe();
    EVP_MAC_CTX_free(hmac);
    EVP_MAC_free(mac);
    EVP_CIPHER_CTX_free(cipher);
}

void aes_state::wipe() {
    OPENSSL_cleanse(keystream.data(), keystream.size());
    OPENSSL_cleanse(counter.data(), counter.size());
    position = keystream.size();
}

bool aes_state::begin(const std::string& password, int entry_strength, const std::uint8_t* salt,
                      const std::uint8_t* verifier) {
    wipe();
    EVP_MAC_CTX_free(hmac);
    hmac = nullptr;
    strength = entry_strength;
    password_length = password.size();
    if (password.size() > max_password) {
        return false;
    }
    // Fetched on first use: most archives hold no AES entry, and the look-up is not cheap.
    if (!cipher) {
        cipher = EVP_CIPHER_CTX_new();
    }
    if (!mac) {
        mac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
    }
    if (!cipher || !mac) {
        return false;
    }
    const std::size_t key_length = 8 * static_cast<std::size_t>(strength) + 8;
    std::array<std::uint8_t, 66> derived{};
    bool ready = PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt,
                                        static_cast<int>(salt_length(strength)), iterations,
                                        static_cast<int>(2 * key_length + 2), derived.data()) == 1;
    // Even a wrong password gets its keys, so the one chunk read before the entry stops is
    // decrypted as the reader would decrypt it.
    if (ready) {
        ready = start_keys(derived.data(), key_length);
    }
    const bool matches = std::memcmp(derived.data() + 2 * key_length, verifier, 2) == 0;
    OPENSSL_cleanse(derived.data(), derived.size());
    return ready && matches;
}

bool aes_state::start_keys(const std::uint8_t* derived, std::size_t key_length) {
    hmac = EVP_MAC_CTX_new(mac);
    char digest[] = "SHA1";
    const OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
                                 OSSL_PARAM_construct_end()};
    return hmac && EVP_MAC_init(hmac, derived + key_length, key_length, params) == 1 &&
           EVP_EncryptInit_ex(cipher, cipher_for(strength), nullptr, derived, nullptr) == 1 &&
           EVP_CIPHER_CTX_set_padding(cipher, 0) == 1;
}

void aes_state::refill() {
    for (std::size_t b = 0; b < batch_blocks; ++b) {
        increment(counter);
        std::memcpy(keystream.data() + b * block, counter.data(), block);
    }
    int produced = 0;
    EVP_EncryptUpdate(cipher, keystream.data(), &produced, keystream.data(),
                      static_cast<int>(keystream.size()));
    position = 0;
}

void aes_state::decrypt(std::uint8_t* bytes, std::size_t count) {
    if (!hmac) {
        return;
    }
    EVP_MAC_update(hmac, bytes, count);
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
    if (!hmac || EVP_MAC_final(hmac, code.data(), &length, code.size()) != 1 ||
        length < code_length) {
        return false;
    }
    return CRYPTO_memcmp(code.data(), stored, code_length) == 0;
}

}  // namespace zipmore
