#include "labelled_box.h"

#include <QGuiApplication>
#include <QLabel>
#include <QStyleHints>

#include <limits>

namespace nuklidor {

namespace {
constexpr int kLabelSpacing = 3;
// Beyond this length a blink costs the window more than a frame.
constexpr qsizetype kSteadyCaretLength = 64 * 1024;
} // namespace

LabelledBox::LabelledBox(const QString& objectName, QWidget* parent)
    : QLineEdit(parent), label_(new QLabel(parent)) {
    setObjectName(objectName);
    setMaxLength(std::numeric_limits<int>::max()); // no length limit on any box
    label_->setObjectName(objectName + QStringLiteral("Label"));
    label_->setBuddy(this);
    label_->setTextFormat(Qt::PlainText);
    connect(this, &QLineEdit::textChanged, this, &LabelledBox::UpdateCaretBlink);
}

LabelledBox::~LabelledBox() {
    if (savedFlashTime_ >= 0)
        QGuiApplication::styleHints()->setCursorFlashTime(savedFlashTime_);
}

void LabelledBox::SetCaption(const QString& caption) {
    label_->setText(caption);
    label_->adjustSize();
    setAccessibleName(caption);
    PlaceLabel();
}

QString LabelledBox::Caption() const {
    return label_->text();
}

void LabelledBox::moveEvent(QMoveEvent* event) {
    QLineEdit::moveEvent(event);
    PlaceLabel();
}

void LabelledBox::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    PlaceLabel();
}

void LabelledBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    UpdateCaretBlink();
}

void LabelledBox::focusOutEvent(QFocusEvent* event) {
    UpdateCaretBlink();
    QLineEdit::focusOutEvent(event);
}

// A one-line box draws its whole text again for every blink of the caret:
// the line is shaped, scanned for right-to-left text and painted glyph by
// glyph, however little of it shows. With megabytes in the box that stalls
// the window twice a second. The caret stays steady instead while such a
// box has the focus; the blink period is the application's, and only the
// box with the focus blinks, so it is lent for that time and given back.
void LabelledBox::UpdateCaretBlink() {
    QStyleHints* hints = QGuiApplication::styleHints();
    const bool steady = hasFocus() && text().size() > kSteadyCaretLength;
    if (steady && savedFlashTime_ < 0) {
        savedFlashTime_ = hints->cursorFlashTime();
        hints->setCursorFlashTime(0);
    } else if (!steady && savedFlashTime_ >= 0) {
        hints->setCursorFlashTime(savedFlashTime_);
        savedFlashTime_ = -1;
    }
}

void LabelledBox::PlaceLabel() {
    const int height = label_->sizeHint().height();
    label_->setGeometry(x(), y() - height - kLabelSpacing, label_->sizeHint().width(), height);
}

} // namespace nuklidor
