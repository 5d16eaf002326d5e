// The proof of a purchase in the desktop store, which signs it, as the server checks it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorak {

struct StoreReceipt {
    std::string orderId;
    std::string productId;  // the product's inAppName

    // The "json" and "signature" members of the store's payload.
    std::string Data() const;
    std::string Signature() const;

    // As a purchase request carries it: Base64 of an object with "data" and "signature".
    std::string ToRequestForm() const;
    // Nothing when the text is malformed or wrongly signed.
    static std::optional<StoreReceipt> FromRequestForm(std::string_view text);
};

}  // namespace vorak
