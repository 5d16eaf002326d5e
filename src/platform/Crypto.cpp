/*
 * Wraps OpenSSL so that callers deal in byte vectors, strings and exceptions. Both AES directions
 * share one routine, and Sha256 and NewGuid print their bytes through ToHex. RandomBytes draws
 * from OpenSSL, while RandomBelow draws from the standard library's random device.
 */
#include "platform/Crypto.h"

#include <array>
#include <memory>
#include <random>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace vorak {
namespace {

constexpr std::size_t kAesBlock = 16;

Bytes RunAes(std::span<const std::uint8_t> input, std::string_view key, std::string_view vector, bool encrypt) {
    if (key.size() != kAesBlock || vector.size() != kAesBlock) {
        throw CryptoError("The cipher's key and vector must have 16 bytes each");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so 16 bytes of text become 32; the spare block makes room for
    // that.
    Bytes output(input.size() + kAesBlock);
    int size = 0;
    int tail = 0;
    if (!context ||
        !EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, AsBytes(key).data(), AsBytes(vector).data(),
                           encrypt) ||
        !EVP_CipherUpdate(context.get(), output.data(), &size, input.data(), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), output.data() + size, &tail)) {
        throw CryptoError(encrypt ? "The text could not be encrypted" : "The data is damaged or has another key");
    }
    // Update and Final each report what they wrote; the rest of the buffer is cut off.
    output.resize(size + tail);
    return output;
}

}  // namespace

std::string Crypto::ToBase64(std::span<const std::uint8_t> bytes) {
    // Every 3 bytes, or part of them, give 4 characters, and EVP_EncodeBlock ends them with a
    // null: 4 bytes need 8 + 1. The resize drops the null.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(
        EVP_EncodeBlock(reinterpret_cast<std::uint8_t*>(text.data()), bytes.data(), static_cast<int>(bytes.size())));
    return text;
}

Bytes Crypto::FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; });
    if (digits.empty()) return {};

    // OpenSSL takes "=" anywhere for a zero, and overlooks a closing "-".
    const std::size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
    // An = may stand only in the closing padding: QQ== passes with its first one at 2, Q=Q= fails
    // because 1 is below 3. Without any, find gives npos, which passes.
    const bool wellFormed = digits.size() % 4 == 0 && digits.find('=') >= digits.size() - padding;
    Bytes bytes(digits.size() / 4 * 3);
    if (!wellFormed ||
        EVP_DecodeBlock(bytes.data(), AsBytes(digits).data(), static_cast<int>(digits.size())) != std::ssize(bytes)) {
        throw CryptoError("The text is not Base64");
    }
    // The decoder counts padding as zero bytes, so QQ== yields 3 bytes, of which 1 is kept.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string Crypto::ToHex(std::span<const std::uint8_t> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string Crypto::Sha256(std::string_view data) {
    std::array<std::uint8_t, SHA256_DIGEST_LENGTH> digest;
    SHA256(AsBytes(data).data(), data.size(), digest.data());
    return ToHex(digest);
}

Bytes Crypto::EncryptAes(std::span<const std::uint8_t> plain, std::string_view key, std::string_view vector) {
    return RunAes(plain, key, vector, true);
}

Bytes Crypto::DecryptAes(std::span<const std::uint8_t> cipher, std::string_view key, std::string_view vector) {
    return RunAes(cipher, key, vector, false);
}

Bytes Crypto::RandomBytes(std::size_t count) {
    Bytes bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) throw CryptoError("The system has no randomness");
    return bytes;
}

int Crypto::RandomBelow(int bound) {
    // The distribution includes both its bounds and needs them in order, so a bound of 1 gives 0
    // and anything lower is refused.
    if (bound <= 0) throw std::out_of_range("There is nothing to draw from");
    std::random_device source;
    return std::uniform_int_distribution(0, bound - 1)(source);
}

std::string Crypto::NewGuid() {
    Bytes bytes = RandomBytes(16);
    bytes[6] = (bytes[6] & 0x0F) | 0x40;  // version 4
    bytes[8] = (bytes[8] & 0x3F) | 0x80;  // the standard variant
    std::string guid = ToHex(bytes);
    // From back to front, so that a dash does not shift the places still to come.
    for (const std::size_t at : {20, 16, 12, 8}) guid.insert(at, "-");
    return guid;
}

}  // namespace vorak
