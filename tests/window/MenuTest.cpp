// The menu bar: the game's five commands in their tree, captions exactly as the game has them.
#include "Form1.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// One entry as compared. The defaults let a two-value brace list stand for a plain item: no
// separator, no submenu.
struct Item {
    QString name;
    QString caption;
    bool separator = false;
    bool hasSubmenu = false;
};

// Copies, in menu order, each action's object name, text, separator flag and whether it carries a
// submenu.
std::vector<Item> itemsOf(const QList<QAction*>& actions)
{
    std::vector<Item> items;
    for (const QAction* action : actions) {
        items.push_back({action->objectName(), action->text(), action->isSeparator(),
                         action->menu() != nullptr});
    }
    return items;
}

void expectItems(const QList<QAction*>& actions, const std::vector<Item>& expected,
                 const char* where)
{
    const std::vector<Item> items = itemsOf(actions);
    // On a count mismatch this returns from the helper only, so the per-item loop never reads past
    // the shorter list.
    ASSERT_EQ(items.size(), expected.size()) << where;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The where text and index in each message show which menu and position failed.
        EXPECT_EQ(items[i].name, expected[i].name) << where << " item " << i;
        EXPECT_EQ(items[i].caption, expected[i].caption) << where << " item " << i;
        EXPECT_EQ(items[i].separator, expected[i].separator) << where << " item " << i;
        EXPECT_EQ(items[i].hasSubmenu, expected[i].hasSubmenu) << where << " item " << i;
    }
}

TEST(GameMenu, TreeHoldsEveryCaptionInItsPlace)
{
    zupel::Form1 form;
    // The bar holds exactly two entries, and each one opens a submenu.
    expectItems(form.menuBar()->actions(),
                {{u"gmenu"_s, u"ｹﾞｰﾑ"_s, false, true}, {u"ginfo"_s, u"情報"_s, false, true}},
                "menu bar");
    // Each submenu is found by the same object name as the item that opens it.
    const auto* gmenu = form.findChild<QMenu*>(u"gmenu"_s);
    ASSERT_NE(gmenu, nullptr);
    expectItems(gmenu->actions(),
                {{u"gstart"_s, u"ｽﾀｰﾄ"_s, false, true},
                 {u"gblank"_s, QString(), true, false},
                 {u"gend"_s, u"終了"_s, false, false}},
                "gmenu");
    const auto* gstart = form.findChild<QMenu*>(u"gstart"_s);
    ASSERT_NE(gstart, nullptr);
    expectItems(gstart->actions(),
                {{u"gnoml"_s, u"ふつう"_s}, {u"ghard"_s, u"難しい"_s}}, "gstart");
    const auto* ginfo = form.findChild<QMenu*>(u"ginfo"_s);
    ASSERT_NE(ginfo, nullptr);
    expectItems(ginfo->actions(),
                {{u"gner"_s, u"ﾊﾞｰｼﾞｮﾝ情報"_s}, {u"gruru"_s, u"ﾎｰﾑﾍﾟｰｼﾞ"_s}}, "ginfo");
}

TEST(GameMenu, NoItemHasAnAccessKeyOrShortcutAndAllStayEnabled)
{
    zupel::Form1 form;
    // findChildren searches recursively, so this covers the actions of every menu level.
    const QList<QAction*> actions = form.findChildren<QAction*>();
    ASSERT_FALSE(actions.isEmpty());
    for (const QAction* action : actions) {
        // An '&' in an action's text would mark an access key.
        EXPECT_FALSE(action->text().contains(u'&')) << action->objectName().toStdString();
        EXPECT_TRUE(action->shortcuts().isEmpty()) << action->objectName().toStdString();
        // Every item must be both enabled and visible.
        EXPECT_TRUE(action->isEnabled() && action->isVisible()) << action->objectName().toStdString();
    }
}

} // namespace
