// libcrypto, opened the first time an AES entry needs it: most archives hold none, and a library
// linked to the program would cost every process that uses zipmore its loading at start.
#pragma once

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/params.h>

#include <memory>

namespace zipmore {

// The functions AE-2 decryption calls, with their declared types.
struct crypto_library {
    decltype(&EVP_aes_128_ecb) aes_128_ecb;
    decltype(&EVP_aes_192_ecb) aes_192_ecb;
    decltype(&EVP_aes_256_ecb) aes_256_ecb;
    decltype(&EVP_CIPHER_CTX_new) cipher_ctx_new;
    decltype(&EVP_CIPHER_CTX_free) cipher_ctx_free;
    decltype(&EVP_CIPHER_CTX_set_padding) cipher_ctx_set_padding;
    decltype(&EVP_EncryptInit_ex) encrypt_init;
    decltype(&EVP_EncryptUpdate) encrypt_update;
    decltype(&EVP_MAC_fetch) mac_fetch;
    decltype(&EVP_MAC_free) mac_free;
    decltype(&EVP_MAC_CTX_new) mac_ctx_new;
    decltype(&EVP_MAC_CTX_free) mac_ctx_free;
    decltype(&EVP_MAC_init) mac_init;
    decltype(&EVP_MAC_update) mac_update;
    decltype(&EVP_MAC_final) mac_final;
    decltype(&PKCS5_PBKDF2_HMAC_SHA1) pbkdf2_hmac_sha1;
    decltype(&OSSL_PARAM_construct_utf8_string) param_utf8_string;
    decltype(&OSSL_PARAM_construct_end) param_end;
    decltype(&CRYPTO_memcmp) memcmp;
};

// The library named `soname` with every function found, or nullptr when it cannot be opened or
// lacks one. An opened library stays open.
std::unique_ptr<const crypto_library> open_crypto_library(const char* soname);

// The libcrypto zipmore was built against, opened once; nullptr when it is missing.
const crypto_library* crypto();

}  // namespace zipmore
