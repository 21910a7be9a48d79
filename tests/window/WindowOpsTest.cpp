// The ten operations through which the game changes the window, each seen on screen at once.
#include "BoxCatcher.h"
#include "Form1.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QProxyStyle>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>

using namespace Qt::StringLiterals;

namespace {

using zupel::Bar;
using zupel::TextLine;

// The same lookup by object name over every descendant of the central widget, giving nullptr when
// nothing matches.
QWidget* element(const zupel::Form1& form, const QString& name)
{
    return form.centralWidget()->findChild<QWidget*>(name);
}

// Desktop themes put a check mark on OK; this style does too, so the test sees it removed.
class OkIconStyle final : public QProxyStyle {
public:
    // Builds a fresh base style with the current style's name, so everything but the one hint
    // below looks as usual.
    OkIconStyle() : QProxyStyle(QApplication::style()->name()) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        // Returning 1 makes button boxes put icons on their buttons, so a box that still shows
        // none had them removed by messageBox.
        return hint == SH_DialogButtonBox_ButtonsHaveIcons
                   ? 1
                   : QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// One call to setBarWidth: the width in twips it is given and the width in pixels the bar must
// then have.
struct BarCase {
    Bar bar;
    const char* name;
    float twips;
    int drawnPixels;
};

TEST(BarOps, WidthReadsBackExactlyAndDrawsRoundedFromTheLeftEdge)
{
    // The cases fit 15 twips to a pixel: 7500 gives 500, 123.25 gives 8.2 and draws 8, 22.5 gives
    // 1.5 and draws 2, and zero or negative widths draw nothing. They run in order on one form, so
    // each starts from the previous width.
    const BarCase cases[] = {
        {Bar::Shape1, "Shape1", 123.25f, 8},  {Bar::Shape2, "Shape2", 22.5f, 2},
        {Bar::Shape3, "Shape3", 7500.0f, 500}, {Bar::Shape3, "Shape3", 0.0f, 0},
        {Bar::Shape1, "Shape1", -87.5f, 0},   {Bar::Shape2, "Shape2", 6015.0f, 401},
    };
    zupel::Form1 form;
    for (const BarCase& c : cases) {
        QWidget* widget = element(form, QString::fromLatin1(c.name));
        const QRect before = widget->geometry();
        form.setBarWidth(c.bar, c.twips);
        // The width reads back as the exact float given, not as the rounded pixel count.
        EXPECT_EQ(form.barWidth(c.bar), c.twips) << c.name;
        // Only the width changes: the left edge and the height stay put, so the bar grows and
        // shrinks on its right side.
        EXPECT_EQ(widget->geometry(), QRect(before.topLeft(), QSize(c.drawnPixels, before.height())))
            << c.name << " at " << c.twips;
    }
}

TEST(BarOps, DesignWidthsAreTheFullValuesAfterLoad)
{
    zupel::Form1 form;
    EXPECT_EQ(form.barWidth(Bar::Shape1), 5415.0f);
    EXPECT_EQ(form.barWidth(Bar::Shape2), 6015.0f);
    EXPECT_EQ(form.barWidth(Bar::Shape3), 6015.0f);
    const zupel::GameState& state = form.game().state();
    EXPECT_EQ(state.progmax, 6015.0f);
    EXPECT_EQ(state.lifemax, 6015.0f);
    EXPECT_EQ(state.timemax, 5415.0f);
    // Load sets these maxima and stopped to 1; 5415 twips is Shape1's 361 pixels, and 6015 is the
    // 401 pixels of Shape2 and Shape3.
    EXPECT_EQ(state.stopped, 1);
}

TEST(BarOps, NegativeWidthLeavesNoTraceOfTheBar)
{
    zupel::Form1 form;
    form.show();
    form.setBarWidth(Bar::Shape1, -300.0f);
    const QImage screen = form.centralWidget()->grab().toImage();
    // Samples every 40 pixels across Shape1's design span, x 49 to 409, on row 228 inside its
    // height; none may still be green.
    for (int x = 49; x < 49 + 361; x += 40) {
        EXPECT_NE(QColor(screen.pixel(x, 228)), QColor(0, 255, 0)) << "x " << x;
    }
}

TEST(PictureOps, Image1TakesThePictureAndItsSize)
{
    zupel::Form1 form;
    QWidget* image1 = element(form, u"Image1"_s);
    form.showPicture(7);
    // Image1 keeps its top-left at (-2, -4) and takes the picture's own height: 225 rows for
    // picture 7, 240 for picture 0.
    EXPECT_EQ(image1->geometry(), QRect(-2, -4, 640, 225));
    form.showPicture(0);
    EXPECT_EQ(image1->geometry(), QRect(-2, -4, 640, 240));
    const auto* picture = qobject_cast<QLabel*>(image1);
    ASSERT_NE(picture, nullptr);
    // Without scaled contents the picture shows at its own pixel size, which is why the widget
    // itself must resize to it.
    EXPECT_FALSE(picture->hasScaledContents());
}

TEST(LineOps, LineHiddenBelowTheClientAreaComesBackWhereItStood)
{
    zupel::Form1 form;
    form.show();
    const QWidget* client = form.centralWidget();
    for (const auto& [line, name] : {std::pair{TextLine::Label1, "Label1"},
                                     std::pair{TextLine::Label2, "Label2"}}) {
        QWidget* label = element(form, QString::fromLatin1(name));
        const float top = form.lineTop(line);
        const QRect before = label->geometry();

        // 3600 twips is 240 pixels, below the client area's 237 rows, so the label leaves the view
        // by position alone.
        form.setLineTop(line, 3600.0f);
        EXPECT_EQ(form.lineTop(line), 3600.0f) << name;
        EXPECT_FALSE(client->rect().intersects(label->geometry())) << name;
        EXPECT_EQ(label->size(), before.size()) << name;

        form.setLineTop(line, top);
        EXPECT_EQ(label->geometry(), before) << name;
    }
    // 2880 and 2460 twips are 192 and 164 pixels, the design tops of Label1 and Label2.
    EXPECT_EQ(form.lineTop(TextLine::Label1), 2880.0f);
    EXPECT_EQ(form.lineTop(TextLine::Label2), 2460.0f);
}

TEST(MessageBoxOp, ShowsTitleAndTwoPlainLinesWithOnlyOk)
{
    const QString usualStyle = QApplication::style()->name();
    // The style is swapped before the form is built and restored by name once the box is handled,
    // so later tests see the usual style.
    QApplication::setStyle(new OkIconStyle);
    zupel::Form1 form;
    BoxCatcher catcher;
    // The "\r\n" must arrive as a single "\n", and the <i> tags must show as text.
    form.messageBox(u"<i>first</i>\r\nsecond", u"【ヌルモ】");
    QApplication::setStyle(usualStyle);
    ASSERT_EQ(catcher.boxes().size(), 1);
    const CaughtBox& box = catcher.boxes().front();
    EXPECT_EQ(box.title, u"【ヌルモ】"_s);
    EXPECT_EQ(box.text, u"<i>first</i>\nsecond"_s);
    EXPECT_EQ(box.textFormat, Qt::PlainText);
    EXPECT_EQ(box.buttonTexts, QList<QString>{u"OK"_s});
    EXPECT_FALSE(box.hasIcon);
    EXPECT_FALSE(box.anyButtonIcon);
}

TEST(PointerOp, HourglassAndBack)
{
    zupel::Form1 form;
    form.setPointer(zupel::Pointer::Hourglass);
    EXPECT_EQ(form.cursor().shape(), Qt::WaitCursor);
    form.setPointer(zupel::Pointer::Default);
    EXPECT_EQ(form.cursor().shape(), Qt::ArrowCursor);
}

TEST(DirectoryOp, GivesTheProcessCurrentDirectory)
{
    zupel::Form1 form;
    EXPECT_EQ(form.currentDirectory(), std::filesystem::current_path());
}

} // namespace
