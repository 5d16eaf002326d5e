/*
 * Checks Base64 both ways, a SHA-256 digest and the form of a new GUID.
 */
#include "platform/Crypto.h"

namespace vorak {
namespace {

TEST(Crypto, Base64KeepsExactLengthsAndRefusesOtherText) {
    const std::pair<std::string, std::string> cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Crypto::ToBase64(AsBytes(plain)), encoded);
        EXPECT_EQ(Crypto::FromBase64(" " + encoded + "\r\n"), Bytes(plain.begin(), plain.end()));
    }
    // "Zg==Zg==", "Zm9v----", "<html>!!" and "한글xx" (8 bytes in UTF-8) have lengths divisible by
    // four, so a length check alone would let them through.
    for (const char* text : {"Zg=", "Z===", "Zg==Zg==", "Zm9v----", "<html>!!", "한글xx"}) {
        EXPECT_THROW(Crypto::FromBase64(text), CryptoError) << text;
    }
}

TEST(Crypto, HashesAndGuidsHaveTheirStandardForms) {
    EXPECT_EQ(Crypto::Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The fixed 4 marks a random (version 4) GUID, and [89ab] its variant bits.
    EXPECT_THAT(Crypto::NewGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

}  // namespace
}  // namespace vorak
