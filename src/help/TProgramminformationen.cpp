#include "TProgramminformationen.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Oeffner.h"
#include "bedienteile/Bedienelemente.h"
#include "help/logik/Programmversion.h"

namespace {
// The margin of the heading, the text and the link from the window's edges.
constexpr int Rand = 10;
// The text's margin inside its field: the focus frame, two pixels wide, lies on the field's edge
// and must not touch the letters.
constexpr int Textrand = 4;
}  // namespace

TProgramminformationen::TProgramminformationen(Oeffner& oeffner, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), oeffner_(oeffner) {
    setModal(false);
    setObjectName(QStringLiteral("Programminformationen"));
    setWindowTitle(QStringLiteral("Programminformationen"));
    setAccessibleName(windowTitle());

    Label1 = Ueberschrift(QStringLiteral("Die PC-Tastrolix"), this);
    Label1->setObjectName(QStringLiteral("Label1"));

    Programminformationen_Text = new QPlainTextEdit(this);
    Programminformationen_Text->setObjectName(QStringLiteral("Programminformationen_Text"));
    Programminformationen_Text->setReadOnly(true);
    Programminformationen_Text->setFrameShape(QFrame::NoFrame);
    Programminformationen_Text->document()->setDocumentMargin(Textrand);
    Programminformationen_Text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Programminformationen_Text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Programminformationen_Text->viewport()->setAutoFillBackground(false);
    Programminformationen_Text->setAccessibleName(QStringLiteral("Programminformationen"));

    // The tool tip shows where the link leads.
    Hyperlink_Button =
        Knopf("Hyperlink_Button", QStringLiteral("Produktwebsite"), Produktwebsite(), this);
    Hyperlink_Button->setFlat(true);
    Hyperlink_Button->setAccessibleDescription(
        QStringLiteral("Öffnet die Produktwebsite im Browser"));

    // Heading, text and link keep a margin from the window's edges and from each other.
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(Rand, Rand, Rand, Rand);
    spalte->addWidget(Label1);
    spalte->addWidget(Programminformationen_Text, 1);
    spalte->addWidget(Hyperlink_Button, 0, Qt::AlignLeft);

    // Three lines and their margin: the text needs no more room than that.
    const QFontMetrics schrift(Programminformationen_Text->font());
    Programminformationen_Text->setFixedHeight(3 * schrift.lineSpacing() + 2 * Textrand + 4);
    // 457 x 132 where the desktop's font fits into it, larger where it does not.
    FormShow();
    setFixedSize(spalte->totalMinimumSize().expandedTo(QSize(457, 132)));

    connect(Hyperlink_Button, &QPushButton::clicked, this,
            &TProgramminformationen::Hyperlink_ButtonClick);
}

void TProgramminformationen::Zeigen() {
    if (!isVisible()) Zentrieren(*this);
    show();
    raise();
    activateWindow();
}

void TProgramminformationen::showEvent(QShowEvent* e) {
    FormShow();
    QDialog::showEvent(e);
}

void TProgramminformationen::FormShow() {
    Programminformationen_Text->clear();
    for (const QString& zeile : Programminformationen_Zeilen(GetCurrentVersion())) {
        Programminformationen_Text->appendPlainText(zeile);
    }
    QFont link = Hyperlink_Button->font();
    link.setUnderline(true);
    Hyperlink_Button->setFont(link);
    QPalette farben = Hyperlink_Button->palette();
    farben.setColor(QPalette::ButtonText, QColor(0x00, 0x00, 0xFF));
    Hyperlink_Button->setPalette(farben);
    Hyperlink_Button->setCursor(Qt::PointingHandCursor);
}

void TProgramminformationen::Hyperlink_ButtonClick() {
    // A browser that does not come up is not reported; the tool tip still shows the address.
    oeffner_.Oeffnen(QUrl(Produktwebsite()));
}
