/*
 * Shows the picture of levels 1 to 6, or at the game-clear level reports the clear and the final
 * score and then stops the game; showrating shows an entry's rating comment in a box.
 */
#include "Game.h"

#include "DecimalText.h"
#include "Rating.h"
#include "Texts.h"

namespace zupel {

void Game::showlevel(std::int32_t lv)
{
    if (lv >= kFirstLevel && lv <= kLevelCount) {
        window_.showPicture(lv - kFirstLevel);
        return;
    }
    if (lv != kGameClearLevel) return;

    window_.showPicture(kGameClearPicture);
    // Both tops are saved first, so the lines go back where they were once the two boxes close.
    const float label1Top = window_.lineTop(TextLine::Label1);
    const float label2Top = window_.lineTop(TextLine::Label2);
    window_.setLineTop(TextLine::Label1, kHiddenLineTop);
    window_.setLineTop(TextLine::Label2, kHiddenLineTop);
    msgbox(std::u16string(texts::kGameClear), s_.msgtitle);
    msgbox(std::u16string(texts::kScoreBefore) + decimalText(s_.score) + std::u16string(texts::kScoreAfter),
           s_.msgtitle);
    window_.setLineTop(TextLine::Label1, label1Top);
    window_.setLineTop(TextLine::Label2, label2Top);
    s_.stopped = 1;
}

void Game::showrating(std::int32_t value)
{
    msgbox(std::u16string(ratingComment(value)), s_.msgtitle);
}

} // namespace zupel
