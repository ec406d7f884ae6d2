/*
 * Builds the non-modal volume window around a Lautstaerkefeld and a Bestätigen button that only
 * hides it. Zeigen searches the parent's direct children and makes a window only when none is
 * found, so every later opening reuses that one. Oeffnen centres it over the parent only while it
 * is hidden, and each showEvent fills the volume rows from the state before the dialog appears.
 */
#include "TSoundeinstellungen.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "bedienteile/Lautstaerkefeld.h"

TSoundeinstellungen::TSoundeinstellungen(Zustand& z, Soundausgabe& ton, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Soundeinstellungen"));
    setWindowTitle(QStringLiteral("Sound-Einstellungen"));
    setModal(false);

    auto* spalte = new QVBoxLayout(this);
    zeilen_ = new Lautstaerkefeld(z, ton, Lautstaerkefeld::Form::Fenster, this);
    spalte->addWidget(zeilen_);

    auto* bestaetigen = new QPushButton(QStringLiteral("Bestätigen"), this);
    bestaetigen->setObjectName(QStringLiteral("SpeedButton1"));
    bestaetigen->setAccessibleName(bestaetigen->text());
    bestaetigen->setDefault(true);
    connect(bestaetigen, &QPushButton::clicked, this, &TSoundeinstellungen::SpeedButton1Click);
    spalte->addWidget(bestaetigen, 0, Qt::AlignHCenter);

    // The design's client area, or what the fonts need if that is more.
    resize(sizeHint().expandedTo(QSize(421, 182)));
    // Fixing the size turns the computed size into the only one; the fixed-size window hint on its
    // own applies only on Windows.
    setFixedSize(size());
}

void TSoundeinstellungen::Oeffnen() {
    QWidget* fenster = parentWidget();
    // A visible window keeps its place; one without a parent is shown wherever the system puts it.
    if (fenster && !isVisible()) {
        // The window's frame is not known before it is first shown: take the main window's.
        const QRect aussen = fenster->frameGeometry();
        const QRect innen = fenster->geometry();
        // Each margin is the gap between the main window's frame geometry and its client geometry,
        // taken for this window's frame.
        const QMargins rand(innen.left() - aussen.left(), innen.top() - aussen.top(),
                            aussen.right() - innen.right(), aussen.bottom() - innen.bottom());
        // The client size grown by those margins is the framed rectangle; centring it on the
        // parent's frame and moving to its top-left centres the whole window, frame included.
        QRect rahmen = QRect(QPoint(), size()).marginsAdded(rand);
        rahmen.moveCenter(aussen.center());
        move(rahmen.topLeft());
    }
    show();
    raise();
    activateWindow();
}

TSoundeinstellungen* TSoundeinstellungen::Zeigen(Zustand& z, Soundausgabe& ton, QWidget* fenster) {
    auto* fensterchen =
        fenster->findChild<TSoundeinstellungen*>(QString(), Qt::FindDirectChildrenOnly);
    if (!fensterchen) fensterchen = new TSoundeinstellungen(z, ton, fenster);
    fensterchen->Oeffnen();
    return fensterchen;
}

void TSoundeinstellungen::SpeedButton1Click() {
    hide();
}

void TSoundeinstellungen::showEvent(QShowEvent* event) {
    // The rows are filled before QDialog::showEvent, so the window never appears with values from
    // its last showing.
    zeilen_->Werte_zeigen();
    QDialog::showEvent(event);
}
