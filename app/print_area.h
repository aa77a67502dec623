#pragma once

#include <QPlainTextEdit>

namespace nuklidor {

// The print area: free text the user collects reports in and prints.
class PrintArea : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit PrintArea(QWidget* parent);

    // Adds `line` as the area's next line (line breaks may be "\r\n") and
    // leaves the caret after it.
    void AddLine(const std::string& line);
    // Removes all text, and with it any wrapping chosen for very long words.
    void Clear();

protected:
    void insertFromMimeData(const QMimeData* source) override;

private:
    void PrepareFor(QStringView text);
};

} // namespace nuklidor
