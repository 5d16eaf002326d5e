// The switches of the sound options, which the options popup and the battle's pause popup both show: a button that is
// red and reads "ON" while its option is on, and is grey and reads "OFF" otherwise.
#pragma once

namespace vorak {

class Image;
class Text;

// Red when on or chosen, grey otherwise.
const char* OnOffSprite(bool isOn);
void ShowOnOff(bool isOn, Text& label, Image& image);
// A tap on a switch: the touch sound, the option flipped and kept, and the sound following it. The caller shows the
// switch again.
void FlipOption(bool& option);

}  // namespace vorak
