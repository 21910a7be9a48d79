#pragma once

#include <QString>

class QWidget;

namespace zupel {

// A modal box with only an OK button and no icon; returns when it is closed.
// CR LF in the prompt starts a new line.
void showMessageBox(QWidget* parent, const QString& prompt, const QString& title);

} // namespace zupel
