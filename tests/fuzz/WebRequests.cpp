// Whatever bytes reach the web port, framed as the server frames them, then routed: refused or routed, never a crash,
// and a form field read back as it was written.
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/http/read.hpp>

#include "foundation/Strings.h"
#include "fuzz/Fuzzing.h"
#include "fuzz/LocalApi.h"
#include "server/web/FormFields.h"
#include "server/web/WebFraming.h"
#include "server/web/WebRoutes.h"

namespace vorak {
namespace {

using namespace server;

std::string Encoded(std::string_view text) {
    std::string encoded;
    for (const char letter : text) encoded += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    return encoded;
}

// The form without its own fields named "p", which would be found first however badly their values are encoded.
std::string WithoutFieldP(std::string_view form) {
    std::string kept;
    for (const std::string_view field : Strings::SplitViews(form, '&')) {
        const std::string_view name = field.substr(0, field.find('='));
        // The two ways of writing that name.
        if (name == "p" || name == "%70") continue;
        kept += field;
        kept += '&';
    }
    return kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static LocalApi server;
    static WebRoutes routes(server.world);
    FuzzedDataProvider input(data, size);

    const std::string field = input.ConsumeRandomLengthString(64);
    const std::string form = input.ConsumeRandomLengthString(64);
    Check(FormField(WithoutFieldP(form) + "p=" + Encoded(field), "p").has_value(), "a well-encoded field is found");
    Check(FormField("p=" + Encoded(field) + "&" + form, "p") == field, "a field reads back as it was written");

    std::string bytes = input.ConsumeRemainingBytesAsString();
    while (!bytes.empty()) {
        // As the server does, past the few empty lines that may come before a request.
        for (int lines = 0; lines < kMostEmptyLinesBeforeARequest && EmptyLineAt(bytes).value_or(0) > 0; ++lines) {
            bytes.erase(0, *EmptyLineAt(bytes));
        }
        WebRequestParser parser;
        LimitWebRequest(parser);
        boost::beast::error_code error;
        const std::size_t used = parser.put(boost::asio::buffer(bytes), error);
        if (error || !parser.is_header_done()) return 0;
        if (!WhyRefused(parser) && parser.is_done())
            routes.Route(parser.get(), boost::asio::ip::address_v4::loopback());
        if (used == 0) return 0;
        bytes.erase(0, used);
    }
    return 0;
}

}  // namespace vorak
