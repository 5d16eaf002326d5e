// Base64, hashes, AES and secure random numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vorak {

using Bytes = std::vector<std::uint8_t>;

inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

struct CryptoError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Crypto {
public:
    static std::string ToBase64(std::span<const std::uint8_t> bytes);
    // Skips white space. Throws CryptoError for anything else that is not Base64.
    static Bytes FromBase64(std::string_view text);
    static std::string ToHex(std::span<const std::uint8_t> bytes);

    // 64 lower-case hexadecimal digits.
    static std::string Sha256(std::string_view data);

    // AES-128 in CBC mode with PKCS#7 padding; key and vector have 16 bytes. Both throw CryptoError.
    static Bytes EncryptAes(std::span<const std::uint8_t> plain, std::string_view key, std::string_view vector);
    static Bytes DecryptAes(std::span<const std::uint8_t> cipher, std::string_view key, std::string_view vector);

    static Bytes RandomBytes(std::size_t count);
    // Uniform from 0 to bound - 1.
    static int RandomBelow(int bound);
    // A random GUID in the form 8-4-4-4-12, lower case.
    static std::string NewGuid();
};

}  // namespace vorak
