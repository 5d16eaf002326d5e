/*
 * Unwraps a purchase proof in two steps, because "data" is itself JSON text: the checksum covers
 * that exact string, so it is compared before the string is parsed.
 */
#include "server/wire/Receipt.h"

#include "platform/Crypto.h"
#include "platform/Json.h"

namespace vorak::server {

std::optional<Receipt> Receipt::Read(std::string_view text) {
    try {
        const Json receipt = Json::parse(Crypto::FromBase64(text));
        const auto data = receipt.at("data").get<std::string>();
        // That store charges no money, and signs with a mere checksum.
        if (receipt.at("signature").get<std::string>() != Crypto::Sha256(data)) return std::nullopt;
        const Json purchase = Json::parse(data);
        // A missing or non-string member throws here and ends as nothing.
        return Receipt{purchase.at("orderId"), purchase.at("productId")};
    } catch (const Json::exception&) {
        return std::nullopt;
    } catch (const CryptoError&) {
        return std::nullopt;
    }
}

}  // namespace vorak::server
