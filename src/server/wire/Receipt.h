// The desktop store's proof of a purchase, as a purchase request carries it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorak::server {

struct Receipt {
    // Reads Base64 of an object with "data" and "signature". Nothing when it is malformed or the two do not match.
    static std::optional<Receipt> Read(std::string_view text);

    std::string orderId;
    std::string productId;  // the product's inAppName
};

}  // namespace vorak::server
