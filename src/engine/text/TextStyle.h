// What decides where a label's letters go.
#pragma once

namespace vorak {

struct TextStyle {
    enum class Weight { Regular, Bold, Black };
    enum class Align { Left, Center, Right };
    // It chooses among the regional forms of Chinese characters and the rules for breaking lines.
    enum class Language { Western, Korean, Japanese, ChineseSimplified, ChineseTraditional };

    float fontSize = 28;
    // Without one, it shrinks to 60% of the font size.
    float minFontSize = 0;
    Weight weight = Weight::Bold;
    Align align = Align::Center;
    Language language = Language::Western;
    bool wrap = false;
    float outline = 0;
    float lineSpacing = 1;
};

}  // namespace vorak
