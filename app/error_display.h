#pragma once

#include <QMessageBox>
#include <QSize>

#include <string>

namespace nuklidor {

// The one place where an error becomes visible: a critical message box with
// the application's title, one OK button and the message as plain text.
void ShowError(QWidget* parent, const std::string& message);

// A message box whose whole text Ctrl+C copies, in the layout Windows uses,
// also when the text on screen is shortened to fit.
class CopyableMessageBox : public QMessageBox {
    Q_OBJECT
public:
    CopyableMessageBox(Icon icon, const QString& title, const QString& text, QWidget* parent);

    QString FullText() const { return fullText_; }
    QString CopiedText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString fullText_;
};

// The text a message box shows in `font` on a screen whose free area is
// `available`: the whole text when its box fits, else as much of its start
// and end, around "…", as fits. A word wider than the widest box is
// broken into lines.
QString ElidedForScreen(const QString& text, const QFont& font, QSize available);

} // namespace nuklidor
