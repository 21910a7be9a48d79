#pragma once

class QMenuBar;

namespace zupel {

class Game;

// Builds the menu bar "ｹﾞｰﾑ" / "情報" and wires each command to its procedure.
void buildGameMenu(QMenuBar& menuBar, Game& game);

} // namespace zupel
