#pragma once
// The five volume rows that the sound settings window and the assistant's settings page both
// show, checked control by control.

#include <QLabel>
#include <QSlider>
#include <QTest>
#include <QToolButton>

inline const char* const Lautstaerkeregler[] = {"Lautstaerke_Trackbar", "Lautstaerke_Trackbar1",
                                                "Lautstaerke_Trackbar2", "Lautstaerke_Trackbar3",
                                                "Lautstaerke_Trackbar4"};
inline const char* const Prozentanzeigen[] = {"Lautstaerke_Label", "Lautstaerke_Label1",
                                              "Lautstaerke_Label2", "Lautstaerke_Label3",
                                              "Lautstaerke_Label4"};

template <typename T>
T* Bedienelement(const QWidget* fenster, const char* name) {
    auto* w = fenster->findChild<T*>(QLatin1String(name));
    if (!w) qFatal("no control %s", name);
    return w;
}

// The settings page's rows carry a bold master label; the window's group labels end in a colon.
enum class Zeilenform { Reiter, Fenster };

// Label, track bar, percent label and test button of every row as the window first shows them,
// and no tool button beyond the four test buttons. Reports the first difference as a failure.
inline void Lautstaerkezeilen_pruefen(const QWidget* fenster, Zeilenform form) {
    const struct {
        const char* beschriftung_name;
        const char* beschriftung;
        const char* hinweis_beschriftung;
        const char* hinweis;
        int seitenschritt;
        const char* testknopf;
    } zeilen[] = {
        {"Beschriftung", "Master-Lautstärke", "Gesamtlautstärke", "Gesamtlautstärke...", 5,
         nullptr},
        {"Beschriftung1", "Kleinbuchstaben", "Kleinbuchstaben und Leertaste...",
         "Kleinbuchstaben und Leertaste...", 2, "SpeedButton4"},
        {"Beschriftung2", "Großbuchstaben", "Großbuchstaben...", "Großbuchstaben...", 2,
         "SpeedButton5"},
        {"Beschriftung3", "Sondertöne", "Feststelltaste, Umschalttaste, Entertaste...",
         "Feststelltaste, Umschalttaste, Entertaste...", 2, "SpeedButton6"},
        {"Beschriftung4", "Effekte", "Glocke...", "Glocke...", 2, "SpeedButton7"},
    };
    for (int i = 0; i < 5; ++i) {
        const auto& zeile = zeilen[i];
        const bool master = i == 0;
        auto* regler = Bedienelement<QSlider>(fenster, Lautstaerkeregler[i]);
        auto* beschriftung = Bedienelement<QLabel>(fenster, zeile.beschriftung_name);
        QString text = QString::fromUtf8(zeile.beschriftung);
        if (form == Zeilenform::Fenster && !master) text += u':';
        QCOMPARE(beschriftung->text(), text);
        QCOMPARE(beschriftung->toolTip(), QString::fromUtf8(zeile.hinweis_beschriftung));
        QCOMPARE(beschriftung->font().bold(), master && form == Zeilenform::Reiter);
        QCOMPARE(beschriftung->buddy(), regler);
        QCOMPARE(regler->minimum(), 0);
        QCOMPARE(regler->maximum(), 100);
        QCOMPARE(regler->value(), 100);
        QCOMPARE(regler->pageStep(), zeile.seitenschritt);
        QCOMPARE(regler->tickPosition(), QSlider::NoTicks);
        QCOMPARE(regler->toolTip(), QString::fromUtf8(zeile.hinweis));
        QCOMPARE(regler->accessibleName(), regler->toolTip());
        auto* prozent = Bedienelement<QLabel>(fenster, Prozentanzeigen[i]);
        QCOMPARE(prozent->text(), QStringLiteral("100%"));
        QCOMPARE(prozent->alignment() & Qt::AlignRight, Qt::AlignRight);
        if (!zeile.testknopf) continue;
        auto* knopf = Bedienelement<QToolButton>(fenster, zeile.testknopf);
        QCOMPARE(knopf->toolTip(), QStringLiteral("Testen"));
        QCOMPARE(knopf->accessibleName(), QStringLiteral("Testen"));
        QVERIFY(!knopf->icon().isNull());
    }
    QCOMPARE(fenster->findChildren<QToolButton*>().size(), 4);
}
