/*
 * Opens the libcrypto shared object with dlopen, looks up every function the AES code calls into
 * one crypto_library table, and returns the table only when all of them are found; otherwise it
 * closes the handle and returns nullptr. crypto() does this once, in a function-local static whose
 * name comes from the OpenSSL version in the headers, so every later call returns the same table
 * or the same nullptr. The handle of a complete table is never closed, which keeps its function
 * pointers valid for the life of the process.
 */
#include "crypto_library.h"

#include <dlfcn.h>
#include <openssl/opensslv.h>

namespace zipmore {

namespace {

// The two steps let an argument such as OPENSSL_SHLIB_VERSION expand to its value before # turns
// it into text.
#define ZIPMORE_TEXT(value) #value
#define ZIPMORE_SONAME(version) "libcrypto.so." ZIPMORE_TEXT(version)

template <typename Function>
bool find(void* handle, const char* name, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(handle, name));
    return function != nullptr;
}

}  // namespace

std::unique_ptr<const crypto_library> open_crypto_library(const char* soname) {
    // RTLD_NOW resolves all symbols now, so a broken library fails here rather than at a first
    // call; RTLD_LOCAL keeps its symbols away from other libraries.
    void* handle = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        return nullptr;
    }
    auto library = std::make_unique<crypto_library>();
    crypto_library& l = *library;
    // && stops at the first missing name and leaves later pointers unset, but such a table is then
    // discarded.
    const bool complete =
        find(handle, "EVP_aes_128_ecb", l.aes_128_ecb) &&
        find(handle, "EVP_aes_192_ecb", l.aes_192_ecb) &&
        find(handle, "EVP_aes_256_ecb", l.aes_256_ecb) &&
        find(handle, "EVP_CIPHER_CTX_new", l.cipher_ctx_new) &&
        find(handle, "EVP_CIPHER_CTX_free", l.cipher_ctx_free) &&
        find(handle, "EVP_CIPHER_CTX_set_padding", l.cipher_ctx_set_padding) &&
        find(handle, "EVP_EncryptInit_ex", l.encrypt_init) &&
        find(handle, "EVP_EncryptUpdate", l.encrypt_update) &&
        find(handle, "EVP_MAC_fetch", l.mac_fetch) && find(handle, "EVP_MAC_free", l.mac_free) &&
        find(handle, "EVP_MAC_CTX_new", l.mac_ctx_new) &&
        find(handle, "EVP_MAC_CTX_free", l.mac_ctx_free) &&
        find(handle, "EVP_MAC_init", l.mac_init) && find(handle, "EVP_MAC_update", l.mac_update) &&
        find(handle, "EVP_MAC_final", l.mac_final) &&
        find(handle, "PKCS5_PBKDF2_HMAC_SHA1", l.pbkdf2_hmac_sha1) &&
        find(handle, "OSSL_PARAM_construct_utf8_string", l.param_utf8_string) &&
        find(handle, "OSSL_PARAM_construct_end", l.param_end) &&
        find(handle, "CRYPTO_memcmp", l.memcmp);
    if (!complete) {
        ::dlclose(handle);
        return nullptr;
    }
    return library;
}

const crypto_library* crypto() {
    // A function-local static is initialised once even with concurrent callers, so the library is
    // opened at most once.
    static const std::unique_ptr<const crypto_library> library =
        open_crypto_library(ZIPMORE_SONAME(OPENSSL_SHLIB_VERSION));
    return library.get();
}

}  // namespace zipmore
