/*
 * Carries the window's events into the game state. Form_Load takes the bars' drawn widths as their
 * full values and leaves the game stopped. Each difficulty item sets the life cost and miss step,
 * then runs startgame. startgame reads the list, builds the order, resets counters and bars, and
 * shows the level box before the first word. Every box goes through msgbox, which marks a box as
 * open while it is shown.
 */
#include "Game.h"

#include "DecimalText.h"
#include "Texts.h"

#include <string>

namespace zupel {

Game::Game(WindowOps& window, RandomSource& random) : window_(window), random_(random) {}

void Game::Form_Load()
{
    // Seeded once at load, so each later start draws a fresh order from the same source.
    random_.seedFromClock();
    s_.msgtitle = texts::kMsgTitle;
    // The bars' widths as the window was built are their full values.
    s_.progmax = window_.barWidth(Bar::Shape3);
    s_.lifemax = window_.barWidth(Bar::Shape2);
    s_.timemax = window_.barWidth(Bar::Shape1);
    s_.target.clear();
    s_.typepos = 1;
    s_.wordno = 0;
    s_.hits = 0;
    s_.misspoints = 0;
    s_.progress = 0;
    s_.timeleft = s_.timemax;
    s_.level = kFirstLevel;
    s_.stopped = 1;
}

void Game::gnoml_Click()
{
    s_.stopped = 0;
    s_.lifecost = kNormalLifeCost;
    s_.missstep = kNormalMissStep;
    startgame();
}

void Game::ghard_Click()
{
    s_.stopped = 0;
    s_.lifecost = kHardLifeCost;
    s_.missstep = kHardMissStep;
    startgame();
}

void Game::startgame()
{
    window_.setPointer(Pointer::Hourglass);
    // On a refused list the game stays stopped and the pointer is restored before the box, so the
    // player's reply is not given under an hourglass.
    if (const std::u16string problem = readwordlist(); !problem.empty()) {
        s_.stopped = 1;
        window_.setPointer(Pointer::Default);
        msgbox(problem, s_.msgtitle);
        return;
    }
    buildorder();
    s_.level = kFirstLevel;
    s_.hits = 0;
    s_.misspoints = 0;
    s_.life = s_.lifemax;
    s_.progress = 0;
    s_.timeleft = s_.timemax;
    window_.setBarWidth(Bar::Shape1, s_.timemax);
    window_.setBarWidth(Bar::Shape2, s_.lifemax);
    // Progress starts empty while time and life start full.
    window_.setBarWidth(Bar::Shape3, 0.0f);
    msgbox(std::u16string(texts::kLevelStartBefore) + decimalText(s_.level) + std::u16string(texts::kLevelStartAfter),
           s_.msgtitle);
    showlevel(s_.level);
    nextword();
    s_.typepos = 1;
    window_.takeFocus();
    s_.stopped = 0;
    window_.setPointer(Pointer::Default);
}

void Game::gend_Click()
{
    window_.closeAndEnd();
}

void Game::gner_Click()
{
    msgbox(std::u16string(texts::kVersionLine) + std::u16string(texts::kLineBreak) +
               std::u16string(texts::kVersionNumber),
           std::u16string(texts::kAppTitle));
}

void Game::gruru_Click()
{
    msgbox(std::u16string(texts::kHomePage) + std::u16string(texts::kLineBreak) + std::u16string(texts::kCopyright),
           std::u16string(texts::kAppTitle));
}

void Game::msgbox(const std::u16string& prompt, const std::u16string& title)
{
    // Restoring the previous flag, rather than clearing it, keeps a box opened inside another box
    // marked until the outer one closes.
    const bool wasOpen = boxOpen_;
    boxOpen_ = true;
    window_.messageBox(prompt, title);
    boxOpen_ = wasOpen;
}

} // namespace zupel
