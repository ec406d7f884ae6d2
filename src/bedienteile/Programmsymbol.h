#pragma once
// The program's symbol: a typewriter with a written sheet in it. The windows carry it, and the
// installation gives it to the desktop in several sizes.

#include <QIcon>
#include <QImage>

// The symbol drawn square at `groesse` pixels, on a transparent ground.
QImage Programmsymbol(int groesse);

// The symbol in the sizes a desktop asks for.
QIcon Programmsymbol();
