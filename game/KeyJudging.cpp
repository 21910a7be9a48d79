/*
 * Judges key presses against the target line: a right key moves on and trims the shown line, and a
 * wrong one drains life. finishword then scores the entry, grows the progress bar, may raise the
 * level and loads the next word.
 */
#include "Game.h"

#include "KeyTable.h"
#include "Texts.h"

#include <algorithm>
#include <string_view>

namespace zupel {

void Game::Form_KeyPress(std::int16_t keyascii)
{
    if (s_.stopped != 0 || boxOpen_) return;

    const std::optional<char16_t> pressed = keyChar(keyascii);
    // typepos counts from 1, so at is the 0-based index of the character expected next.
    const auto at = static_cast<std::size_t>(s_.typepos - 1);
    const bool hit = pressed && at < s_.target.size() && *pressed == s_.target[at];

    if (hit) {
        ++s_.hits;
        ++s_.typepos;
        // A view, not a copy: a key costs the same on any length of line.
        window_.setCaption(TextLine::Label1, std::u16string_view(s_.target).substr(std::min(at + 1, s_.target.size())));
        if (s_.typepos > s_.targetlen) finishword();
        return;
    }

    s_.misspoints += s_.missstep;
    // Miss points add up within an entry, so each miss costs more than the last: with lifecost 2
    // and missstep 2, the first miss costs 4 life and the second 8.
    s_.life = s_.life - static_cast<float>(s_.lifecost * s_.misspoints);
    if (s_.life < 0.0f) {
        s_.life = 0.0f;
        window_.showPicture(kGameOverPicture);
        msgbox(std::u16string(texts::kGameOver), s_.msgtitle);
        s_.stopped = 1;
    }
    window_.setBarWidth(Bar::Shape2, s_.life);
}

void Game::finishword()
{
    s_.progress = s_.progress + (s_.hits - s_.misspoints);
    if (s_.progress > 0) {
        if (static_cast<double>(s_.progress) > s_.progmax) {
            window_.setBarWidth(Bar::Shape3, s_.progmax);
        } else {
            // Only entries longer than twice the level grow the bar: at level 2, a 7-character
            // entry with 7 hits grows it by 10 × (7 − 4) = 30 twips.
            const std::int32_t growth = std::max(0, kProgressPerChar * (s_.hits - 2 * s_.level));
            window_.setBarWidth(Bar::Shape3, window_.barWidth(Bar::Shape3) + static_cast<float>(growth));
        }
    }
    s_.wordno = s_.wordno + 2;
    s_.wordscore = (kRatingBase + s_.targetlen) - s_.misspoints;
    showrating(s_.wordscore);
    if (window_.barWidth(Bar::Shape3) >= s_.progmax) {
        msgbox(std::u16string(texts::kLevelClear), s_.msgtitle);
        ++s_.level;
        window_.setBarWidth(Bar::Shape3, 0.0f);
        showlevel(s_.level);
    }
    nextword();
    s_.typepos = 1;
    s_.wordscore = 0;
    s_.misspoints = 0;
    s_.score = s_.score + s_.hits;
    s_.hits = 0;
}

} // namespace zupel
