/*
 * Tries a path as the archive, then as a picture, then as an API path; what fits none of them gets
 * a 404. Files come from a map that fills as they are asked for and has no lock, so Route must
 * stay on one thread. For the API, Route only builds an ApiRequest, and Call, which never touches
 * that map, turns it into an answer later.
 */
#include "server/web/WebRoutes.h"

#include <algorithm>
#include <cctype>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "server/web/FormFields.h"

namespace vorak::server {
namespace {

namespace http = boost::beast::http;

// Counted without the leading slash, hence the + 1 in IsApiPath: 81 characters in all still pass.
constexpr std::size_t kLongestApiPath = 80;

// The cast matters, since isalnum is undefined for a negative char.
bool IsWord(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) != 0 || letter == '_';
}

bool IsWord(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char letter) { return IsWord(letter); });
}

// "/FOLDER/csv_N.zip" or "/csv_N.zip", for the version that this server serves.
bool IsArchive(std::string_view path, std::string_view archive) {
    if (!path.ends_with(archive)) return false;
    // With "/csv_7.zip" as the archive, "/abc/csv_7.zip" leaves "/abc" and passes, while
    // "/a/b/csv_7.zip" leaves "/a/b", whose second slash IsWord refuses.
    const std::string_view folder = path.substr(0, path.size() - archive.size());
    return folder.empty() || (folder.starts_with('/') && IsWord(folder.substr(1)));
}

// "/Image/NAME.png"; gives NAME.png.
std::optional<std::string_view> Picture(std::string_view path) {
    constexpr std::string_view kFolder = "/Image/";
    constexpr std::string_view kType = ".png";
    if (!path.starts_with(kFolder) || !path.ends_with(kType)) return std::nullopt;
    const std::string_view name = path.substr(kFolder.size());
    // A word holds no dot or slash, so the name cannot lead out of the folder that Route joins it
    // to. "/Image/.png" leaves an empty word and is refused.
    if (!IsWord(name.substr(0, name.size() - kType.size()))) return std::nullopt;
    return name;
}

bool IsApiPath(std::string_view path) {
    return path.size() > 1 && path.size() <= kLongestApiPath + 1 && path.starts_with('/') &&
           std::ranges::all_of(path.substr(1), [](char letter) { return IsWord(letter) || letter == '/'; });
}

WebAnswer NotFound() {
    return {.status = http::status::not_found};
}

}  // namespace

WebRoutes::WebRoutes(World& world, const NewAccountLimits& newAccounts)
    : api_(world, newAccounts), archive_(fmt::format("/csv_{}.zip", world.GetCatalogue().tableVersion)) {}

std::variant<WebAnswer, ApiRequest> WebRoutes::Route(const WebRequest& request, const boost::asio::ip::address& from) {
    const std::string_view target = request.target();
    const std::string_view path = target.substr(0, target.find('?'));
    const bool get = request.method() == http::verb::get;
    if (get && IsArchive(path, archive_)) {
        const auto archive = File(Paths::Baked() / "tables" / "csv.zip");
        return archive ? WebAnswer{.contentType = "application/zip", .body = archive} : NotFound();
    }
    if (const auto name = Picture(path); get && name) {
        const auto picture = File(Paths::Baked() / "2_Texture" / "Server" / *name);
        return picture ? WebAnswer{.contentType = "image/png", .body = picture} : NotFound();
    }
    // A POST to the archive or a picture ends here too, since the dot in its name is no letter of
    // an API path.
    if (!IsApiPath(path)) return NotFound();
    // A header that was not sent gives an empty string.
    const auto header = [&request](std::string_view name) { return std::string(request[name]); };
    return ApiRequest{
        .path = std::string(path.substr(1)),
        // A POST without the field is a broken request, not one without parameters.
        .body = get ? std::nullopt : std::optional(FormField(request.body(), "p").value_or("")),
        .session = header("Authorization"),
        .transaction = header("Transaction"),
        .address = from,
    };
}

WebAnswer WebRoutes::Call(const ApiRequest& request) {
    auto answer = api_.Answer(request);
    if (!answer) return NotFound();
    return {.contentType = "text/plain", .body = std::make_shared<const std::string>(std::move(*answer))};
}

std::shared_ptr<const std::string> WebRoutes::File(const std::filesystem::path& path) {
    const auto known = files_.find(path);
    if (known != files_.end()) return known->second;
    // A failed read is tried again at the next request, but a file once read stays as it was, even
    // if it changes on disk.
    auto contents = Files::Read(path);
    if (!contents) return nullptr;
    return files_[path] = std::make_shared<const std::string>(std::move(*contents));
}

}  // namespace vorak::server
