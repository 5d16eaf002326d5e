#include "foundation/Packet.h"

#include <utility>

#include <fmt/format.h>

namespace vorak {
namespace {

constexpr std::size_t kFieldSize = 2;

void AppendField(std::string& frame, std::uint16_t value) {
    frame.push_back(static_cast<char>(value & 0xff));
    frame.push_back(static_cast<char>(value >> 8));
}

std::uint16_t ReadField(std::string_view bytes) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[0]) | static_cast<std::uint8_t>(bytes[1]) << 8);
}

}  // namespace

std::string Packet::ToFrame() const {
    const std::size_t length = kHeaderSize + data.size();
    if (length > kLongestFrame) throw FrameError(fmt::format("a frame of {} bytes is too long", length));
    std::string frame;
    AppendField(frame, static_cast<std::uint16_t>(length));
    AppendField(frame, static_cast<std::uint16_t>(type));
    return frame + data;
}

void FrameReader::Append(std::string_view bytes) {
    bytes_.erase(0, std::exchange(consumed_, 0));
    bytes_ += bytes;
}

std::optional<Packet> FrameReader::Next() {
    const std::string_view rest = std::string_view(bytes_).substr(consumed_);
    if (rest.size() < kFieldSize) return std::nullopt;

    // A negative length reads as one beyond the longest.
    const std::size_t length = ReadField(rest);
    if (length < Packet::kHeaderSize || length > longestFrame_) {
        throw FrameError(fmt::format("a frame cannot have {} bytes", length));
    }
    if (rest.size() < length) return std::nullopt;

    consumed_ += length;
    return Packet{static_cast<PacketHeader>(ReadField(rest.substr(kFieldSize))),
                  std::string(rest.substr(Packet::kHeaderSize, length - Packet::kHeaderSize))};
}

}  // namespace vorak
