/*
 * Builds a fixed-size modal About dialog: a sunken frame with a raised inner frame holds the
 * program icon, product name, version and notice texts as plain-text labels, with an OK button
 * below that accepts the dialog. AddLabel parents each label to Panel1, so Panel1 must exist
 * before any AddLabel call. Escape is swallowed rather than closing the box. On each show the box
 * is placed on screen and OK takes the focus.
 */
#include "about_box.h"

#include "product_notice.h"
#include "screen_placement.h"
#include "window_font.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace nuklidor {

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("关于本软件About"));
    setFont(WindowFont());
    setFixedSize(298, 263);
    setModal(true);

    // A raised inner and a lowered outer bevel.
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 8, 281, 217);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(1);
    auto* innerBevel = new QFrame(Panel1);
    // Inset 1 px on each side of the 281 by 217 panel, so the raised bevel sits just inside the
    // sunken one.
    innerBevel->setGeometry(1, 1, 279, 215);
    innerBevel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The bevel covers the whole panel, so mouse events pass through it rather than stopping on
    // it.
    innerBevel->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The pixmap is 32 px square and scaled to fill the 33 px label.
    ProgramIcon = AddLabel("ProgramIcon", QString(), {16, 16, 33, 33});
    ProgramIcon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    ProgramIcon->setScaledContents(true);
    ProductName = AddLabel("ProductName", QStringLiteral("Nuklidor核能星盘"), {64, 16, 181, 13});
    Version = AddLabel("Version", QStringLiteral("版本号Version：2022"), {64, 40, 201, 13});
    AddLabel("Notice1", AuthorChinese(), {8, 72, 216, 12});
    AddLabel("Notice2", AuthorEnglish(), {8, 96, 240, 12});
    AddLabel("Notice3", QStringLiteral("本软件可免费复制和分发，但不得修改或用于出售。"),
             {8, 120, 257, 33}, true);
    AddLabel("Notice4",
             QStringLiteral("This program may be copied and given away freely, but it may not be "
                            "changed or sold."),
             {8, 160, 257, 49}, true);

    OKButton = new QPushButton(QStringLiteral("关闭&OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(103, 236, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

// Geometry is relative to Panel1, not to the dialog, and Panel1 must already be set.
QLabel* TAboutBox::AddLabel(const char* name, const QString& text, QRect geometry, bool wrap) {
    auto* label = new QLabel(text, Panel1);
    label->setObjectName(QString::fromLatin1(name));
    // Plain text, so no notice is ever read as rich text markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wrap);
    // Never shorter than a line of the fallback font, whose glyphs run
    // taller than the 12 px the layout was drawn for.
    geometry.setHeight(std::max(geometry.height(), label->fontMetrics().height()));
    // For example, a 12 px row in a font whose line is 15 px high becomes 15 px high; the width is
    // kept as given.
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The box has no cancel button: Escape does nothing. Enter presses OK.
void TAboutBox::keyPressEvent(QKeyEvent* event) {
    // QDialog's own handling would reject and close the dialog on Escape; accepting the event here
    // stops it there.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TAboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    PlaceOnScreen(*this);
    // Set on every show, since the same instance is shown again, so Enter always presses OK.
    OKButton->setFocus();
}

} // namespace nuklidor
