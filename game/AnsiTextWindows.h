#pragma once

namespace zupel {

// Windows gives these bytes of code page 932 a meaning of its own (a control
// code and private-use characters) where Shift-JIS has none; Debian's CP932
// refuses them, and so does the Windows decoder, so a list reads the same on
// both systems. Wine refuses most of them by itself, so a test asks this.
bool isStrayCp932Byte(unsigned codePage, unsigned char byte);

} // namespace zupel
