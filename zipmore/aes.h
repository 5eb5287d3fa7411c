// WinZip AES (AE-2) decryption of one entry: key derivation, counter-mode keystream made in
// batches, and HMAC-SHA1 authentication of the encrypted bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include <openssl/evp.h>

namespace zipmore {

struct crypto_library;

struct aes_state {
    static constexpr std::size_t block = 16;
    static constexpr std::size_t batch_blocks = 256;
    static constexpr std::size_t code_length = 10;
    static constexpr std::size_t max_password = 128;

    aes_state();
    ~aes_state();
    aes_state(const aes_state&) = delete;
    aes_state& operator=(const aes_state&) = delete;

    // Salt bytes for a strength of 1, 2 or 3.
    static std::size_t salt_length(int strength) { return 4 * strength + 4; }

    enum class start { ready, refused, no_library };

    // Derives the keys from password and salt; refused when the password is refused or the
    // derived verifier differs from the stored one, no_library when libcrypto is missing.
    start begin(const std::string& password, int strength, const std::uint8_t* salt,
                const std::uint8_t* verifier);
    // Authenticates, then decrypts in place.
    void decrypt(std::uint8_t* bytes, std::size_t count);
    // Compares the stored authentication code with the computed one.
    bool authentic(const std::uint8_t* stored);

    std::array<std::uint8_t, block> counter{};
    std::array<std::uint8_t, block * batch_blocks> keystream{};
    std::size_t position = keystream.size();
    std::size_t password_length = 0;
    int strength = 0;
    EVP_CIPHER_CTX* cipher = nullptr;
    EVP_MAC* mac = nullptr;
    EVP_MAC_CTX* hmac = nullptr;

  private:
    bool start_keys(const crypto_library& library, const std::uint8_t* derived,
                    std::size_t key_length);
    void refill();
    void wipe();
};

}  // namespace zipmore
