#pragma once
// What every window of the program shares in how it is worked: the frames drawn whole at every
// scale (Programmstil), the visible focus frame (Fokusrahmen) and Return on a focused push
// button (Eingabetaste). Set up once for the application; later calls do nothing.

void Bedienung_einrichten();
