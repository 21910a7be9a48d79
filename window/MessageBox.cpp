#include "MessageBox.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace zupel {

void showMessageBox(QWidget* parent, const QString& prompt, const QString& title)
{
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    box.setText(QString(prompt).replace(u"\r\n"_s, u"\n"_s));
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    // The style puts a check mark on OK; the box shows no icon at all.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}

} // namespace zupel
