#pragma once

#include <QLineEdit>

class QLabel;

namespace nuklidor {

// A one-line box with its caption label 3 px above it. The label is the
// box's buddy, so screen readers name the box by its caption.
class LabelledBox : public QLineEdit {
    Q_OBJECT
public:
    LabelledBox(const QString& objectName, QWidget* parent);
    ~LabelledBox() override;
    LabelledBox(const LabelledBox&) = delete;
    LabelledBox& operator=(const LabelledBox&) = delete;

    void SetCaption(const QString& caption);
    QString Caption() const;
    QLabel* CaptionLabel() const { return label_; }

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void PlaceLabel();
    void UpdateCaretBlink();

    QLabel* label_;
    int savedFlashTime_ = -1; // the caret's blink period while this box holds it steady
};

} // namespace nuklidor
