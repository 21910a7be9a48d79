/*
 * Gives kSystemAltGr its value for this system: AltGr arrives reported as Ctrl+Alt.
 */
#include "KeyPress.h"

namespace zupel {

const AltGrReport kSystemAltGr = AltGrReport::CtrlAlt;

} // namespace zupel
