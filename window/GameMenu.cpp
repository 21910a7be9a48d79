/*
 * Builds the menu bar: a game menu holding a start submenu of two difficulty commands, a separator
 * and an end command, then an info menu with two commands. Each command's triggered signal calls a
 * Game member function through a pointer to member on the one Game passed in, which must outlive
 * the menus because it is captured by reference.
 */
#include "GameMenu.h"

#include "Game.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace zupel {

namespace {

using Procedure = void (Game::*)();

QAction* addCommand(QMenu& menu, const QString& name, const QString& caption, Game& game,
                    Procedure procedure)
{
    QAction* action = menu.addAction(caption);
    action->setObjectName(name);
    // Using the menu as the context object drops the connection when that menu is destroyed.
    QObject::connect(action, &QAction::triggered, &menu, [&game, procedure] { (game.*procedure)(); });
    return action;
}

QMenu* addSubmenu(QWidget& parent, const QString& name, const QString& caption)
{
    auto* menu = new QMenu(caption, &parent);
    menu->setObjectName(name);
    // Both the menu and its action get the name, so either can be found by objectName.
    menu->menuAction()->setObjectName(name);
    return menu;
}

} // namespace

void buildGameMenu(QMenuBar& menuBar, Game& game)
{
    QMenu* gmenu = addSubmenu(menuBar, u"gmenu"_s, u"ｹﾞｰﾑ"_s);
    QMenu* gstart = addSubmenu(*gmenu, u"gstart"_s, u"ｽﾀｰﾄ"_s);
    addCommand(*gstart, u"gnoml"_s, u"ふつう"_s, game, &Game::gnoml_Click);
    addCommand(*gstart, u"ghard"_s, u"難しい"_s, game, &Game::ghard_Click);
    gmenu->addMenu(gstart);
    gmenu->addSeparator()->setObjectName(u"gblank"_s);
    addCommand(*gmenu, u"gend"_s, u"終了"_s, game, &Game::gend_Click);
    menuBar.addMenu(gmenu);

    QMenu* ginfo = addSubmenu(menuBar, u"ginfo"_s, u"情報"_s);
    addCommand(*ginfo, u"gner"_s, u"ﾊﾞｰｼﾞｮﾝ情報"_s, game, &Game::gner_Click);
    addCommand(*ginfo, u"gruru"_s, u"ﾎｰﾑﾍﾟｰｼﾞ"_s, game, &Game::gruru_Click);
    menuBar.addMenu(ginfo);
}

} // namespace zupel
