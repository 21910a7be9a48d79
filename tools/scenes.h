// The nine pictures and the icon, each painted on an ARGB canvas.
#pragma once

#include <QImage>

namespace art {

QImage paintTitle();
QImage paintLevel1();  // morning park
QImage paintLevel2();  // seaside at noon
QImage paintLevel3();  // mountains and a lake in the afternoon
QImage paintLevel4();  // city street at dusk
QImage paintLevel5();  // moonlit night
QImage paintLevel6();  // castle under a blazing sunset
QImage paintGameClear();  // fireworks over the harbour
QImage paintGameOver();   // rain on a bare hill, 640 x 225
QImage paintIcon();       // 32 x 32 keycap, with transparency

}  // namespace art
