#pragma once

#include <QFont>

namespace zupel {

// The lower line: fixed-pitch gothic, bold.
QFont label1Font();
// The upper line: proportional gothic, regular.
QFont label2Font();

} // namespace zupel
