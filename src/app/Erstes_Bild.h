#pragma once
// Tells a program that measures the start when the first window has been painted: when the
// environment names a file descriptor in TASTROLIX_ERSTES_BILD_FD, one byte is written to it
// and it is closed, once the first shown window has been painted and handed to the screen.
// Without the variable nothing happens. The start benchmark (bench/bench_start.cpp) uses it on
// the offscreen platform, where nothing can be seen from outside, and its minimal comparison
// window uses the same file.

class QApplication;

void Erstes_Bild_melden(QApplication& app);
