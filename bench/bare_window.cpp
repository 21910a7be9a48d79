// What the game's start is measured against: a window of the game's size with
// a menu bar and the two text lines in the game's fonts, and nothing else.
#include "Fonts.h"
#include "Layout.h"
#include "TextLabel.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    using namespace zupel;
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(u"ピルモナ"_s);
    window.menuBar()->addMenu(u"ｹﾞｰﾑ"_s);
    window.menuBar()->addMenu(u"情報"_s);

    auto* client = new QWidget(&window);
    client->setFixedSize(layout::pixels(layout::kClientWidth), layout::pixels(layout::kClientHeight));
    window.setCentralWidget(client);
    new TextLabel(u"Label1"_s, layout::kLabel1, label1Font(), Qt::AlignLeft, u"Click to GAME"_s, client);
    new TextLabel(u"Label2"_s, layout::kLabel2, label2Font(), Qt::AlignHCenter, u"ピルモナ for Ｗｉｎ"_s, client);

    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.show();
    return QApplication::exec();
}
