// The player's three on/off options, kept in the device's saved preferences.
#pragma once

namespace vorak {

struct OptionData {
    bool isBGM = true;
    bool isEFX = true;
    bool isAlarm = true;
};

class OptionManager {
public:
    static void LoadOptionData();
    static void SaveOptionData();

    static inline OptionData optionData;
};

}  // namespace vorak
