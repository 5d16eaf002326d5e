// The file in the data folder where the desktop stand-ins note what a phone would have sent or shown.
#pragma once

#include <filesystem>
#include <string_view>

namespace vorak {

class ServiceLog {
public:
    static void Write(std::string_view line);
    static std::filesystem::path File();
};

}  // namespace vorak
