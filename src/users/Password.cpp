#include "users/Password.h"

#include <sodium.h>

#include <array>

#include "base/Bytes.h"
#include "base/FatalStop.h"

namespace sonavo {
namespace {

constexpr std::size_t saltBytes = crypto_pwhash_argon2id_SALTBYTES;
constexpr std::size_t hashBytes = 24;
// The costs are not stored, so they are part of the file format.
constexpr int passes = 2;
constexpr std::size_t memoryBytes = 64 << 20;

constexpr int stopCannotHash = 3269;

void StartSodium() {
    if (sodium_init() < 0) FatalStop(0, stopCannotHash);
}

std::string SaltAndHash(std::string_view password, ByteSpan salt) {
    std::array<uint8_t, hashBytes> hash;
    if (crypto_pwhash(hash.data(), hash.size(), std::string(password).c_str(), password.size(), salt.data(), passes,
                      memoryBytes, crypto_pwhash_ALG_ARGON2ID13) != 0) {
        FatalStop(1, stopCannotHash);
    }
    return std::string(AsText(salt)).append(AsText(hash));
}

}  // namespace

std::string HashPassword(std::string_view password) {
    StartSodium();
    std::array<uint8_t, saltBytes> salt;
    randombytes_buf(salt.data(), salt.size());
    return SaltAndHash(password, salt);
}

bool PasswordMatches(std::string_view password, std::string_view stored) {
    if (stored.size() != saltBytes + hashBytes) return false;
    StartSodium();
    const std::string offered = SaltAndHash(password, AsBytes(stored).first(saltBytes));
    return sodium_memcmp(offered.data(), stored.data(), stored.size()) == 0;
}

}  // namespace sonavo
