#include "Game.h"

#include "Texts.h"

namespace zupel {

void Game::Timer1_Timer()
{
    if (s_.stopped != 0 || boxOpen_) return;

    s_.timeleft = s_.timeleft - s_.timestep;
    if (s_.timeleft >= 0.0) {
        window_.setBarWidth(Bar::Shape1, static_cast<float>(s_.timeleft));
        return;
    }

    // The given-up entry's cost is drawn from full life; `life` itself stays.
    window_.setBarWidth(Bar::Shape2, s_.lifemax - static_cast<float>(s_.lifecost * s_.targetlen));
    msgbox(std::u16string(texts::kTimeOut), s_.msgtitle);
    s_.timeleft = s_.timemax;
    s_.wordno = s_.wordno + 2;
    nextword();
    s_.typepos = 1;
    s_.wordscore = 0;
    s_.score = s_.score + s_.hits;
    s_.hits = 0;
}

} // namespace zupel
