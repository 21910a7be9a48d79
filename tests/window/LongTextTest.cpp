// Lines and paths of any length: the window lays out no more than it can show.
#include "Form1.h"
#include "Layout.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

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

// A path too long for the screen is shortened in its middle and keeps both ends.
TEST(LongPaths, ABoxAlwaysFitsOnTheScreen)
{
    zupel::Form1 form;
    const std::u16string path = u"/start" + std::u16string(5000, u'd') + u"/TypeQv.DAT";
    QString text;
    QRect boxRect;
    QTimer::singleShot(0, &form, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        text = box->text();
        boxRect = box->frameGeometry();
        box->done(QMessageBox::Ok);
    });
    form.messageBox(u"単語ファイルが見つかりません。\r\n" + path, u"【ヌルモ】");

    EXPECT_TRUE(text.startsWith(u"単語ファイルが見つかりません。\n/start"_s)) << text.left(40).toStdString();
    EXPECT_TRUE(text.endsWith(u"/TypeQv.DAT"_s));
    EXPECT_TRUE(text.contains(u"…"_s));
    EXPECT_LE(boxRect.width(), form.screen()->availableGeometry().width());
}

} // namespace
