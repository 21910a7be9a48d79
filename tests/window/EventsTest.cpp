// Events the window hands to the game: keys, ticks, clicks and the menu commands.
#include "BoxCatcher.h"
#include "Form1.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

using namespace Qt::StringLiterals;

namespace {

using zupel::Bar;

// Long enough for any event loop a test runs; reaching it fails the test.
constexpr std::chrono::seconds kWatchdog{10};
// An exit code apart from the 0 that a normal end returns, so a timeout fails the comparison.
constexpr int kTimedOut = 99;

// Everything a player sees that the game may change.
struct Screen {
    QString label1;
    QString label2;
    float shape1 = 0;
    float shape2 = 0;
    float shape3 = 0;
    QRect image1;

    // The defaulted comparison covers all six fields, so any change to a caption, bar or picture
    // position fails the equality check.
    bool operator==(const Screen&) const = default;
};

// Bars are read through the form, while labels and the picture are found by object name under the
// central widget.
Screen screenOf(const zupel::Form1& form)
{
    const QWidget* client = form.centralWidget();
    return {client->findChild<QLabel*>(u"Label1"_s)->text(),
            client->findChild<QLabel*>(u"Label2"_s)->text(),
            form.barWidth(Bar::Shape1),
            form.barWidth(Bar::Shape2),
            form.barWidth(Bar::Shape3),
            client->findChild<QWidget*>(u"Image1"_s)->geometry()};
}

// A missing action fails the test but returns only from this helper, not from the calling test.
void trigger(const zupel::Form1& form, const QString& item)
{
    auto* action = form.findChild<QAction*>(item);
    ASSERT_NE(action, nullptr) << item.toStdString();
    action->trigger();
}

// Runs the application's own event loop until something ends it.
int runApplication()
{
    // The single shot belongs to this local object, so it is dropped on return and cannot end a
    // later test's loop.
    QObject watchdog;
    QTimer::singleShot(kWatchdog, &watchdog, [] { QCoreApplication::exit(kTimedOut); });
    return QApplication::exec();
}

// Makes a fresh directory holding a word list the current one, and goes back after.
class WordListDirectory {
public:
    // previous_ is read in the initialiser, before the body changes the current directory.
    explicit WordListDirectory(const QByteArray& contents) : previous_(std::filesystem::current_path())
    {
        QFile file(dir_.filePath(u"TypeQv.DAT"_s));
        // If the file cannot be opened, the directory is still entered, holding no list.
        if (file.open(QIODevice::WriteOnly)) {
            file.write(contents);
        }
        // The game then finds the list by its bare name in the current directory.
        std::filesystem::current_path(dir_.path().toStdString());
    }
    // The body restores the old directory first, and dir_ is destroyed afterwards, so the folder
    // is removed once it is no longer current.
    ~WordListDirectory() { std::filesystem::current_path(previous_); }
    WordListDirectory(const WordListDirectory&) = delete;
    WordListDirectory& operator=(const WordListDirectory&) = delete;

private:
    QTemporaryDir dir_;
    std::filesystem::path previous_;
};

TEST(EventsBeforeAGame, KeysTicksAndClicksChangeNothing)
{
    zupel::Form1 form;
    form.show();
    const Screen before = screenOf(form);
    // Created after the snapshot, it closes and counts any box the events below might open.
    BoxCatcher catcher;

    for (const Qt::Key key : {Qt::Key_A, Qt::Key_1, Qt::Key_Return, Qt::Key_Space, Qt::Key_Left}) {
        QTest::keyClick(&form, key);
    }
    // Emits timeout directly, giving one tick without waiting for the timer.
    EXPECT_TRUE(QMetaObject::invokeMethod(form.findChild<QTimer*>(u"Timer1"_s), "timeout"));
    QTest::mouseClick(form.centralWidget()->findChild<QWidget*>(u"Label1"_s), Qt::LeftButton);
    QTest::mouseClick(form.centralWidget(), Qt::LeftButton, {}, QPoint(300, 100));

    EXPECT_EQ(screenOf(form), before);
    // Still 1: none of these events started a game.
    EXPECT_EQ(form.game().state().stopped, 1);
    EXPECT_TRUE(catcher.boxes().isEmpty());
}

TEST(KeyPreview, EachCharacterReachesTheGameOnceAndSilentKeysNone)
{
    const WordListDirectory words("abc\r\nABC\r\n");
    zupel::Form1 form;
    form.show();
    {
        // Scoped so the boxes opened by starting are closed and polling stops before keys are
        // sent.
        BoxCatcher catcher;
        trigger(form, u"gnoml"_s);
    }
    const zupel::GameState& state = form.game().state();
    ASSERT_EQ(state.stopped, 0);
    ASSERT_EQ(state.target, u"ABC");

    // Judged twice, the one 'a' would be a hit and then a miss against 'B'.
    QTest::keyClick(&form, Qt::Key_A);
    EXPECT_EQ(state.typepos, 2);
    EXPECT_EQ(state.misspoints, 0);
    EXPECT_EQ(form.centralWidget()->findChild<QLabel*>(u"Label1"_s)->text(), u"BC"_s);

    // Keys that carry no character text must leave both the position and the misses unchanged.
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_F1, Qt::Key_Shift, Qt::Key_Control}) {
        QTest::keyClick(&form, key);
    }
    EXPECT_EQ(state.typepos, 2);
    EXPECT_EQ(state.misspoints, 0);
}

TEST(InformationCommands, VersionBoxShowsTitleAndTwoLines)
{
    zupel::Form1 form;
    const Screen before = screenOf(form);
    BoxCatcher catcher;
    trigger(form, u"gner"_s);
    ASSERT_EQ(catcher.boxes().size(), 1);
    EXPECT_EQ(catcher.boxes().front().title, u"ピルモナ"_s);
    EXPECT_EQ(catcher.boxes().front().text, u"ピルモナ　ｆｏｒ　Ｗｉｎ\nver1.2"_s);
    // Showing the box must leave the screen as it was.
    EXPECT_EQ(screenOf(form), before);
}

TEST(ExitCommands, GendClosesTheWindowAndEndsTheProgram)
{
    zupel::Form1 form;
    form.show();
    // Queued with a zero timer so the command runs inside the loop runApplication starts, and that
    // loop is what it must end.
    QTimer::singleShot(0, &form, [&form] { trigger(form, u"gend"_s); });
    // 0 means the program ended itself before the watchdog fired.
    EXPECT_EQ(runApplication(), 0);
    EXPECT_FALSE(form.isVisible());
}

TEST(ExitCommands, CloseBoxEndsTheProgram)
{
    zupel::Form1 form;
    form.show();
    // Closes the window the way its close box does, rather than through the menu.
    QTimer::singleShot(0, &form, [&form] { form.close(); });
    EXPECT_EQ(runApplication(), 0);
    EXPECT_FALSE(form.isVisible());
}

} // namespace
