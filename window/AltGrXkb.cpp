/*
 * Gives kSystemAltGr its value for xkb keyboards: AltGr arrives as its own modifier.
 */
#include "KeyPress.h"

namespace zupel {

const AltGrReport kSystemAltGr = AltGrReport::OwnModifier;

} // namespace zupel
