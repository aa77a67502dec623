#include "labelled_box.h"

#include <QLabel>

#include <limits>

namespace nuklidor {

namespace {
constexpr int kLabelSpacing = 3;
}

LabelledBox::LabelledBox(const QString& objectName, QWidget* parent)
    : QLineEdit(parent), label_(new QLabel(parent)) {
    setObjectName(objectName);
    setMaxLength(std::numeric_limits<int>::max()); // no length limit on any box
    label_->setObjectName(objectName + QStringLiteral("Label"));
    label_->setBuddy(this);
    label_->setTextFormat(Qt::PlainText);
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

void LabelledBox::PlaceLabel() {
    const int height = label_->sizeHint().height();
    label_->setGeometry(x(), y() - height - kLabelSpacing, label_->sizeHint().width(), height);
}

} // namespace nuklidor
