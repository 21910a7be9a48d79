// Lines and paths of any length: the window lays out no more than it can show.
#include "Form1.h"
#include "Layout.h"
#include "Texts.h"
#include "WordListFile.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace Qt::StringLiterals;

namespace {

QLabel* label(const zupel::Form1& form, const QString& name)
{
    return form.centralWidget()->findChild<QLabel*>(name);
}

TEST(LongLines, OnlyWhatCanShowIsLaidOutAndTheLineLooksTheSame)
{
    zupel::Form1 form;
    form.show();
    QLabel* lower = label(form, u"Label1"_s);

    std::u16string line(16'000'000, u'A');
    line[1] = u'Z';
    form.setCaption(zupel::TextLine::Label1, line);
    form.setCaption(zupel::TextLine::Label2, line);
    EXPECT_EQ(lower->text().size(), static_cast<qsizetype>(zupel::layout::kMostShownCharacters));
    EXPECT_EQ(label(form, u"Label2"_s)->text().size(), static_cast<qsizetype>(zupel::layout::kMostShownCharacters));
    EXPECT_TRUE(lower->text().startsWith(u"AZAAA"_s));
    const QImage cut = lower->grab().toImage();

    // What the whole line would show, laid out in full.
    lower->setText(QString::fromStdU16String(line.substr(0, 20'000)));
    EXPECT_EQ(lower->grab().toImage(), cut);

    // A line that fits is given whole.
    form.setCaption(zupel::TextLine::Label1, u"OKAASANN");
    EXPECT_EQ(lower->text(), u"OKAASANN"_s);
}

TEST(LongLines, ACharacterIsNeverCutInTwo)
{
    zupel::Form1 form;
    std::u16string line(zupel::layout::kMostShownCharacters - 1, u'A');
    line += u"😀😀";
    form.setCaption(zupel::TextLine::Label2, line);
    const QString shown = label(form, u"Label2"_s)->text();
    EXPECT_EQ(shown.size(), static_cast<qsizetype>(zupel::layout::kMostShownCharacters - 1));
    EXPECT_FALSE(shown.back().isSurrogate());
}

// What a box showed, and where, before it was closed.
struct ShownBox {
    QString text;
    QRect frame;
};

ShownBox showBox(zupel::Form1& form, const std::u16string& prompt)
{
    ShownBox shown;
    QTimer::singleShot(0, &form, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        shown.text = box->text();
        shown.frame = box->frameGeometry();
        box->done(QMessageBox::Ok);
    });
    form.messageBox(prompt, u"【ヌルモ】");
    return shown;
}

QString shownText(std::u16string prompt)
{
    return QString::fromStdU16String(prompt).replace(u"\r\n"_s, u"\n"_s);
}

// The tests run on a screen of 800 x 600 pixels (tests/window/CMakeLists.txt).
void expectSmallScreen(const zupel::Form1& form)
{
    ASSERT_EQ(form.screen()->availableGeometry().size(), QSize(800, 600))
        << "run window_tests on the small screen of tests/window/small-screen.json";
}

// Every refusal on a small screen: the sentence wraps and is shown whole,
// and so is an ordinary path.
TEST(SmallScreenBoxes, EveryRefusalIsShownWhole)
{
    zupel::Form1 form;
    expectSmallScreen(form);
    const QRect screen = form.screen()->availableGeometry();
    const std::filesystem::path folder = std::filesystem::path(u8"/home/player/ゲーム/単語リスト");
    using enum zupel::WordListProblem;
    for (const zupel::WordListProblem problem : {Missing, NotAFile, Unreadable, TooLarge, Changing, NotShiftJis,
                                                 NoShiftJisDecoder, TooFewLines, TooManyLines, EmptyTypingLine}) {
        zupel::WordListFile file;
        file.problem = problem;
        file.problemLine = 4096;
        const std::u16string prompt = zupel::wordListMessage(file, folder);
        const ShownBox shown = showBox(form, prompt);
        EXPECT_EQ(shown.text.toStdString(), shownText(prompt).toStdString());
        EXPECT_TRUE(screen.contains(shown.frame)) << shown.text.toStdString();
    }
}

// A path too long for the screen is shortened in its middle and keeps both
// ends; the sentence above it stays whole.
TEST(SmallScreenBoxes, ABoxWithAVeryLongPathStillFits)
{
    zupel::Form1 form;
    expectSmallScreen(form);
    const QRect screen = form.screen()->availableGeometry();
    std::u16string deep;
    for (int i = 0; i < 1000; ++i) deep += u"/dir";
    for (const std::u16string& path : {u"/start" + std::u16string(5000, u'd') + u"/TypeQv.DAT", deep + u"/TypeQv.DAT"}) {
        const std::u16string sentence(zupel::texts::kListNotShiftJis);
        const ShownBox shown = showBox(form, sentence + u"\r\n" + path);
        EXPECT_TRUE(shown.text.startsWith(shownText(sentence + u"\r\n" + path.substr(0, 4))));
        EXPECT_TRUE(shown.text.endsWith(u"/TypeQv.DAT"_s));
        EXPECT_TRUE(shown.text.contains(u"…"_s));
        EXPECT_TRUE(screen.contains(shown.frame)) << shown.frame.width() << "x" << shown.frame.height();
    }
}

} // namespace
