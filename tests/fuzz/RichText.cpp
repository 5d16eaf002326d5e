/*
 * Builds a text from pieces of tags mixed with random bytes, lays it out, and checks that once
 * escaped it parses without colour, scale or sprite.
 */
#include "engine/text/RichText.h"

#include "engine/text/TextBlock.h"
#include "fuzz/Fuzzing.h"

namespace vorak {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    std::string text;
    // The size is tested before a turn adds up to 13 listed and 8 random bytes, so the text ends
    // at 320 bytes at most.
    while (input.remaining_bytes() > 0 && text.size() < 300) {
        text += input.PickValueInArray({"", "<color=#", "</color>", "<size=", "</size>",
                                        "<sprite name=", "icon_goods_1", ">", "%>", "<lt>", "한", " "});
        text += input.ConsumeRandomLengthString(8);
    }

    const TextBlock block(text, {}, {300, 120});
    Check(std::isfinite(block.Size().x) && std::isfinite(block.Size().y), "a text has a size");
    for (const RichText::Span& span : RichText::Parse(RichText::Escape(text), 28).spans) {
        Check(!span.color && span.scale == 1 && span.sprite.empty(), "an escaped text holds no tags");
    }
    return 0;
}

}  // namespace vorak
