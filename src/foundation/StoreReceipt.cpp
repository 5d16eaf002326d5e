#include "foundation/StoreReceipt.h"

#include "foundation/SubUtil.h"
#include "platform/Json.h"

namespace vorak {
namespace {

std::string Sign(const std::string& data) {
    return SubUtil::EncryptToBase64(Crypto::Sha256(data));
}

}  // namespace

std::string StoreReceipt::Data() const {
    return Json{{"orderId", orderId}, {"productId", productId}}.dump();
}

std::string StoreReceipt::Signature() const {
    return Sign(Data());
}

std::string StoreReceipt::ToRequestForm() const {
    return Crypto::ToBase64(AsBytes(Json{{"data", Data()}, {"signature", Signature()}}.dump()));
}

std::optional<StoreReceipt> StoreReceipt::FromRequestForm(std::string_view text) {
    try {
        const Json receipt = Json::parse(Crypto::FromBase64(text));
        const auto data = receipt.at("data").get<std::string>();
        if (receipt.at("signature").get<std::string>() != Sign(data)) return std::nullopt;
        const Json purchase = Json::parse(data);
        return StoreReceipt{purchase.at("orderId"), purchase.at("productId")};
    } catch (const Json::exception&) {
        return std::nullopt;
    } catch (const CryptoError&) {
        return std::nullopt;
    }
}

}  // namespace vorak
