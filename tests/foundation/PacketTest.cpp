/*
 * Checks the byte layout of a packet's frame and its way back through FrameReader, which gathers
 * appended bytes until Next can hand out a whole packet.
 */
#include "foundation/Packet.h"

#include <gtest/gtest.h>

namespace vorak {
namespace {

using namespace std::string_literals;
using enum PacketHeader;

TEST(Packet, AFrameCountsItsHeaderAndTheBodysBytes) {
    // A frame opens with its total length and its header code, two little-endian bytes each. A
    // bare header is 4 long; three Korean characters add nine bytes and make it 0x0d.
    EXPECT_EQ(Packet{HEART_BEAT}.ToFrame(), "\x04\x00\x0f\x27"s);
    EXPECT_EQ((Packet{SYNC_GAME_INFO, "가나다"}.ToFrame()), "\x0d\x00\x01\x00가나다"s);
    EXPECT_EQ((Packet{GAME_END, std::string(32763, 'x')}.ToFrame().size()), 32767u);
    EXPECT_THROW((Packet{GAME_END, std::string(32764, 'x')}.ToFrame()), FrameError);
}

TEST(Packet, AStreamGivesTheSamePacketsHoweverItIsSplit) {
    const std::vector<Packet> sent{{ROOM_JOIN, "token"}, {TURN_END}, {GAME_END, std::string(400, 'x')}};
    std::string stream;
    for (const Packet& packet : sent) stream += packet.ToFrame();

    // One-byte pieces cut through the length field itself, while the largest piece delivers three
    // packets in one Append.
    for (std::size_t piece = 1; piece <= stream.size(); ++piece) {
        FrameReader reader;
        std::vector<Packet> received;
        for (std::size_t at = 0; at < stream.size(); at += piece) {
            reader.Append(stream.substr(at, piece));
            while (auto packet = reader.Next()) received.push_back(*packet);
        }
        ASSERT_EQ(received, sent) << piece;
    }
}

TEST(Packet, AnImpossibleLengthIsAnError) {
    // 0 and 3 are shorter than the four header bytes, and 0x8000 is one above the 32767 limit. Two
    // bytes are enough to refuse them.
    for (const std::string& length : {"\x00\x00"s, "\x03\x00"s, "\x00\x80"s}) {
        FrameReader reader;
        reader.Append(length);
        EXPECT_THROW(reader.Next(), FrameError);
    }
}

}  // namespace
}  // namespace vorak
