#pragma once
// An icon that is made the first time it is drawn or measured. Making an icon from a file loads
// the picture and, for the first SVG or theme icon of a run, Qt's icon engine and the theme: a
// few milliseconds the start need not pay for buttons that are not on screen yet.

#include <QIcon>
#include <functional>

// The icon `machen` makes, made when it is first needed. It counts as not null before that, so
// a button lays itself out for a picture: `machen` must not make a null icon.
QIcon Spaetes_Bild(std::function<QIcon()> machen);
