#pragma once
// The program's symbol: a typewriter with a written sheet in it. The windows carry it, and the
// installation gives it to the desktop in several sizes.

#include <QIcon>
#include <QImage>
#include <array>

// The sizes a desktop's icon theme asks for, in pixels.
inline constexpr std::array<int, 7> Symbolgroessen{16, 24, 32, 48, 64, 128, 256};

// The symbol drawn square at `groesse` pixels, on a transparent ground.
QImage Programmsymbol(int groesse);

// The symbol in the sizes a desktop asks for.
QIcon Programmsymbol();
