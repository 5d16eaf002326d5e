// The messages of real-time play and their frames: a signed 16-bit total length, a 16-bit type, both little-endian, and
// a UTF-8 body. docs/protocol.md has the conversation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vorak {

enum class PacketHeader : std::int16_t {
    // From one player to the other, through the relay.
    SYNC_GAME_INFO = 1,
    SYNC_USE_SKILL = 2,
    SYNC_TURN_END = 3,
    SYNC_END_GAME = 4,
    SYNC_TURN_SKIP = 5,

    // The request for a match.
    MATCHING_SERVER_CONNECT_SUCCESS = 1000,
    RELAY_SERVER_INFO = 1001,
    CREATE_ROOM_WAIT = 1004,
    CREATE_ROOM_FAIL = 1005,
    PING_CHECK = 1006,

    // The greeting, and its answer.
    RELAY_SERVER_CONNECT_SUCCESS = 2000,
    ROOM_JOIN = 2001,
    ROOM_JOIN_END = 2002,
    GAME_READY = 2003,
    GAME_START = 2004,
    GAME_END = 2005,
    TURN_END = 2006,
    FORCE_QUIT = 2007,

    // The other player has left, before the battle or during it.
    LOBBY_DISCONNECT = 3000,
    INGAME_DISCONNECT = 3001,

    HEART_BEAT = 9999,
};

struct FrameError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Packet {
    static constexpr std::size_t kHeaderSize = 4;
    static constexpr std::size_t kLongestFrame = 32767;

    // Throws FrameError when the body is too long.
    std::string ToFrame() const;
    bool operator==(const Packet&) const = default;

    PacketHeader type{};
    std::string data;
};

// Cuts a stream of bytes, however it was split on the way, into packets.
class FrameReader {
public:
    explicit FrameReader(std::size_t longestFrame = Packet::kLongestFrame) : longestFrame_(longestFrame) {}

    void Append(std::string_view bytes);
    // Nothing until a frame is whole. Throws FrameError for an impossible length, after which the stream is lost.
    std::optional<Packet> Next();

private:
    std::size_t longestFrame_;
    std::string bytes_;
    std::size_t consumed_ = 0;
};

}  // namespace vorak
